#include "group2test.h"

#include "metainfobuilder.h"
#include "resultrecord.h"
#include "searchfilters.h"
#include "textcodec.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace zembrax::testing::group2 {

QByteArray fixture(const QString &fileName)
{
    QFile file(QStringLiteral(ZEMBRAX_GROUP2_FIXTURES "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", qPrintable(fileName));
    return file.readAll();
}

QByteArray line(const QList<QByteArray> &fields)
{
    Q_ASSERT(fields.size() == 9);
    // Nine fields take eight separators, so a line with only its third field set to x is six
    // carets, x, then eighteen carets.
    return fields.join("^^^");
}

QByteArray emptyLine(const QByteArray &engineName)
{
    return line({"", "", engineName, "", "", "", "", "", ""});
}

void addParseColumns()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<Slots>("expected");
}

void checkParse(const QString &engine)
{
    QFETCH(QByteArray, page);
    QFETCH(Slots, expected);
    const QList<QByteArray> lines = parseWith(engine, page);
    // Without a Parse result parseWith returns an empty list, which the loop below would pass
    // without comparing anything.
    QCOMPARE(lines.size(), 450);
    for (int i = 0; i < lines.size(); ++i) {
        // A slot missing from the map yields an empty array, so a line in an unlisted slot fails
        // too.
        const QByteArray want = expected.value(i);
        if (lines[i] != want) {
            // Both lines go into one arg call, which substitutes them in a single pass; text such
            // as %3A in the first would otherwise be taken for a placeholder.
            QFAIL(qPrintable(QStringLiteral("slot %1:\n   got: %2\n  want: %3")
                                 .arg(i)
                                 .arg(QString::fromUtf8(lines[i]), QString::fromUtf8(want))));
        }
    }
}

void addDescriptionColumns()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("address");
}

void checkDescription(const QString &engine)
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, address);
    QCOMPARE(describeWith(engine, page), address);
}

const standin::Site &siteOf(const QString &engine)
{
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid from one test to the next.
    static const std::vector<std::unique_ptr<standin::Site>> sites = standin::makeSites();
    const std::string host = engine.toStdString() + ".zembrax.test";
    for (const auto &site : sites) {
        if (site->host() == host)
            return *site;
    }
    qFatal("no stand-in site for %s", qPrintable(engine));
}

QByteArray resultsPageOf(const QString &engine,
                         const std::vector<const standin::CatalogueEntry *> &entries)
{
    return QByteArray::fromStdString(siteOf(engine).resultsPage("test", entries));
}

namespace {

QString count(const std::optional<int> &value, bool carried)
{
    return carried && value ? QString::number(*value) : QStringLiteral("-");
}

QString expectedSize(const standin::CatalogueEntry &entry, Carries::Size size)
{
    switch (size) {
    case Carries::Size::AsShown:
        return QString::fromStdString(entry.sizeText);
    case Carries::Size::Megabytes:
        // Divides by 1048576, so 1572864 bytes give "1.5 MB".
        return QString::asprintf("%.1f MB", static_cast<double>(entry.sizeBytes) / (1 << 20));
    case Carries::Size::None:
        break;
    }
    return {};
}

QString expectedCategory(const standin::CatalogueEntry &entry, Carries::Category category)
{
    const auto names = currentCategoryNames();
    switch (category) {
    case Carries::Category::AsShown:
        // Category numbers start at 1 and the names at index 0, so category 1 reads names[0].
        return names[entry.category - 1];
    case Carries::Category::Divx:
        return names[static_cast<int>(Category::Movies) - 1];
    case Carries::Category::None:
        break;
    }
    return names[static_cast<int>(Category::Other) - 1];
}

// The page at address as the program reads it: decoded by the charset it declares.
QString pageText(const EngineSites &sites, const QString &address)
{
    const std::optional<QByteArray> page = sites.get(address.toUtf8());
    return page ? decodeCharset(*page, declaredCharset({}, *page)) : QString();
}

} // namespace

void checkRoundTrip(EngineSites &sites, const QString &engine, const QString &phrase,
                    const Carries &carries)
{
    QVERIFY2(sites.start(), qPrintable(sites.error()));
    const QList<ResultRecord> records = sites.search(engine, phrase);
    std::vector<const standin::CatalogueEntry *> expected =
        sites.catalogue().search(phrase.toStdString());
    QVERIFY2(!expected.empty(), "the phrase finds nothing in the catalogue");
    // The smallest limit wins: 60 hits on a site with 25 rows a page and a rowLimit of 449 leave
    // 25 expected rows. Including expected.size() keeps resize from growing the list with null
    // pointers.
    expected.resize(std::min({expected.size(), siteOf(engine).pageSize(), carries.rowLimit}));
    QCOMPARE(records.size(), qsizetype(expected.size()));

    const QString home = QStringLiteral("http://%1.zembrax.test/").arg(engine);
    for (qsizetype i = 0; i < records.size(); ++i) {
        // Rows pair up by position, so the records must come in the catalogue's order.
        const standin::CatalogueEntry &entry = *expected[std::size_t(i)];
        const ResultRecord &record = records[i];
        const QStringList got{record[ResultRecord::Name],    record[ResultRecord::Size],
                              record[ResultRecord::Source],  record[ResultRecord::Category],
                              record[ResultRecord::Added],   record[ResultRecord::Seeders],
                              record[ResultRecord::Leechers]};
        const QStringList want{QString::fromStdString(entry.name),
                               expectedSize(entry, carries.size),
                               engine + QStringLiteral(".zembrax.test"),
                               expectedCategory(entry, carries.category),
                               carries.added ? QString::fromStdString(entry.added) : QString(),
                               count(entry.seeders, carries.counts),
                               count(entry.leechers, carries.counts)};
        QVERIFY2(got == want, qPrintable(QStringLiteral("row %1:\n   got: %2\n  want: %3")
                                             .arg(i)
                                             .arg(got.join(u" | "), want.join(u" | "))));
        if (!carries.detailsPage)
            QCOMPARE(record[ResultRecord::DetailsURL], home);
    }

    // With 25 rows this samples 0, 12 and 24; with one row it samples row 0 three times. At least
    // one row is needed, or the last index would be -1.
    for (const qsizetype i : {qsizetype(0), records.size() / 2, records.size() - 1}) {
        const standin::CatalogueEntry &entry = *expected[std::size_t(i)];
        if (carries.detailsPage) {
            QVERIFY2(pageText(sites, records[i][ResultRecord::DetailsURL])
                         .contains(QString::fromStdString(entry.name)),
                     qPrintable(records[i][ResultRecord::DetailsURL]));
        }
        const QByteArray address = sites.torrentAddress(engine, records[i]);
        QVERIFY2(!address.isEmpty(), qPrintable(records[i][ResultRecord::DetailsURL]));
        QCOMPARE(sites.infoHashAt(address), standin::infoHashOf(entry));
    }
}

} // namespace zembrax::testing::group2
