// engine12: a plain table, one row per "<td align='center'>" after the header; the list shows no
// category.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

// Parse narrows the page to one table and lets ParseRowPieces fill the result lines through
// cutRow. cutRow reads each piece through a view that SkipPast shortens from the front, so its
// steps must stay in column order: a cell once passed is out of reach.
#define SITE "http://engine12.zembrax.test/"
constexpr std::string_view kName = "engine12.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kCentred = "\"center\">";

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = row;
    line.added = TextBefore(work, "</td>");
    // The mark that ends the address also starts the name, so both are read before work moves:
    // t/5' title="Foo"> gives "t/5" and "Foo".
    line.detailsUrl = Concat({kSite, TextBetween(work, "<a href='", "' title=\"")});
    line.name = TextBetween(work, "' title=\"", "\">");
    SkipPast(work, "</a>");
    line.torrentUrl = Concat({kSite, TextBetween(work, "[<a href='", "'>dl</a>")});
    SkipPast(work, "<td align=\"center\">");
    line.size = TextBefore(work, "</td>");
    SkipPast(work, "</td>");
    line.seeders = TextBetween(work, kCentred, "</td>");
    SkipPast(work, "</td>");
    line.leechers = TextBetween(work, kCentred, "</td>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine12.zembrax.test", SITE "?q=#%szukany_wyraz%#", SITE, "", "",
                         ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength),
                  "<table class=\"sm\" border=\"1\" cellpadding=\"5\" width=\"650\">");
    // The splitting tag has single quotes and the cells inside a row have double quotes, so those
    // cells do not split it.
    ParseRowPieces(region, {"<td align='center'>", PiecesRead::FromSecond}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
