// engine34: a result table, a row per "<tr>" piece, that shows name, category and size only; the
// name stands in the link's title between blanks. Description takes the download link, the
// second of the details page's "&nbsp;" links.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine34.zembrax.test/"
constexpr std::string_view kName = "engine34.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kLink = " &nbsp; \" href=\"";

void cutRow(std::string_view row, ResultLine &line)
{
    line.name = TextBetween(row, "TITLE=\"  ", kLink);
    line.detailsUrl = TextBetween(row, kLink, "\" >");
    std::string_view work = TextAfter(row, "<a  class=\"linkred\" href=\"");
    line.category = TextBetween(work, "\">", "</a> <FONT");
    SkipPast(work, "face=Verdana>");
    line.size = TextBefore(work, "</td>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine34.zembrax.test",
                         SITE "search.php?search=#%szukany_wyraz%#&cat=0&act=1&incldead=0", SITE,
                         "", "", ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength), "<td class=alt3 align=center>Health</td>");
    ParseRowPieces(region, {"<tr>"}, out, cutRow);
}

ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    const std::string_view text = PageView(page, pageLength);
    const std::string_view link = "&nbsp;<a href=";
    const std::string_view rest = TextAfter(text, link);
    const std::string_view address = TextBetween(rest, link, " REL='nofollow' class=linkred");
    if (Contains(text, link) && Contains(rest, link) && !address.empty())
        WriteDetailsAddress(buffer, Concat({kSite, address}));
}
