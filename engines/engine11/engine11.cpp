// engine11: a results table whose rows each begin with the one plain "<td>" of the row; the name
// is read from the title of its link. The list has no .torrent links, so Description takes the
// download link from the details page.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine11.zembrax.test/"
constexpr std::string_view kName = "engine11.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kTitle = "\" title=\"";
constexpr std::string_view kCell = "<td nowrap>";

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = TextAfter(row, kTitle);
    line.detailsUrl = Concat({kSite, TextBetween(work, "<a href=\"", kTitle)});
    SkipPast(work, kTitle);
    line.name = TextBefore(work, "\"><font ");
    SkipPast(work, kCell);
    line.category = TextBetween(work, kTitle, "\">");
    SkipPast(work, kCell);
    line.size = TextBefore(work, "</td>");
    SkipPast(work, kCell);
    SkipPast(work, kCell);
    line.seeders = TextBefore(work, "</td>");
    SkipPast(work, kCell);
    line.leechers = TextBefore(work, "</td>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine11.zembrax.test",
                         SITE "search.asp?h=&query=#%szukany_wyraz%#&submit.x=0&submit.y=0", SITE,
                         "", "", ZEMBRAX_AUTHOR_1, "2", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region = CutRegion(PageView(page, pageLength), "Health</th></tr>");
    if (Contains(region, "<b>Torrents found: 0</b>"))
        return out.storeEmptyLine();
    ParseRowPieces(region, {"<td>"}, out, cutRow);
}

ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    const std::string_view text = PageView(page, pageLength);
    const std::string_view start = "<a href=\"/download.asp?";
    if (!Contains(text, start))
        return;
    const std::string_view query = TextBefore(TextAfter(text, start), "\" title=\"");
    if (!query.empty())
        WriteDetailsAddress(buffer, Concat({kSite, "download.asp?", query}));
}
