// engine17: a bordered table of rows ending in "</tr>", its cells in one font.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

// Parse picks out the table by its full opening tag and passes its rows to cutRow. There the
// category, links and name are found by the markup around them, while date, size and counts are
// found by counting cells and fonts from the left. The second group therefore depends on every
// skip before it.
#define SITE "http://engine17.zembrax.test/"
constexpr std::string_view kName = "engine17.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kCell = "<td bgcolor=104D7B align=center><font size=1 face=Verdana>";
constexpr std::string_view kFont = "face=Verdana>";

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = row;
    line.category = TextBetween(work, "<u>", "</a>");
    // Steps into the category's link, so that the next search finds the second link of the row and
    // not this one.
    SkipPast(work, "<a href=\"");
    line.detailsUrl = Concat({kSite, TextBetween(work, "<a href=\"", "\"><b>")});
    line.name = TextBetween(work, "<b><align=left>", "</b></a></td>");
    line.torrentUrl = Concat({kSite, TextBetween(work, "align=center>&nbsp;<a href=\"",
                                                 "\" rel=\"nofollow\"><img src=")});
    SkipPast(work, kCell);
    line.added = TextBefore(work, "</td>");
    SkipPast(work, kCell);
    line.size = TextBefore(work, "</td>");
    // kCell already ends with the cell's own font, so the kFont skip after it lands behind a
    // further font tag, where the seeders count starts. The leechers count follows the next font
    // after that. Each count ends at the first closing tag: 12</font> gives "12".
    SkipPast(work, kCell);
    SkipPast(work, kFont);
    line.seeders = TextBefore(work, "</");
    SkipPast(work, kFont);
    line.leechers = TextBefore(work, "</");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS(
    "engine17.zembrax.test",
    SITE "torrents-search.php?search=#%szukany_wyraz%#&cat=0&onlyname=yes&submit=Szukaj", SITE, "",
    "", ZEMBRAX_AUTHOR_1, "1.1", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region = CutRegion(
        PageView(page, pageLength), "<table align=center cellpadding=\"0\" cellspacing=\"0\" "
                                    "bordercolor=\"#0F1F28\" width=\"100%\" border=\"1\">");
    ParseRowPieces(region, {"</tr>"}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
