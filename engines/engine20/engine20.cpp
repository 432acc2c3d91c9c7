// engine20: one result table, a row per "<tr bgcolor=" piece. Verified torrents carry a badge
// linked to the site's FAQ in front of their name. The list has no .torrent links and no dates;
// Description takes the download link from the details page.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine20.zembrax.test/"
constexpr std::string_view kName = "engine20.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kCellText = "\">";
constexpr std::string_view kNameEnd = "</a></td>";
constexpr std::string_view kCountEnd = "</div></td>";

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = TextAfter(row, "<td><a href=\"");
    line.category = TextBetween(work, kCellText, kNameEnd);
    SkipPast(work, kNameEnd);
    SkipPast(work, "<td>");
    // The badge is a link of its own before the name's.
    if (Contains(work, "\"/faq\""))
        SkipPast(work, kCellText);
    line.detailsUrl = Concat({kSite, TextBetween(work, "<a href=\"", kCellText)});
    line.name = TextBetween(work, kCellText, kNameEnd);
    SkipPast(work, "\"right\">");
    line.size = TextBefore(work, "</td>");
    SkipPast(work, kCellText);
    line.seeders = TextBefore(work, kCountEnd);
    SkipPast(work, kCellText);
    line.leechers = TextBefore(work, kCountEnd);
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine20.zembrax.test", SITE "search/#%szukany_wyraz%#", SITE, "", "",
                         ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength),
                  "<table class = \"main_table\" id = \"main\" width = \"100%\" border=\"0\" "
                  "cellpadding=\"0\" cellspacing=\"0\">");
    ParseRowPieces(region, {"<tr bgcolor=\""}, out, cutRow);
}

ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    const std::string_view text = PageView(page, pageLength);
    const std::string_view start = "<td class=\"underline\"><a href=\"";
    const std::string_view end = "<td>Category</td>";
    const std::string_view link = TextBefore(TextBetween(text, start, end), "\">");
    if (Contains(text, start) && !link.empty())
        WriteDetailsAddress(buffer, Concat({kSite, link}));
}
