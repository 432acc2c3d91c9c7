// engine19: row pieces at the category link in a piece array of 1000, without dates and
// .torrent links; Description finds the download link after "Download:". Pinned: the name
// after its "&nbsp;", the "No torrents found" test on the region only.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

// Covers engine19's results pages and the link that Description takes from its details page. row
// leaves date and .torrent address blank, and the address is expected in the description cases
// instead. engineCase returns the whole set by reference to a static object.
const QByteArray kSite = "http://engine19.zembrax.test/";

// Both blanks must stay, or the later fields would move: the first is the date, the last the
// .torrent address.
QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &category,
               const QByteArray &seeders, const QByteArray &leechers, const QByteArray &id)
{
    return line({name, size, "engine19.zembrax.test", category, "", seeders, leechers,
                 kSite + "details/" + id, ""});
}

// Stands below kSite because row reads it while this constant is initialised. The page with the
// notice above its region expects this same line in slot 1, so the notice must not turn it into
// the slot 0 answer of "none found".
const QByteArray kNightTrain = row("Night Train", "699.8 MB", "Movies", "12", "7", "191");

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine19{
        .engine = QStringLiteral("engine19"),
        .constants = standardConstants(QStringLiteral("engine19"),
                                       QStringLiteral("/search/?search=#%szukany_wyraz%#"),
                                       QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows",
                 fixture("engine19_results.html"),
                 {{1, kNightTrain},
                  {2, row("Frank Herbert - Dune (EPUB)", "1,2 MB", "Books", "-", "0", "192")}}},
                {"none found",
                 fixture("engine19_none.html"),
                 {{0, emptyLine("engine19.zembrax.test")}}},
                {"the notice above the region",
                 fixture("engine19_noneabove.html"),
                 {{1, kNightTrain}}},
            },
        .descriptions =
            {
                {"download line", fixture("engine19_details.html"),
                 kSite + "get/191/Night_Train.torrent"},
                {"no download line",
                 QByteArray(fixture("engine19_details.html")).replace("Download:", "Get:"), ""},
            },
        .shown = shownBy({.added = false}),
        .lastSlotOf300 = 300,
        .lastSlotOf1000 = 449,
        .emptyLineWithoutHits = true,
    };
    return engine19;
}

} // namespace zembrax::testing
