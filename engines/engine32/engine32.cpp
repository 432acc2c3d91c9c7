// engine32: a torrent table whose rows follow one another as "</tr><tr>" pieces; the cells of
// size and counts are told apart by their " padding:3" style. The list shows no category.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine32.zembrax.test/"
constexpr std::string_view kName = "engine32.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kCellText = "\">";
constexpr std::string_view kCellEnd = "</td>";
constexpr std::string_view kPaddedCell = " padding:3\">";

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = row;
    SkipPast(work, kCellText);
    SkipPast(work, kCellText);
    line.added = TextBefore(work, kCellEnd);
    line.torrentUrl = TextBetween(work, "<A HREF=\"", "\"><img src=");
    SkipPast(work, "</a>");
    line.detailsUrl = Concat({kSite, TextBetween(work, "<A HREF=\"", kCellText)});
    line.name = TextBetween(work, kCellText, "</A></td>");
    for (std::string *field : {&line.size, &line.seeders, &line.leechers}) {
        SkipPast(work, kPaddedCell);
        *field = TextBefore(work, kCellEnd);
    }
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine32.zembrax.test",
                         SITE "torrents.php?search=&words=#%szukany_wyraz%#&cid=&type=1&exclude="
                              "&sizemin=&sizemax=&orderby=relevance&asc=1&onlyseeded=on",
                         SITE, "", "", ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region = CutRegion(PageView(page, pageLength), ">Health</td>");
    ParseRowPieces(region, {"</tr><tr>"}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
