// engine35: an open walk over the page's blocks, rows from slot 1. Pinned: "index.html" to
// "download.html" in any letter case, a footer that reads as one more row, the last slot.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine35.zembrax.test";
const QByteArray kFolder = "http://engine35.zembrax.test/torrent/";

const QByteArray kBook =
    line({"Frank Herbert - Dune (EPUB)", "1,2 MiB", kName, "Ebooks", "", "44", "2",
          kFolder + "161/Dune/index.html", kFolder + "161/Dune/download.html"});
const QByteArray kFilm =
    line({"Dune 2000 DVDRip XviD-aXXo", "700 MB", kName, "Movies", "", "-", "-",
          kFolder + "162/Dune_2000/Index.HTML", kFolder + "162/Dune_2000/download.html"});

// The page with its first row 460 times.
QByteArray fourHundredSixtyRows(const QByteArray &page)
{
    const qsizetype first = page.indexOf("<div class=\"row\">");
    const qsizetype second = page.indexOf("<div class=\"row\">", first + 1);
    return page.left(first) + page.mid(first, second - first).repeated(460) +
           page.mid(page.indexOf("</div>\n<div id=footer>"));
}

Slots booksUpToTheLastSlot()
{
    Slots rows;
    for (int i = 1; i <= 449; ++i)
        rows.insert(i, kBook);
    return rows;
}

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine35_results.html"));
    static const EngineCase engine35{
        .engine = QStringLiteral("engine35"),
        .constants = standardConstants(QStringLiteral("engine35"),
                                       QStringLiteral("/index.php?keyword=#%szukany_wyraz%#"),
                                       QStringLiteral("1.0"), 'C'),
        .parses =
            {
                {"rows from slot 1", page, {{1, kBook}, {2, kFilm}}},
                // The walk reads on after the last row: a block with a quoted attribute gives a
                // name.
                {"a quoted footer reads as a row",
                 QByteArray(page).replace("<div id=footer>", "<div class=\"footer\">"),
                 {{1, kBook},
                  {2, kFilm},
                  {3, line({"lass=\"footer", "", kName, "", "", "", "", "ass=\"footer",
                            "ass=\"footer"})}}},
                {"460 rows fill the slots up to the last", fourHundredSixtyRows(page),
                 booksUpToTheLastSlot()},
            },
        .shown = shownBy({.added = false}),
        .lastSlotOf300 = 300,
        .lastSlotOf1000 = 449,
        .phrases = {QStringLiteral("dune")},
    };
    return engine35;
}

} // namespace zembrax::testing
