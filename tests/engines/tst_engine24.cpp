// engine24: a long result table, a row per "<tr bgcolor=\"#c7c5cf\">" piece in a piece array of
// 1000. Pinned: the category cut as the leechers are (which the program files under its other
// category), the name left behind the download link's markup, the page without a table, more
// than 256 rows.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine24.zembrax.test";
const QByteArray kSite = "http://engine24.zembrax.test/";

const QByteArray kWiedzmin = line(
    {"nofollow\"><img src=\"/img/dl.gif\" border=\"0\"></a> <a title=\"Wiedzmin PC DVD-RELOADED",
     "6,1 GB", kName, "305", "2008-01-15", "2210", "305", kSite + "details/51",
     kSite + "torrent/51/Wiedzmin.torrent"});

// 300 rows: a piece array of 256 would hide the last 45.
QByteArray threeHundredRows(const QByteArray &page)
{
    const qsizetype rowStart = page.indexOf("<tr bgcolor=\"#c7c5cf\">");
    const QByteArray row = page.mid(rowStart, page.indexOf("\n", rowStart) + 1 - rowStart);
    return page.left(rowStart) + row.repeated(300);
}

Slots threeHundredWiedzmins()
{
    Slots rows;
    for (int i = 1; i <= 300; ++i)
        rows.insert(i, kWiedzmin);
    return rows;
}

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine24_results.html"));
    static const EngineCase engine24{
        .engine = QStringLiteral("engine24"),
        .constants = standardConstants(QStringLiteral("engine24"),
                                       QStringLiteral("/searc.php?q=#%szukany_wyraz%#"),
                                       QStringLiteral("1.1"), 'A'),
        .parses =
            {
                {"rows",
                 page,
                 {{1, kWiedzmin},
                  {2, line({"nofollow\"><img src=\"/img/dl.gif\" border=\"0\"></a> <a "
                            "title=\"Crysis Multi5-FXG",
                            "5.71 GiB", kName, "-", "9 Sep 2008", "-", "-", kSite + "details/52",
                            kSite + "torrent/52/Crysis.torrent"})}}},
                {"no table",
                 QByteArray(page).replace(">Added</td>", ">Dodano</td>"),
                 {{0, emptyLine(kName)}}},
                {"300 rows", threeHundredRows(page), threeHundredWiedzmins()},
            },
        .shown = shownBy({.category = Carries::Category::None}),
        .lastSlotOf300 = 300,
        .lastSlotOf1000 = 449,
        .emptyLineWithoutHits = true,
        .phrases = {QStringLiteral("crysis")},
        .rowsOfAFullPage = 449,
    };
    return engine24;
}

} // namespace zembrax::testing
