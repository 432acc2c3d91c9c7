// engine36: an open walk over the arrays of a page's script, rows from slot 1, without date;
// Description takes a counted link within 100 characters before "pobierz.php?". Pinned: quoted
// texts counted by their quotes, the category trimmed, sizes in megabytes given their unit, the
// stop after 400 rows of a site that shows up to 500.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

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

// Rows 0 to count - 1 of scriptPage, from slot 1.
Slots scriptRows(int count)
{
    Slots rows;
    for (int r = 1; r <= count; ++r) {
        const QByteArray n = QByteArray::number(r - 1);
        rows.insert(r, line({"Row " + n, "1.0 MB", kName, "Movies", "", "2", "3",
                             kSite + "torrent/" + n, ""}));
    }
    return rows;
}

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray details = fixture(QStringLiteral("engine36_details.html"));
    static const EngineCase engine36{
        .engine = QStringLiteral("engine36"),
        .constants = standardConstants(
            QStringLiteral("engine36"),
            QStringLiteral("/szukaj2.php?szukaj=#%szukany_wyraz%#&value=0&type=0"),
            QStringLiteral("0.7"), 'C', QStringLiteral("/login.php"),
            QStringLiteral("/users/registration.php")),
        .parses =
            {
                {"rows from slot 1",
                 fixture(QStringLiteral("engine36_results.html")),
                 {{1, line({"Daft Punk - Discovery (2001) [FLAC]", "412.5 MB", kName, "Music", "",
                            "96", "7", kSite + "torrent/171", ""})},
                  {2, line({"Ranczo S02E11 HDTV XviD-PLSUB", "175.0 MB", kName, "TV", "", "", "",
                            kSite + "torrent/172", ""})}}},
                {"401 rows: the first 400", scriptPage(401), scriptRows(400)},
                {"3 rows", scriptPage(3), scriptRows(3)},
                {"no rows", scriptPage(0), {}},
            },
        .descriptions =
            {
                {"counted link", details, kSite + "pobierz.php?id=171"},
                {"link starting more than 100 characters before",
                 QByteArray(details).replace("engine36.zembrax.test/pobierz.php",
                                             "engine36.zembrax.test/" + QByteArray(100, 'x') +
                                                 "/pobierz.php"),
                 ""},
                {"link without its counter",
                 QByteArray(details).replace("onclick=\"licznik(171);\" ", ""), ""},
            },
        .shown = shownBy({.size = Carries::Size::Megabytes, .added = false}),
        .lastSlotOf300 = 300,
        .lastSlotOf1000 = 400,
        .phrases = {QStringLiteral("chopin"), QStringLiteral("e")},
        .rowLimit = 400,
        .rowsOfAFullPage = 400,
    };
    return engine36;
}

} // namespace zembrax::testing
