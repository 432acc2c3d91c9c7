// engine30: its cut of hand-made pages (cells counted by their Verdana font) and a search
// through its stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine30");
const QByteArray kName = "engine30.zembrax.test";
const QByteArray kSite = "http://engine30.zembrax.test/";

} // namespace

class TestEngine30 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine30_results.html"));
        const QByteArray dexter =
            line({"Dexter S02E03 HDTV XviD-NOiR", "366.1 MB", kName, "", "", "1203", "88",
                  kSite + "details/111", kSite + "torrent/111/Dexter.torrent"});
        const QByteArray scrubs =
            line({"Scrubs S01E01 720p x264-TBS", "1,02 GiB", kName, "", "", "-", "-",
                  kSite + "details/112", kSite + "torrent/112/Scrubs.torrent"});
        QTest::newRow("rows") << page << Slots{{1, dexter}, {2, scrubs}};

        // One cell fewer between size and seeders: the leechers' cell is read for both counts,
        // the second time a marker's length short of the next "face=Verdana>", which is missing.
        QByteArray withoutFiles = page;
        withoutFiles.replace("<td class=alt2><font size=1 face=Verdana>1</td><td class=alt1><font "
                             "size=1 face=Verdana>4"
                             "</td>",
                             "<td class=alt1><font size=1 face=Verdana>4</td>");
        QTest::newRow("a row with a cell fewer")
            << withoutFiles
            << Slots{{1, line({"Dexter S02E03 HDTV XviD-NOiR", "366.1 MB", kName, "", "", "88",
                               "88", kSite + "details/111", kSite + "torrent/111/Dexter.torrent"})},
                     {2, scrubs}};
    }

    void parse() { checkParse(kEngine); }

    void roundTripThroughItsSite()
    {
        checkRoundTrip(m_sites, kEngine, QStringLiteral("dexter"),
                       {.shown = shownBy({.category = Carries::Category::None, .added = false})});
    }
};

QTEST_GUILESS_MAIN(TestEngine30)
#include "tst_engine30.moc"
