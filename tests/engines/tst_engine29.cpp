// engine29: its cut of hand-made pages (the category as the text before the first "<td>", the
// name past the download image's markup) and a search through its stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine29");
const QByteArray kName = "engine29.zembrax.test";
const QByteArray kSite = "http://engine29.zembrax.test/";

} // namespace

class TestEngine29 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine29_results.html"));
        const QByteArray naruto =
            line({"[FXG] Naruto - 12 [480p]", "233 MB", kName, "Anime", "", "56", "4",
                  kSite + "details/101", kSite + "torrent/101/Naruto.torrent"});
        const QByteArray akira =
            line({"Akira 1988 BRRip x264-TBS", "1.1 GB", kName, "Movies / DVD", "", "-", "-",
                  kSite + "details/102", kSite + "torrent/102/Akira.torrent"});
        QTest::newRow("rows") << page << Slots{{1, naruto}, {2, akira}};

        // A closed category cell is cut with its markup, which leaves the host nothing.
        QByteArray closedCell = page;
        closedCell.replace("<tr><td>Anime<td>", "<tr><td>Anime</td><td>");
        QTest::newRow("a closed category cell")
            << closedCell
            << Slots{{1, line({"[FXG] Naruto - 12 [480p]", "233 MB", kName, "Anime</td>", "", "56",
                               "4", kSite + "details/101", kSite + "torrent/101/Naruto.torrent"})},
                     {2, akira}};

        // The name runs from the first "\">" after the download image: an image whose tag ends
        // in a quote leaves its own markup in front of the name, for the host to drop.
        QByteArray quotedImage = page;
        quotedImage.replace("border=0></a> <a href=\"details/101\"",
                            "border=\"0\"></a> <a href=\"details/101\"");
        QTest::newRow("an image tag ending in a quote")
            << quotedImage
            << Slots{{1, line({"</a> <a href=\"details/101\" title= \"[FXG] Naruto - 12 "
                               "[480p]\">[FXG] Naruto - 12 [480p]",
                               "233 MB", kName, "Anime", "", "56", "4", kSite + "details/101",
                               kSite + "torrent/101/Naruto.torrent"})},
                     {2, akira}};
    }

    void parse() { checkParse(kEngine); }

    void roundTripThroughItsSite()
    {
        checkRoundTrip(m_sites, kEngine, QStringLiteral("naruto"),
                       {.shown = shownBy({.added = false})});
    }
};

QTEST_GUILESS_MAIN(TestEngine29)
#include "tst_engine29.moc"
