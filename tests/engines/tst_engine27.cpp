// engine27: its cut of hand-made pages (the fixed category "divx", the site's home page as every
// row's page, the page without results) and a search through its stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine27");
const QByteArray kName = "engine27.zembrax.test";
// Serves twice: alone as the details address of both rows, and as the prefix of their torrent
// addresses.
const QByteArray kSite = "http://engine27.zembrax.test/";

} // namespace

class TestEngine27 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine27_results.html"));
        // Unlike the torrent address, the details field gets nothing appended, so it does not tell
        // this row from the next.
        const QByteArray matrix =
            line({"The Matrix 1999 DVDRip XviD-aXXo", "701 MB", kName, "divx", "2007-05-05", "999",
                  "45", kSite, kSite + "torrent/81/Matrix.torrent"});
        // The bracketed parts of the name stay, the date keeps its dotted form, and a dash and a
        // zero remain different counts.
        const QByteArray akira =
            line({"[KiNGS] Akira - 01 [720p]", "233,4 MiB", kName, "divx", "11.11.2008", "-", "0",
                  kSite, kSite + "torrent/82/Akira.torrent"});
        QTest::newRow("rows") << page << Slots{{1, matrix}, {2, akira}};

        // The notice goes in at the top of the list with both rows left below it, and the result
        // is still slot 0 alone.
        QByteArray sorry = page;
        sorry.replace("<div class=\"list\">",
                      "<div class=\"list\"><p>Sorry, no torrents matched.</p>");
        QTest::newRow("no results") << sorry << Slots{{0, emptyLine(kName)}};
    }

    void parse() { checkParse(kEngine); }

    void roundTripThroughItsSite()
    {
        // detailsAreHome matches the parsed rows, whose details address is the bare site address.
        // The date stays switched on, unlike the category, which is set to the fixed divx.
        checkRoundTrip(
            m_sites, kEngine, QStringLiteral("potop"),
            {.shown = shownBy({.category = Carries::Category::Divx}), .detailsAreHome = true});
    }
};

QTEST_GUILESS_MAIN(TestEngine27)
#include "tst_engine27.moc"
