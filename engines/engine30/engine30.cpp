// engine30: a tracker's torrent table, a row per "<td class=alt1 nowrap>" piece, its cells in
// Verdana. The list shows no category and no dates.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine30.zembrax.test/"
constexpr std::string_view kName = "engine30.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kCell = "face=Verdana>";
constexpr std::string_view kTitle = "\" title=\"";

void cutRow(std::string_view row, ResultLine &line)
{
    line.detailsUrl = Concat({kSite, TextBetween(row, "<a href=\"", kTitle)});
    line.name = TextBetween(row, kTitle, "\"><b>");
    std::string_view work = TextAfter(row, "</b></a></td>");
    line.torrentUrl = Concat({kSite, TextBetween(work, "<a href=\"", "\"><img src=")});
    SkipPast(work, kCell);
    line.size = TextBefore(work, "</td>");
    SkipPast(work, kCell);
    SkipPast(work, kCell);
    SkipPast(work, kCell);
    line.seeders = TextBetween(work, "\">", "</span>");
    SkipPast(work, kCell);
    line.leechers = TextBetween(work, "\">", "</span>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine30.zembrax.test",
                         SITE "torrents-search.php?search=#%szukany_wyraz%#&cat=0", SITE, "", "",
                         ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength), "face=Verdana color=white>Leechers</td>");
    ParseRowPieces(region, {"<td class=alt1 nowrap>"}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
