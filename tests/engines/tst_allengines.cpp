// Every shipped plug-in on pages it was never meant to see, and on its own site's pages cut short
// around every row: it must end without reading or writing outside what it was given (the
// sanitizer build checks that) and write only whole lines. Pages are copied into buffers of
// exactly their size, so that a read past the end is caught.
#include "contract.h"
#include "pluginlibrary.h"
#include "pluginrun.h"
#include "requesttarget.h"
#include "site.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace zembrax;

namespace {

// ZEMBRAX_BIN_DIR has to be a string literal set by the build, because it is joined to "/engines"
// at compile time. Engine names in this test are file names such as engine01.so, put after this
// path and a slash.
const QString kEngines = QStringLiteral(ZEMBRAX_BIN_DIR "/engines");

// What one parse left behind: the count of lines the plug-in says it stored, and whether that
// count and each line's shape hold up.
struct Outcome
{
    int lines = 0;
    bool wholeLines = true;
};

// Loads the plug-in afresh and puts one page through parsing, Description and, where there is one,
// Message. It calls QTest::qVerify directly because the QVERIFY macro contains a bare return,
// which does not compile in a function that returns a value. A failed check is therefore recorded,
// but the remaining calls still run.
Outcome runEverything(const QString &engine, const QByteArray &bytes)
{
    PluginLibrary library(kEngines + u'/' + engine);
    const testing::ExactParse parsed = testing::parseExactly(library, bytes);
    // Slots 0 to 449 belong to the plug-in; the one after them is a guard that must come back as
    // it was.
    QTest::qVerify(parsed.guardKept, "slot 450 untouched", "", __FILE__, __LINE__);
    Outcome outcome;
    // The stored count must equal the number of lines that hold text. If the plug-in reports 3 but
    // only 2 lines have text, this is false.
    outcome.lines = parsed.stored;
    // A stored empty line is no whole line either.
    outcome.wholeLines = parsed.stored == parsed.lines.size() - parsed.lines.count(QByteArray());
    // Nine fields are joined by eight separators of three carets, so a whole line holds 24 carets
    // and splits into at least 25 parts.
    for (const QByteArray &line : parsed.lines)
        outcome.wholeLines = outcome.wholeLines && (line.isEmpty() || line.split('^').size() >= 25);
    // Description must end well; what it finds on such pages does not matter.
    (void)testing::describeExactly(library, bytes);
    // Message is optional, and a plug-in without it skips this block. One that has it must return
    // a string even when it has nothing to report.
    if (const auto message = library.resolve<contract::MessageFn>("Message")) {
        const testing::ExactPage page(bytes);
        QTest::qVerify(message(page.data(), page.size()) != nullptr, "Message never returns NULL",
                       "", __FILE__, __LINE__);
    }
    return outcome;
}

const standin::Site *siteOf(const QString &engine,
                            const std::vector<std::unique_ptr<standin::Site>> &sites)
{
    PluginLibrary library(kEngines + u'/' + engine);
    const QString host =
        QUrl(library.constantText("SearchURL").value_or(QString()).replace(u'#', u'x')).host();
    for (const auto &site : sites) {
        if (site->servesHost(host.toStdString()))
            return site.get();
    }
    return nullptr;
}

} // namespace

// Each slot whose name ends in _data fills the table that Qt Test feeds row by row to the slot of
// the same name. The sites and the catalogue are members, so pointers taken from them stay valid
// for the whole run.
class TestAllEngines : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<standin::Site>> m_sites = standin::makeSites();
    standin::Catalogue m_catalogue;

    // Starts again from the first entry when count exceeds the catalogue: with 40 entries, row 40
    // is entry 0 again. The catalogue must not be empty unless count is 0, as its size is the
    // divisor.
    std::vector<const standin::CatalogueEntry *> entries(std::size_t count) const
    {
        std::vector<const standin::CatalogueEntry *> chosen;
        for (std::size_t i = 0; i < count; ++i)
            chosen.push_back(&m_catalogue.entries()[i % m_catalogue.entries().size()]);
        return chosen;
    }

private slots:
    void hostilePages_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QByteArray>("page");
        // The bytes may start uninitialised because the loop below writes all 65536 of them. The
        // fixed seed gives the same page on every run, so a failure can be repeated.
        QByteArray noise(1 << 16, Qt::Uninitialized);
        QRandomGenerator generator(7);
        for (char &c : noise)
            c = char(generator.bounded(256));
        const QStringList engines =
            QDir(kEngines).entryList({QStringLiteral("engine*.so")}, QDir::Files, QDir::Name);
        // A wrong directory or a build without plug-ins must fail here and not leave a table with
        // no rows.
        QVERIFY(!engines.isEmpty());
        for (const QString &engine : engines) {
            const QByteArray name = engine.toLatin1();
            QTest::addRow("%s: empty", name.constData()) << engine << QByteArray();
            // Only the size tells how long this page is; code that looked for a terminating zero
            // would take it for empty.
            QTest::addRow("%s: nul bytes", name.constData()) << engine << QByteArray(100000, '\0');
            QTest::addRow("%s: random bytes", name.constData()) << engine << noise;
            QTest::addRow("%s: no markers", name.constData())
                << engine
                << QByteArray("<html><head></head><body><p>Nothing here.</p></body></html>");
        }
    }

    void hostilePages()
    {
        QFETCH(QString, engine);
        QFETCH(QByteArray, page);
        runEverything(engine, page);
    }

    // The site's own results page with a few rows, cut short before, inside and after every row.
    void pagesCutShort_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QByteArray>("page");
        const QStringList engines =
            QDir(kEngines).entryList({QStringLiteral("engine*.so")}, QDir::Files, QDir::Name);
        for (const QString &engine : engines) {
            const standin::Site *site = siteOf(engine, m_sites);
            QVERIFY2(site, qPrintable(engine + QStringLiteral(" has no stand-in site")));
            const auto rows = entries(12);
            const QByteArray page = QByteArray::fromStdString(site->resultsPage("the", rows));
            QList<qsizetype> cuts{0, page.size() / 2};
            for (const standin::CatalogueEntry *entry : rows) {
                // The page carries names in escaped form, so a raw name with an ampersand would
                // not be found.
                const QByteArray name =
                    QByteArray::fromStdString(standin::htmlEscape(entry->name)).left(12);
                // A 12-byte piece found at 500 gives cuts at 499, 500, 506 and 513. The search
                // goes on one byte further, so repeated names are cut at each place they occur.
                for (qsizetype at = page.indexOf(name); at >= 0; at = page.indexOf(name, at + 1))
                    cuts << at - 1 << at << at + name.size() / 2 << at + name.size() + 1;
            }
            const QByteArray details = QByteArray::fromStdString(site->detailsPage(*rows.front()));
            for (qsizetype cut = 0; cut < details.size(); cut += 17)
                QTest::addRow("%s: details cut at %lld", qPrintable(engine), (long long)cut)
                    << engine << details.left(cut);
            // std::unique removes only neighbouring duplicates, so the sort must come first.
            // Without both, repeated entries would add rows with the same tag.
            std::sort(cuts.begin(), cuts.end());
            cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
            for (const qsizetype cut : cuts) {
                // A name at the very start of the page gives a cut of -1, and one at its end gives
                // a cut past the page; both are dropped here.
                if (cut >= 0 && cut <= page.size())
                    QTest::addRow("%s: page cut at %lld", qPrintable(engine), (long long)cut)
                        << engine << page.left(cut);
            }
        }
    }

    void pagesCutShort()
    {
        QFETCH(QString, engine);
        QFETCH(QByteArray, page);
        runEverything(engine, page);
    }

    // Its own page of 1000 rows: whole lines only, and never past slot 449.
    void thousandRows_data()
    {
        QTest::addColumn<QString>("engine");
        for (const QString &engine :
             QDir(kEngines).entryList({QStringLiteral("engine*.so")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(engine)) << engine;
    }

    void thousandRows()
    {
        QFETCH(QString, engine);
        const standin::Site *site = siteOf(engine, m_sites);
        QVERIFY2(site, qPrintable(engine + QStringLiteral(" has no stand-in site")));
        const Outcome outcome = runEverything(
            engine, QByteArray::fromStdString(site->resultsPage("the", entries(1000))));
        // An engine that stored nothing would pass the next check trivially, with 0 stored and 0
        // lines of text.
        QVERIFY(outcome.lines > 0);
        QVERIFY(outcome.wholeLines);
    }
};

QTEST_GUILESS_MAIN(TestAllEngines)
#include "tst_allengines.moc"
