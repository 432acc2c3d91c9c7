// engine03: row pieces at "<tr bgcolor=\"" in the results table, whose heading row gives no
// line, so that rows land from slot 2. Pinned: the site's advertisement row dropped by name, the
// page without results, a page without its region marker cut whole, adjacent row markers that hide
// the rows after them, and no more than 256 pieces of a page however long.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine03.zembrax.test";
const QByteArray kSite = "http://engine03.zembrax.test/";

// A results page with rows of the site's layout; row i is named "Row i".
QByteArray pageWithRows(int rows)
{
    // The heading row opens with the same marker as a result row, so it takes a piece of its own.
    // The text before it is piece 0, the heading piece 1, and row i lands in slot i + 2. The slot
    // numbers in the tests below rest on this.
    QByteArray page =
        "<table cellpadding=\"1\" cellspacing=\"0\" width=\"100%\" class=\"tab_results\">"
        "<tr bgcolor=\"#DDDDDD\"><th>head</th></tr>";
    for (int i = 0; i < rows; ++i) {
        const QByteArray n = QByteArray::number(i);
        page += "<tr bgcolor=\"#FFFFFF\"><th><a href=\"torrent/" + n +
                ".torrent\"><img src=\"i.gif\"></a>"
                " <a href=\"c/" +
                n + "\">0</a></th><th><a href=\"details/" + n + "\" class=\"BlckUnd\">Row " + n +
                "</a></th><th><b>Music</b></th><th><font style=\"a;\">1 MB</font></th>"
                "<th><font style=\"a;\">today</font></th><th><font style=\"a;\">5</font></th>"
                "<th><font style=\"a;\">6</font></th></tr>";
    }
    return page;
}

// The line of row i of pageWithRows, which lands in slot i + 2.
QByteArray handMadeRow(int i)
{
    const QByteArray n = QByteArray::number(i);
    return line({"Row " + n, "1 MB", kName, "Music", "today", "5", "6", kSite + "details/" + n,
                 kSite + "torrent/" + n + ".torrent"});
}

// Rows 0 to count - 1 of pageWithRows.
Slots handMadeRows(int count)
{
    Slots rows;
    for (int i = 0; i < count; ++i)
        rows.insert(i + 2, handMadeRow(i));
    return rows;
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine03{
        .engine = QStringLiteral("engine03"),
        .constants = standardConstants(QStringLiteral("engine03"),
                                       QStringLiteral("/search?q=#%szukany_wyraz%#"),
                                       QStringLiteral("1.1"), 'A'),
        .parses =
            {
                {"every row of a results page",
                 fixture("engine03_results.html"),
                 {{2, line({"Ubuntu 8.04 Desktop ISO", "699.8 MB", kName, "Apps - Linux",
                            "2008-04-24", "1,234", "56", kSite + "details/1001",
                            kSite + "torrent/1001/Ubuntu_8.04.torrent"})},
                  {3, line({"Movie &amp; Music&nbsp;2008", "4,7 GB", kName, "Movies / DVD",
                            "wczoraj", "-", "-12", kSite + "details/1002",
                            kSite + "torrent/1002/Movie.torrent"})},
                  // Slot 4 is the site's own advertisement row, dropped by name.
                  {5, line({"Album FLAC", "350 KiB", kName, "Music", "2009-01-02", "7", "0",
                            kSite + "details/1003", kSite + "torrent/1003/Album.torrent"})}}},
                {"no results gives the empty line in slot 0",
                 fixture("engine03_noresults.html"),
                 {{0, emptyLine(kName)}}},
                {"without the region marker the whole page is cut",
                 pageWithRows(2).replace("class=\"tab_results\"", "class=\"other\""),
                 handMadeRows(2)},
                {"adjacent row markers hide the rows after them",
                 QByteArray(pageWithRows(4))
                     .replace("<tr bgcolor=\"#FFFFFF\"><th><a href=\"torrent/2.",
                              "<tr bgcolor=\"<tr bgcolor=\"#FFFFFF\"><th><a href=\"torrent/2."),
                 handMadeRows(2)},
                {"no more than 256 pieces of 1000 rows", pageWithRows(1000), handMadeRows(254)},
                {"no more than 256 pieces of 45000 rows", pageWithRows(300).repeated(150),
                 handMadeRows(254)},
            },
        .shown = shownBy({}),
        .firstSlot = 2,
        .emptyLineWithoutHits = true,
    };
    return engine03;
}

} // namespace zembrax::testing
