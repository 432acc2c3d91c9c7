// engine22: its cut of hand-made pages (details address from the row's script, the main
// category before " &gt; "), Description over the details page's button, and a search through
// its stand-in site, whose search puts the phrase in the path.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine22");
const QByteArray kName = "engine22.zembrax.test";
// The closing slash is part of the value, because the expected addresses append paths such as
// details/31/Lost_S01E01.html without one.
const QByteArray kSite = "http://engine22.zembrax.test/";

} // namespace

// Qt Test pairs parse with parse_data and description with description_data by name and runs the
// test once per data row, so renaming one half cuts it off from the other.
class TestEngine22 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine22_results.html"));
        // Fields run name, size, site, category, date, seeders, leechers, details address, torrent
        // address. The last stays empty here, since Description takes that link from the details
        // page.
        const QByteArray lost =
            line({"Lost S01E01 HDTV XviD-FXG", "349,9 MiB", kName, "Series", "2007-03-14", "15",
                  "2", kSite + "details/31/Lost_S01E01.html", ""});
        // A category without " &gt; " comes out empty.
        const QByteArray album =
            line({"Perfect - Unplugged (2001) [FLAC]", "320 MB", kName, "", "12 May 2006", "-", "-",
                  kSite + "details/32/Perfect.html", ""});
        QTest::newRow("rows") << page << Slots{{1, lost}, {2, album}};

        // The site address still goes in front of the empty cut, so the row keeps slot 1 with the
        // bare home address and is not dropped.
        QByteArray withoutScript = page;
        withoutScript.replace("document.location.href='details/31/Lost_S01E01.html';", "");
        QTest::newRow("a row without its script loses its details address")
            << withoutScript
            << Slots{{1, line({"Lost S01E01 HDTV XviD-FXG", "349,9 MiB", kName, "Series",
                               "2007-03-14", "15", "2", kSite, ""})},
                     {2, album}};
    }

    void parse() { checkParse(kEngine); }

    void description_data()
    {
        addDescriptionColumns();
        const QByteArray page = fixture(QStringLiteral("engine22_details.html"));
        QTest::newRow("download button")
            << page
            << QByteArray(
                   "http://engine22.zembrax.test/torrent/31/Lost_S01E01_HDTV_XviD_FXG.torrent");
        // Each variant edits its own copy of page, so this change does not reach the next one.
        // Here the script's start no longer matches.
        QByteArray withoutButton = page;
        withoutButton.replace("window.location", "window.open");
        QTest::newRow("no button") << withoutButton << QByteArray();
        // The cut must end at the quote and semicolon together; with the semicolon gone the result
        // is empty, not a run-on address.
        QByteArray unfinished = page;
        unfinished.replace("';\">", "'\">");
        QTest::newRow("script not closed") << unfinished << QByteArray();
    }

    void description() { checkDescription(kEngine); }

    void roundTripThroughItsSite()
    {
        // No column is switched off, as the parsed rows carry category, size, date and both
        // counts.
        checkRoundTrip(m_sites, kEngine, QStringLiteral("house md"), {.shown = shownBy({})});
    }
};

QTEST_GUILESS_MAIN(TestEngine22)
#include "tst_engine22.moc"
