// engine26: a release list, a row per "<tr class=" piece, whose cells are named by their class.
// Both links stand on the page in full. The list shows no category.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine26.zembrax.test/"
constexpr std::string_view kName = "engine26.zembrax.test";

constexpr std::string_view kCellEnd = "</td>";
constexpr std::string_view kAdded = "<td class=\"cell_added\">";
constexpr std::string_view kTitle = "\" title=\"";
constexpr std::string_view kSize = "<td class=\"cell_size\">";
constexpr std::string_view kSeeders = "<td class=\"cell_uploaders\">";
constexpr std::string_view kLeechers = "<td class=\"cell_downloaders\">";

// "Work from the marker": the work text from the marker on, the marker kept. Read as positions,
// like every cut: a missing marker is position 0, which leaves the work text whole.
void workFrom(std::string_view &work, std::string_view marker)
{
    SkipPast(work, marker, 0);
}

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = row;
    workFrom(work, kAdded);
    line.added = TextBetween(work, kAdded, kCellEnd);
    line.torrentUrl = TextBetween(work, "<a href=\"", kTitle);
    workFrom(work, kTitle);
    line.detailsUrl = TextBetween(work, "\" href=\"", "\" onclick=\"");
    line.name = TextBetween(work, "return false;\">", "</a></td>");
    workFrom(work, kSize);
    line.size = TextBetween(work, kSize, kCellEnd);
    workFrom(work, kSeeders);
    line.seeders = TextBetween(work, kSeeders, kCellEnd);
    workFrom(work, kLeechers);
    line.leechers = TextBetween(work, kLeechers, kCellEnd);
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine26.zembrax.test", SITE "?keywords=#%szukany_wyraz%#", SITE, "", "",
                         ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region = CutRegion(
        PageView(page, pageLength),
        "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" class=\"table_releases\">");
    ParseRowPieces(region, {"<tr class="}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
