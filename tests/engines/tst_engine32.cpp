// engine32: its cut of hand-made pages (the .torrent link taken as it stands, cells found by
// their " padding:3" style) and a search through its stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine32");
const QByteArray kName = "engine32.zembrax.test";
const QByteArray kSite = "http://engine32.zembrax.test/";

} // namespace

class TestEngine32 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine32_results.html"));
        const QByteArray topGear =
            line({"Top Gear S05E02 HDTV XviD-FXG", "351 MB", kName, "", "2008-06-01", "72", "13",
                  kSite + "details/131", kSite + "torrent/131/Top_Gear.torrent"});
        const QByteArray album =
            line({"Madonna - Collection (2002) [FLAC]", "402,7 MiB", kName, "", "1 Feb 2007", "-",
                  "-", kSite + "details/132", "http://mirror.example/132.torrent"});
        QTest::newRow("rows") << page << Slots{{1, topGear}, {2, album}};

        // The style must end in " padding:3": without the blank every count moves a cell on, and
        // the last, a marker's length short of a marker that is missing, cuts the health cell.
        QByteArray unpadded = page;
        unpadded.replace("<td style=\"text-align:right; padding:3\">351 MB",
                         "<td style=\"padding:3\">351 MB");
        QTest::newRow("a size cell styled otherwise")
            << unpadded
            << Slots{{1, line({"Top Gear S05E02 HDTV XviD-FXG", "72", kName, "", "2008-06-01", "13",
                               "style=\"padding:3\"><img src=\"/img/h1.gif\">",
                               kSite + "details/131", kSite + "torrent/131/Top_Gear.torrent"})},
                     {2, album}};
    }

    void parse() { checkParse(kEngine); }

    void roundTripThroughItsSite()
    {
        checkRoundTrip(m_sites, kEngine, QStringLiteral("top gear"),
                       {.shown = shownBy({.category = Carries::Category::None})});
    }
};

QTEST_GUILESS_MAIN(TestEngine32)
#include "tst_engine32.moc"
