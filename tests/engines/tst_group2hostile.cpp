// engine20 to engine37 on pages they were never meant to see: empty, NUL bytes, random bytes,
// their site's page without its markers or cut short after every line and inside every line,
// pages of one marker repeated, the page for a search without hits, and a page of 1000 rows.
// Each must end without touching memory outside the page and its slots (the sanitizer build
// checks that), write well-formed lines only, and never write past slot 449; the open walks
// leave slot 0 empty, engine36 stops at row 400.
// Pages go to the plug-ins in heap blocks of exactly their length and the NUL the contract
// promises, so that a read past the end is caught.
#include "pagecheck.h"
#include "pluginrun.h"
#include "siteroundtrip.h"

#include <QRandomGenerator>
#include <QTest>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

QStringList engines()
{
    QStringList names;
    for (int n = 20; n <= 37; ++n)
        names.append(QStringLiteral("engine%1").arg(n));
    return names;
}

bool isOpenWalk(const QString &engine)
{
    return engine == u"engine35" || engine == u"engine36" || engine == u"engine37";
}

// Parse over an exact page: the lines slot by slot, and "slot 450 written" after them when the
// plug-in wrote past its last slot.
QList<QByteArray> linesOf(const QString &engine, const QByteArray &page)
{
    PluginLibrary library(enginePath(engine));
    const ExactParse parsed = parseExactly(library, page);
    QList<QByteArray> lines = parsed.lines;
    if (!parsed.guardKept)
        lines.append("slot 450 written");
    return lines;
}

QByteArray addressOf(const QString &engine, const QByteArray &page)
{
    PluginLibrary library(enginePath(engine));
    return describeExactly(library, page);
}

std::vector<const standin::CatalogueEntry *> firstEntries(std::size_t count)
{
    static const standin::Catalogue catalogue;
    return testing::firstEntries(catalogue, count);
}

// Bytes 1 to 255: the host reads a slot up to its first NUL, so a NUL cut into a field would
// end the line early there (which the host copes with); the check of whole lines needs none.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char &c : bytes)
        c = static_cast<char>(1 + random.bounded(255));
    return bytes;
}

// The page cut after every line break and halfway into every line.
void addTruncations(const QString &engine, const char *what, const QByteArray &page)
{
    qsizetype lineStart = 0;
    for (qsizetype at = page.indexOf('\n'); at >= 0; at = page.indexOf('\n', at + 1)) {
        QTest::addRow("%s %s cut at %lld", qPrintable(engine), what, static_cast<long long>(at + 1))
            << engine << page.left(at + 1);
        const qsizetype middle = (lineStart + at) / 2;
        QTest::addRow("%s %s cut at %lld", qPrintable(engine), what, static_cast<long long>(middle))
            << engine << page.left(middle);
        lineStart = at + 1;
    }
}

} // namespace

class TestGroup2Hostile : public QObject
{
    Q_OBJECT

private slots:
    void parseSurvives_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QByteArray>("page");
        const QByteArray noise = randomBytes(1 << 16, 7);
        const QList<QByteArray> repeated{"\"",    "\"a",      "<tr>",  "<tr",
                                         "</tr>", "</div>\n", "data[", "data[0]=\"x\";",
                                         "<td>",  "\">",      "</td>", "<tr><td>"};
        for (const QString &engine : engines()) {
            QTest::addRow("%s empty", qPrintable(engine)) << engine << QByteArray();
            QTest::addRow("%s nul bytes", qPrintable(engine)) << engine << QByteArray(100000, '\0');
            QTest::addRow("%s random bytes", qPrintable(engine)) << engine << noise;
            for (const QByteArray &marker : repeated) {
                QTest::addRow("%s '%s' repeated", qPrintable(engine), marker.constData())
                    << engine << marker.repeated(200000 / marker.size());
            }
            const QByteArray page = writtenPage(engine, "test", firstEntries(25));
            QByteArray withoutMarkers = page;
            withoutMarkers.replace('<', '[').replace('"', '\'');
            QTest::addRow("%s without markers", qPrintable(engine)) << engine << withoutMarkers;
            addTruncations(engine, "results page", page);
        }
    }

    void parseSurvives()
    {
        QFETCH(QString, engine);
        QFETCH(QByteArray, page);
        const QList<QByteArray> lines = linesOf(engine, page);
        QCOMPARE(lines.size(), 450);
        const QByteArray source = "^^^" + engine.toLatin1() + ".zembrax.test^^^";
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].isEmpty())
                continue;
            QVERIFY2(lines[i].contains(source) && lines[i].count("^^^") >= 8,
                     lines[i].toPercentEncoding().constData());
        }
        if (isOpenWalk(engine))
            QVERIFY(lines[0].isEmpty());
        if (engine == u"engine36") {
            for (int i = 401; i < lines.size(); ++i)
                QVERIFY2(lines[i].isEmpty(), qPrintable(QString::number(i)));
        }
    }

    void descriptionSurvives_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("whole");
        const QByteArray noise = randomBytes(1 << 16, 11);
        for (const QString &engine : engines()) {
            QTest::addRow("%s empty", qPrintable(engine)) << engine << QByteArray() << QByteArray();
            QTest::addRow("%s random bytes", qPrintable(engine)) << engine << noise << QByteArray();
            const QByteArray page =
                QByteArray::fromStdString(siteOf(engine).detailsPage(*firstEntries(1)[0]));
            const QByteArray whole = addressOf(engine, page);
            qsizetype lineStart = 0;
            for (qsizetype at = page.indexOf('\n'); at >= 0; at = page.indexOf('\n', at + 1)) {
                for (const qsizetype cut : {(lineStart + at) / 2, at + 1}) {
                    QTest::addRow("%s details page cut at %lld", qPrintable(engine),
                                  static_cast<long long>(cut))
                        << engine << page.left(cut) << whole;
                }
                lineStart = at + 1;
            }
        }
    }

    // A details page cut short gives its whole address or none, never a part of it.
    void descriptionSurvives()
    {
        QFETCH(QString, engine);
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, whole);
        const QByteArray address = addressOf(engine, page);
        QVERIFY2(address.isEmpty() || address == whole, address.constData());
    }

    // A site's page for a search without hits gives no rows: the special-page line where the
    // plug-in has a test for that page, nothing otherwise.
    void pageWithoutHits_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<Slots>("expected");
        for (const QString &engine : engines()) {
            const bool special = engine == u"engine23" || engine == u"engine24" ||
                                 engine == u"engine27" || engine == u"engine28";
            QTest::newRow(qPrintable(engine))
                << engine
                << (special ? Slots{{0, emptyLine(engine.toLatin1() + ".zembrax.test")}} : Slots{});
        }
    }

    void pageWithoutHits()
    {
        QFETCH(QString, engine);
        QFETCH(Slots, expected);
        const QList<QByteArray> lines = linesOf(engine, writtenPage(engine, "test", {}));
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i], expected.value(i));
    }

    // A site's page of 1000 rows: each plug-in reads as many rows as its pieces or its walk allow,
    // and not one more.
    void thousandRows_data()
    {
        QTest::addColumn<QString>("engine");
        for (const QString &engine : engines())
            QTest::newRow(qPrintable(engine)) << engine;
    }

    void thousandRows()
    {
        QFETCH(QString, engine);
        const QList<QByteArray> lines =
            linesOf(engine, writtenPage(engine, "test", firstEntries(1000)));
        QCOMPARE(lines.size(), 450);
        // The last row: the 255th for a piece array of 256 (piece 0 is the text before the first
        // row), the 449th for engine24's array of 1000 and the open walks, the 400th for engine36.
        int last = 255;
        if (engine == u"engine24" || engine == u"engine35" || engine == u"engine37")
            last = 449;
        else if (engine == u"engine36")
            last = 400;
        // Row r is the site's r-th entry (engine24 leaves the markup before the name to the host).
        const QByteArray name = lines[last].left(lines[last].indexOf("^^^"));
        QVERIFY2(name.endsWith(
                     QByteArray::fromStdString(firstEntries(1000)[std::size_t(last - 1)]->name)),
                 lines[last].constData());
        for (int i = last + 1; i < lines.size(); ++i)
            QVERIFY(lines[i].isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGroup2Hostile)
#include "tst_group2hostile.moc"
