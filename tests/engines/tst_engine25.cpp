// engine25: its cut of hand-made pages (the last character before "<br>" dropped from date and
// size, also when nothing is left) and a search through its stand-in site, whose pages are
// Windows-1250.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine25");
const QByteArray kName = "engine25.zembrax.test";
const QByteArray kSite = "http://engine25.zembrax.test/";

} // namespace

class TestEngine25 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine25_results.html"));
        const QByteArray heroes =
            line({"Heroes S01E02 720p x264-DiAMOND", "512.3 MB", kName, "", "2006-10-02", "77",
                  "12", kSite + "details/61", kSite + "torrent/61/Heroes.torrent"});
        const QByteArray game =
            line({"Heroes of Might and Magic V Multi5-FXG", "2,1 GB", kName, "", "3 Mar 2007", "-",
                  "-", kSite + "details/62", kSite + "torrent/62/HoMM.torrent"});
        const QByteArray live = line({"Heroes Live", "", kName, "", "", "1", "0",
                                      kSite + "details/63", kSite + "torrent/63/Live.torrent"});
        QTest::newRow("blank, letter and nothing before the line break")
            << page << Slots{{1, heroes}, {2, game}, {3, live}};

        // The name follows the first "\">" after "<h3": a title tag without attributes has none.
        QByteArray bareTitle = page;
        bareTitle.replace("<h3 class=\"nazwa\">Heroes S01E02", "<h3>Heroes S01E02");
        QTest::newRow("a bare title tag drops the row") << bareTitle << Slots{{2, game}, {3, live}};
    }

    void parse() { checkParse(kEngine); }

    void roundTripThroughItsSite()
    {
        checkRoundTrip(m_sites, kEngine, QStringLiteral("niemen"),
                       {.shown = shownBy({.category = Carries::Category::None})});
    }
};

QTEST_GUILESS_MAIN(TestEngine25)
#include "tst_engine25.moc"
