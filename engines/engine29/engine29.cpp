// engine29: a result table, a row per "<tr><td>" piece; the category cell comes first and is
// left open, its text running up to the next "<td>". The list shows no dates.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine29.zembrax.test/"
constexpr std::string_view kName = "engine29.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kImage = "\"><img src=";
constexpr std::string_view kCountCell = "</td><td><span class=";

void cutRow(std::string_view row, ResultLine &line)
{
    line.category = TextBefore(row, "<td>");
    line.torrentUrl = Concat({kSite, TextBetween(row, "<a href=\"", kImage)});
    std::string_view work = TextAfter(row, kImage);
    line.detailsUrl = Concat({kSite, TextBetween(work, "<a href=\"", "\" title= \"")});
    line.name = TextBetween(work, "\">", "</a></td>");
    line.size = TextBetween(work, "\"right\">", kCountCell);
    SkipPast(work, kCountCell);
    line.seeders = TextBetween(work, "\">", "</span></td>");
    SkipPast(work, "</div></td><td><span class=\"");
    line.leechers = TextBetween(work, "\">", "</span></td></tr>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine29.zembrax.test", SITE "search.html?search=#%szukany_wyraz%#", SITE,
                         "", "", ZEMBRAX_AUTHOR_1, "1.1", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength), "<!-- End: targetpoint -->");
    ParseRowPieces(region, {"<tr><td>"}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
