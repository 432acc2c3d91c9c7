// engine33: a result table, a row per "<tr  bgcolor="" piece, that shows name, category and
// size only. The site's links are absolute paths, so its address is written without the closing
// "/". Description takes the download link from the details page.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine33.zembrax.test"
constexpr std::string_view kName = "engine33.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kCell = "<td class=c1> &nbsp; ";
constexpr std::string_view kCellEnd = "</td>";

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = TextAfter(row, "<a href=\"");
    line.detailsUrl = Concat({kSite, TextBefore(work, "\">")});
    line.name = TextBetween(work, "\">", "</a></td>");
    SkipPast(work, kCell);
    line.category = TextBefore(work, kCellEnd);
    SkipPast(work, kCell);
    line.size = TextBefore(work, kCellEnd);
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine33.zembrax.test",
                         SITE "/search.php?search=#%szukany_wyraz%#&type=advanced&x=18&y=14", SITE,
                         "", "", ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength),
                  "<table width=\"750\" border=\"0\" cellpadding=\"0\" cellspacing=\"2\">");
    ParseRowPieces(region, {"<tr  bgcolor=\""}, out, cutRow);
}

// The details page links the file as "../torrent/...": the link is what follows the "..".
ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    const std::string_view text = PageView(page, pageLength);
    const std::string_view start = "Download : <a class=\"log\" href=\"..";
    const std::string_view link = TextBefore(TextAfter(text, start), "\"><strong>");
    if (Contains(text, start) && !link.empty())
        WriteDetailsAddress(buffer, Concat({kSite, link}));
}
