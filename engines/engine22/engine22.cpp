// engine22: a result table whose rows open their details page by script; a row per
// "onmouseover=" piece. The list has no .torrent links; Description takes the download address
// from the details page's download button.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine22.zembrax.test/"
constexpr std::string_view kName = "engine22.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kCell = "<td>";
constexpr std::string_view kCellEnd = "</td>";

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = TextAfter(row, ".location.href='");
    line.detailsUrl = Concat({kSite, TextBefore(work, "';\"")});
    SkipPast(work, kCellEnd);
    // "Main &gt; Sub": the main category.
    line.category = TextBetween(work, kCell, " &gt; ");
    SkipPast(work, kCellEnd);
    line.name = TextBetween(work, kCell, kCellEnd);
    SkipPast(work, kCellEnd);
    line.added = TextBetween(work, kCell, kCellEnd);
    SkipPast(work, kCellEnd);
    line.size = TextBetween(work, kCell, kCellEnd);
    SkipPast(work, kCellEnd);
    SkipPast(work, kCellEnd);
    line.seeders = TextBetween(work, "\">", kCellEnd);
    SkipPast(work, kCellEnd);
    line.leechers = TextBetween(work, "\">", kCellEnd);
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine22.zembrax.test", SITE "search/#%szukany_wyraz%#/1.html", SITE, "",
                         "", ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region = CutRegion(PageView(page, pageLength), "<th>le</th>");
    ParseRowPieces(region, {"onmouseover=\""}, out, cutRow);
}

ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    const std::string_view text = PageView(page, pageLength);
    const std::string_view start = "window.location.href='";
    const std::string_view address = TextBetween(text, start, "';\">");
    if (Contains(text, start) && !address.empty())
        WriteDetailsAddress(buffer, address);
}
