// engine14: a table whose rows are split at their category link; the category is the part
// before the sub-category.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine14.zembrax.test/"
constexpr std::string_view kName = "engine14.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kLink = "<a href=\"";

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = row;
    line.category = TextBetween(work, "\">", " &raquo; ");
    SkipPast(work, kLink);
    SkipPast(work, kLink);
    line.torrentUrl = Concat({kSite, TextBefore(work, "\" target=")});
    SkipPast(work, kLink);
    line.detailsUrl = Concat({kSite, TextBefore(work, "\">")});
    line.name = TextBetween(work, "\">", "</a>");
    SkipPast(work, "</a>");
    SkipPast(work, "<td>");
    SkipPast(work, "<td>");
    line.size = TextBefore(work, "</td>");
    SkipPast(work, "<td>");
    line.seeders = TextBetween(work, "\">", "</div>");
    SkipPast(work, "<td>");
    line.leechers = TextBetween(work, "\">", "</div>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine14.zembrax.test", SITE "search?t=0&l=&search=#%szukany_wyraz%#",
                         SITE, "", "", ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength), "<table class=\"maintable\">");
    ParseRowPieces(region, {"</td><td><a href=\"/cat"}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
