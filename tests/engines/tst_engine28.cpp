// engine28: its cut of hand-made pages (pieces from the second on, so the block before the first
// anchor is never a row; Polish markers in Windows-1250 as the site writes them; the page without
// its results box) and a search through its stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine28");
const QByteArray kName = "engine28.zembrax.test";
const QByteArray kSite = "http://engine28.zembrax.test/";

} // namespace

class TestEngine28 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine28_results.html"));
        const QByteArray film =
            line({"Pan Tadeusz 1999 DVDRip XviD-PLSUB", "1,4 GiB", kName, "", "17.03.2008", "310",
                  "28", kSite + "details/91", kSite + "torrent/91/Pan_Tadeusz.torrent"});
        const QByteArray album = line({"Lady Pank - Greatest Hits (1995) [MP3 320kbps]", "120 MB",
                                       kName, "", "2005-07-30", "-", "-", kSite + "details/92",
                                       kSite + "torrent/92/Lady_Pank.torrent"});
        QTest::newRow("the block before the first anchor is no row")
            << page << Slots{{1, film}, {2, album}};

        QByteArray noBox = page;
        noBox.replace("<div id='torrenty'>", "<div id='brak'>");
        QTest::newRow("no results box") << noBox << Slots{{0, emptyLine(kName)}};

        QByteArray boxBeforeRegion = noBox;
        boxBeforeRegion.replace("<body>", "<body><div id='torrenty'></div>");
        QTest::newRow("a results box before the region does not count")
            << boxBeforeRegion << Slots{{0, emptyLine(kName)}};

        // The markers are the site's Windows-1250 bytes. The same words in UTF-8 do not match:
        // both counts are then cut from the first count cell.
        QByteArray utf8 = page;
        utf8.replace("Seed\xf3w", "Seed\xc3\xb3w").replace("Leecher\xf3w", "Leecher\xc3\xb3w");
        QTest::newRow("counts of a UTF-8 page")
            << utf8
            << Slots{{1, line({"Pan Tadeusz 1999 DVDRip XviD-PLSUB", "1,4 GiB", kName, "",
                               "17.03.2008", "310", "310", kSite + "details/91",
                               kSite + "torrent/91/Pan_Tadeusz.torrent"})},
                     {2, album}};
    }

    void parse() { checkParse(kEngine); }

    void roundTripThroughItsSite()
    {
        checkRoundTrip(m_sites, kEngine, QStringLiteral("pan tadeusz"),
                       {.shown = shownBy({.category = Carries::Category::None})});
    }
};

QTEST_GUILESS_MAIN(TestEngine28)
#include "tst_engine28.moc"
