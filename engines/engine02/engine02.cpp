// engine02: a members' tracker of the same make as engine01, whose browse table also carries
// the download link. Read by a counted walk, cell by cell.
#include "engineinfo.h"
#include "toolkit.h"

#include <algorithm>

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine02.zembrax.test/"
constexpr std::string_view kName = "engine02.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kCellEnd = "</td>";

// One row, from the cursor just after its "<tr>". No row is dropped but for a missing name.
bool cutRow(std::string_view &work, ResultLine &line)
{
    // The category is the icon's alt text; the cell closes 8 characters after it ("\" /></a>").
    line.category = DropLast(TextBetween(work, "alt=\"", kCellEnd), 8);
    SkipPastPlusOne(work, kCellEnd);

    line.detailsUrl = Concat({kSite, TextBetween(work, "href=\"", "\">")});
    line.name = TextBetween(work, "<b>", "</b>");

    for (int cell = 0; cell < 4; ++cell)
        SkipPastPlusOne(work, kCellEnd);
    SkipPast(work, ">");
    line.size = ReplaceAllIgnoreCase(TextBefore(work, "</td"), "<br>", " ");

    SkipPastPlusOne(work, kCellEnd);
    line.torrentUrl = Concat({kSite, TextBetween(work, "href=\"", "\">")});

    // Seeders are always linked: "...toseeders=1><font color=#000000><b>12</b>".
    SkipPastPlusOne(work, kCellEnd);
    line.seeders = TextAfter(
        TextBefore(TextAfter(TextFrom(TextAfter(work, "toseeders", 32), "<"), ">"), "<"), ">");

    SkipPast(work, kCellEnd);
    SkipPast(work, "<td");
    const std::string_view leechersCell = TextUpTo(TextAfter(work, ">"), "</td>", 6);
    if (Contains(leechersCell, "leechers"))
        line.leechers = TextBefore(TextAfter(TextFrom(work, "leechers"), ">"), "<");
    else
        line.leechers = TextBefore(leechersCell, "<");

    SkipPast(work, "<tr>");
    return true;
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine02.zembrax.test",
                         SITE "browse.php?search=#%szukany_wyraz%#&incldead=0&scene=0&polish=0",
                         SITE, SITE, SITE, ZEMBRAX_AUTHOR_2, "1.0", ZEMBRAX_ABOUT_B)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region = TextAfter(PageView(page, pageLength), "<h2>", 5);
    // The walk reads one row fewer than the count split gives pieces, and at least one.
    const std::size_t rounds =
        std::max<std::size_t>(CountRows(region, "href=\"details.php?id"), 2) - 1;
    std::string_view cursor = region;
    SkipPast(cursor, "<tr>");
    SkipPast(cursor, "<tr>");
    WalkCountedRows(cursor, rounds, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
