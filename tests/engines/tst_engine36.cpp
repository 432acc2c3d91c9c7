// engine36: its open walk over hand-made script pages (quoted texts counted by their quotes,
// the category trimmed, sizes in megabytes given their unit, the stop after 400 rows),
// Description within 100 characters before "pobierz.php?", and searches through its stand-in
// site, which shows up to 500 rows.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine36");
const QByteArray kName = "engine36.zembrax.test";
const QByteArray kSite = "http://engine36.zembrax.test/";

// Row i carries i in its data index, its name and its linkdata value, so a line that pairs one
// row's name with another row's address shows up. scriptPage(2) names its rows "Row 0" and "Row
// 1".
QByteArray scriptPage(int rows)
{
    // The single-quoted cols array stays on the page even when rows is 0, and the "no rows" case
    // expects no line from it.
    QByteArray page = "<script type=\"text/javascript\">\nvar cols = new Array('Nazwa');\n";
    for (int i = 0; i < rows; ++i) {
        const QByteArray n = QByteArray::number(i);
        page += "data[" + n + "] = new Array(\"1\", \"Movies\", \"Row " + n +
                "\", \"1.0\", \"2\", \"3\");\nlinkdata[" + n + "]=" + n + ";\n";
    }
    return page + "</script>\n";
}

} // namespace

class TestEngine36 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine36_results.html"));
        QTest::newRow("rows from slot 1")
            << page
            << Slots{{1, line({"Daft Punk - Discovery (2001) [FLAC]", "412.5 MB", kName, "Music",
                               "", "96", "7", kSite + "torrent/171", ""})},
                     {2, line({"Ranczo S02E11 HDTV XviD-PLSUB", "175.0 MB", kName, "TV", "", "", "",
                               kSite + "torrent/172", ""})}};

        // Slots count from 1 and rows from 0, so slot r expects row r - 1: slot 400 holds "Row
        // 399" with the address ending in torrent/399. The page's bare size 1.0 is expected as
        // "1.0 MB".
        Slots fourHundred;
        for (int r = 1; r <= 400; ++r) {
            const QByteArray n = QByteArray::number(r - 1);
            fourHundred.insert(r, line({"Row " + n, "1.0 MB", kName, "Movies", "", "2", "3",
                                        kSite + "torrent/" + n, ""}));
        }
        // 401 rows is the smallest page that passes the limit; its last row, "Row 400", has no
        // expected slot.
        QTest::newRow("401 rows: the first 400") << scriptPage(401) << fourHundred;
        Slots three;
        for (int r = 1; r <= 3; ++r)
            three.insert(r, fourHundred.value(r));
        QTest::newRow("3 rows") << scriptPage(3) << three;
        QTest::newRow("no rows") << scriptPage(0) << Slots{};
    }

    void parse() { checkParse(kEngine); }

    void description_data()
    {
        addDescriptionColumns();
        const QByteArray page = fixture(QStringLiteral("engine36_details.html"));
        QTest::newRow("counted link") << page << kSite + "pobierz.php?id=171";
        QByteArray farLink = page;
        farLink.replace("engine36.zembrax.test/pobierz.php",
                        "engine36.zembrax.test/" + QByteArray(100, 'x') + "/pobierz.php");
        QTest::newRow("link starting more than 100 characters before") << farLink << QByteArray();
        QByteArray uncounted = page;
        // The link itself stays whole here. Should the fixture's onclick text change, this replace
        // would match nothing and the case would fail by still getting the address.
        uncounted.replace("onclick=\"licznik(171);\" ", "");
        QTest::newRow("link without its counter") << uncounted << QByteArray();
    }

    void description() { checkDescription(kEngine); }

    void roundTripThroughItsSite()
    {
        checkRoundTrip(m_sites, kEngine, QStringLiteral("chopin"),
                       {.shown = shownBy({.size = Carries::Size::Megabytes, .added = false}),
                        .rowLimit = 400});
    }

    // The site shows up to 500 hits; the plug-in reads 400 of them.
    void roundTripStopsAfter400Rows()
    {
        checkRoundTrip(m_sites, kEngine, QStringLiteral("e"),
                       {.shown = shownBy({.size = Carries::Size::Megabytes, .added = false}),
                        .rowLimit = 400});
        QCOMPARE(m_sites.search(kEngine, QStringLiteral("e")).size(), 400);
    }
};

QTEST_GUILESS_MAIN(TestEngine36)
#include "tst_engine36.moc"
