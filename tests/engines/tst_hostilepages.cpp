// Every shipped plug-in on pages it was never meant to see, in one table: nothing, NUL bytes and
// noise, markers alone or repeated, its site's pages without their markers, cut short anywhere or
// far too long, its own fixtures cut short, and its site's details page cut short. Whatever the
// page, it must end without reading or writing outside the page and its slots (the sanitizer
// build checks that: pages lie in heap blocks of exactly their length and the NUL the contract
// promises, and a guard follows the last slot), store only whole lines of its own site, never
// fill a slot its walk cannot reach, and find a details page's whole address or none.
#include "contract.h"
#include "pagecheck.h"
#include "pluginlibrary.h"
#include "pluginrun.h"
#include "siteroundtrip.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

const QString kEngines = QStringLiteral(ZEMBRAX_BIN_DIR "/engines");

// What a page's run must show besides ending well with whole lines.
struct Expectation
{
    // The names its lines' records may carry; any when empty.
    QStringList names = {};
    // It stores at least one line.
    bool readsRows = false;
    // Description finds this address or none; anything when unset.
    std::optional<QByteArray> address = {};
};

} // namespace

Q_DECLARE_METATYPE(Expectation)

namespace {

// The shipped plug-ins, such as "engine05".
QStringList engines()
{
    QStringList names;
    for (const QString &file :
         QDir(kEngines).entryList({QStringLiteral("engine*.so")}, QDir::Files, QDir::Name))
        names.append(file.chopped(3));
    return names;
}

// The open walks put row r into slot r from 1; engine36 stops after row 400.
int firstSlotAnyPageFills(const QString &engine)
{
    return engine == u"engine35" || engine == u"engine36" || engine == u"engine37" ? 1 : 0;
}

int lastSlotAnyPageFills(const QString &engine)
{
    return engine == u"engine36" ? 400 : contract::kHighestSlotIndex;
}

QByteArray noise(quint32 seed, bool withNul)
{
    QByteArray bytes(1 << 16, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char &c : bytes)
        c = withNul ? char(random.bounded(256)) : char(1 + random.bounded(255));
    return bytes;
}

QStringList namesOf(const std::vector<const standin::CatalogueEntry *> &entries)
{
    QStringList names;
    for (const standin::CatalogueEntry *entry : entries)
        names.append(QString::fromStdString(entry->name));
    return names;
}

// Cut positions after every line break and halfway into every line.
std::set<qsizetype> lineCuts(const QByteArray &page)
{
    std::set<qsizetype> cuts;
    qsizetype lineStart = 0;
    for (qsizetype at = page.indexOf('\n'); at >= 0; at = page.indexOf('\n', at + 1)) {
        cuts.insert((lineStart + at) / 2);
        cuts.insert(at + 1);
        lineStart = at + 1;
    }
    return cuts;
}

bool isWholeLine(const QByteArray &line, const QByteArray &source)
{
    return line.count("^^^") >= 8 && line.split('^').size() >= 25 && line.contains(source);
}

// A line is a C string: a NUL byte copied from the page ends it early, right after the bytes of
// the field it cut as they stand in the page.
bool endsAtANulOf(const QByteArray &line, const QByteArray &page)
{
    const qsizetype lastField = line.lastIndexOf("^^^");
    const QByteArray cutField = line.mid(lastField < 0 ? 0 : lastField + 3);
    return page.contains(cutField + '\0');
}

void addRow(const QString &engine, const QByteArray &what, const QByteArray &page,
            const Expectation &expectation = {})
{
    QTest::addRow("%s: %s", qPrintable(engine), what.constData()) << engine << page << expectation;
}

void addCuts(const QString &engine, const QByteArray &what, const QByteArray &page,
             const std::set<qsizetype> &cuts, const Expectation &expectation = {})
{
    for (const qsizetype cut : cuts) {
        if (cut >= 0 && cut <= page.size())
            addRow(engine, what + " cut at " + QByteArray::number(cut), page.left(cut),
                   expectation);
    }
}

} // namespace

class TestHostilePages : public QObject
{
    Q_OBJECT

    const standin::Catalogue m_catalogue;
    std::map<QString, std::unique_ptr<PluginLibrary>> m_libraries;

    PluginLibrary &library(const QString &engine)
    {
        auto &library = m_libraries[engine];
        if (!library)
            library = std::make_unique<PluginLibrary>(enginePath(engine));
        return *library;
    }

    // Pages of no site's making.
    static void addMadeUpPages(const QString &engine)
    {
        const Expectation nothingFound{.address = QByteArray()};
        addRow(engine, "empty", {}, nothingFound);
        addRow(engine, "nul bytes", QByteArray(100000, '\0'), nothingFound);
        for (const quint32 seed : {3, 7, 19})
            addRow(engine, "random bytes " + QByteArray::number(seed), noise(seed, true),
                   nothingFound);
        for (const quint32 seed : {7, 11})
            addRow(engine, "random bytes without NUL " + QByteArray::number(seed),
                   noise(seed, false), nothingFound);
        addRow(engine, "no markers", "<html><head></head><body><p>Nothing here.</p></body></html>",
               nothingFound);
        addRow(engine, "markers only", "<tr bgcolor=\"</tr><tr bgcolor=\"#FFFFFF\"<tr bgcolor=\"",
               nothingFound);
        const QList<QByteArray> repeated{"\"",    "\"a",      "<tr>",  "<tr",
                                         "</tr>", "</div>\n", "data[", "data[0]=\"x\";",
                                         "<td>",  "\">",      "</td>", "<tr><td>"};
        for (const QByteArray &marker : repeated)
            addRow(engine, "'" + QByteArray(marker).replace("\n", "\\n") + "' repeated",
                   marker.repeated(200000 / marker.size()));
    }

    // Its site's results pages: whole, without their markers, cut short, long, without hits.
    void addSitePages(const QString &engine) const
    {
        const auto search = m_catalogue.search("a");
        const std::vector<const standin::CatalogueEntry *> hits(search.begin(),
                                                                search.begin() + 12);
        const QByteArray page = sentPage(engine, "a", hits);
        addRow(engine, "its page", page, {.names = namesOf(hits)});
        addRow(engine, "its page without markers", QByteArray(page).replace('<', '['));
        std::set<qsizetype> tagCuts;
        for (qsizetype cut = page.indexOf('<'); cut >= 0; cut = page.indexOf('<', cut + 1))
            tagCuts.insert(cut);
        addCuts(engine, "its page", page, tagCuts);

        const QByteArray utf8 = writtenPage(engine, "test", firstEntries(m_catalogue, 25));
        addRow(engine, "its page in UTF-8 without markers",
               QByteArray(utf8).replace('<', '[').replace('"', '\''));
        addCuts(engine, "its page in UTF-8", utf8, lineCuts(utf8));

        // Before, inside and after every row.
        const auto twelve = firstEntries(m_catalogue, 12);
        const QByteArray forThe = writtenPage(engine, "the", twelve);
        std::set<qsizetype> rowCuts{0, forThe.size() / 2};
        for (const standin::CatalogueEntry *entry : twelve) {
            const QByteArray name =
                QByteArray::fromStdString(standin::htmlEscape(entry->name)).left(12);
            for (qsizetype at = forThe.indexOf(name); at >= 0; at = forThe.indexOf(name, at + 1))
                rowCuts.insert({at - 1, at, at + name.size() / 2, at + name.size() + 1});
        }
        addCuts(engine, "its page for \"the\"", forThe, rowCuts);

        const auto thousand = firstEntries(m_catalogue, 1000);
        addRow(engine, "1000 rows", sentPage(engine, "a", thousand), {.names = namesOf(thousand)});
        addRow(engine, "1000 rows in UTF-8", writtenPage(engine, "test", thousand));
        addRow(engine, "1000 rows for \"the\" in UTF-8", writtenPage(engine, "the", thousand),
               {.readsRows = true});
        addRow(engine, "its page without hits", writtenPage(engine, "test", {}));
    }

    // Its hand-made pages, cut short.
    static void addFixtureCuts(const QString &engine)
    {
        for (const QString &name : fixtureNames(engine)) {
            const QByteArray page = fixture(name);
            std::set<qsizetype> cuts;
            for (qsizetype cut = 1; cut < page.size(); cut += 37)
                cuts.insert(cut);
            addCuts(engine, name.toLatin1(), page, cuts);
        }
    }

    // Its site's details page cut short: the whole address or none.
    void addDetailsCuts(const QString &engine)
    {
        const QByteArray details =
            QByteArray::fromStdString(siteOf(engine).detailsPage(m_catalogue.entries().front()));
        std::set<qsizetype> cuts = lineCuts(details);
        for (qsizetype cut = 0; cut < details.size(); cut += 17)
            cuts.insert(cut);
        addCuts(engine, "its details page", details, cuts,
                {.address = describeExactly(library(engine), details)});
    }

private slots:
    // Every plug-in's search goes to a stand-in site.
    void searchAddressReachesAStandinSite_data()
    {
        QTest::addColumn<QString>("engine");
        const QStringList shipped = engines();
        QVERIFY(!shipped.isEmpty());
        for (const QString &engine : shipped)
            QTest::newRow(qPrintable(engine)) << engine;
    }

    void searchAddressReachesAStandinSite()
    {
        QFETCH(QString, engine);
        static const auto sites = standin::makeSites();
        const QString host =
            QUrl(library(engine).constantText("SearchURL").value_or(QString()).replace(u'#', u'x'))
                .host();
        QVERIFY2(
            std::any_of(sites.begin(), sites.end(),
                        [&](const auto &site) { return site->servesHost(host.toStdString()); }),
            qPrintable(host));
    }

    void survivesPagesItWasNeverMeantToSee_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<Expectation>("expected");
        for (const QString &engine : engines()) {
            addMadeUpPages(engine);
            addSitePages(engine);
            addFixtureCuts(engine);
            addDetailsCuts(engine);
        }
    }

    void survivesPagesItWasNeverMeantToSee()
    {
        QFETCH(QString, engine);
        QFETCH(QByteArray, page);
        QFETCH(Expectation, expected);
        PluginLibrary &plugin = library(engine);

        const ExactParse parsed = parseExactly(plugin, page);
        QCOMPARE(parsed.lines.size(), contract::kResultSlotCount);
        QVERIFY2(parsed.guardKept, "slot 450 written");
        // A stored empty line is no whole line either.
        QCOMPARE(parsed.stored, parsed.lines.size() - parsed.lines.count(QByteArray()));
        const QByteArray source =
            "^^^" + plugin.constantText("EngineName").value_or(QString()).toLatin1() + "^^^";
        for (int slot = 0; slot < parsed.lines.size(); ++slot) {
            const QByteArray &stored = parsed.lines[slot];
            if (stored.isEmpty())
                continue;
            const QByteArray shown = "slot " + QByteArray::number(slot) + ": " +
                                     stored.left(300).toPercentEncoding(" ^/:<>=\"");
            QVERIFY2(slot >= firstSlotAnyPageFills(engine) && slot <= lastSlotAnyPageFills(engine),
                     shown.constData());
            QVERIFY2(isWholeLine(stored, source) || endsAtANulOf(stored, page), shown.constData());
            if (expected.names.isEmpty())
                continue;
            if (const std::optional<ResultRecord> record = recordOf(stored, page))
                QVERIFY2(expected.names.contains((*record)[ResultRecord::Name]), shown.constData());
        }
        if (expected.readsRows)
            QVERIFY(parsed.stored > 0);

        const QByteArray address = describeExactly(plugin, page);
        if (expected.address)
            QVERIFY2(address.isEmpty() || address == *expected.address, address.constData());

        if (const auto message = plugin.resolve<contract::MessageFn>("Message")) {
            const ExactPage exact(page);
            QVERIFY2(message(exact.data(), exact.size()) != nullptr, "Message returned NULL");
        }
    }
};

QTEST_GUILESS_MAIN(TestHostilePages)
#include "tst_hostilepages.moc"
