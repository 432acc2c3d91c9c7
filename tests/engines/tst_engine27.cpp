// engine27: its cut of hand-made pages (the fixed category "divx", the site's home page as every
// row's page, the page without results) and a search through its stand-in site.
#include "group2test.h"

#include <QTest>

using namespace zembrax::testing;
using group2::line;
using group2::Slots;

namespace {

const QString kEngine = QStringLiteral("engine27");
const QByteArray kName = "engine27.zembrax.test";
const QByteArray kSite = "http://engine27.zembrax.test/";

} // namespace

class TestEngine27 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        group2::addParseColumns();
        const QByteArray page = group2::fixture(QStringLiteral("engine27_results.html"));
        const QByteArray matrix =
            line({"The Matrix 1999 DVDRip XviD-aXXo", "701 MB", kName, "divx", "2007-05-05", "999",
                  "45", kSite, kSite + "torrent/81/Matrix.torrent"});
        const QByteArray akira =
            line({"[KiNGS] Akira - 01 [720p]", "233,4 MiB", kName, "divx", "11.11.2008", "-", "0",
                  kSite, kSite + "torrent/82/Akira.torrent"});
        QTest::newRow("rows") << page << Slots{{1, matrix}, {2, akira}};

        QByteArray sorry = page;
        sorry.replace("<div class=\"list\">",
                      "<div class=\"list\"><p>Sorry, no torrents matched.</p>");
        QTest::newRow("no results") << sorry << Slots{{0, group2::emptyLine(kName)}};
    }

    void parse() { group2::checkParse(kEngine); }

    void roundTripThroughItsSite()
    {
        group2::checkRoundTrip(m_sites, kEngine, QStringLiteral("potop"),
                               {.category = group2::Carries::Category::Divx, .detailsPage = false});
    }
};

QTEST_GUILESS_MAIN(TestEngine27)
#include "tst_engine27.moc"
