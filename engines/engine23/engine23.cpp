// engine23: a film site's result table, a row per "<tr><td>" piece; every hit is a film, so the
// category is the fixed "divx". Sizes carry a plural "s" ("700 MBs"). The list has no dates and
// no .torrent links; Description takes the download link from the details page.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine23.zembrax.test/"
constexpr std::string_view kName = "engine23.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kCell = "<td>";
constexpr std::string_view kCellEnd = "</td>";
constexpr std::string_view kSizeEnd = "s</td>";

void cutRow(std::string_view row, ResultLine &line)
{
    line.category = "divx";
    std::string_view work = TextAfter(row, kCell);
    line.detailsUrl = Concat({kSite, TextBetween(work, "<a href=\"", "\">")});
    line.name = TextBetween(work, "\">", "</a>");
    SkipPast(work, kCellEnd);
    line.size = TextBetween(work, kCell, kSizeEnd);
    SkipPast(work, kSizeEnd);
    line.seeders = TextBetween(work, kCell, kCellEnd);
    SkipPast(work, kCellEnd);
    line.leechers = TextBetween(work, kCell, kCellEnd);
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine23.zembrax.test",
                         SITE "main.php?mode=home&ref=&mode=search&id=search&q=#%szukany_wyraz%#",
                         SITE, "", "", ZEMBRAX_AUTHOR_1, "1.1", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view text = PageView(page, pageLength);
    if (Contains(text, "No torrent results found"))
        return out.storeEmptyLine();
    const std::string_view region = CutRegion(text, "class=\"title\">Search Results</td></tr>");
    ParseRowPieces(region, {"<tr><td>"}, out, cutRow);
}

ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    const std::string_view text = PageView(page, pageLength);
    const std::string_view start = "<td nowrap>Torrent:</td><td><a href=\"";
    const std::string_view link = TextBetween(text, start, "\" alt=\"Download Torrent\"");
    if (Contains(text, start) && !link.empty())
        WriteDetailsAddress(buffer, Concat({kSite, link}));
}
