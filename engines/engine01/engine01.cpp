// engine01: a members' tracker. Its browse table is read by a counted walk, cell by cell; the
// list has no .torrent links, so Description takes the download link from the details page.
#include "engineinfo.h"
#include "toolkit.h"

#include <algorithm>

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine01.zembrax.test/"
constexpr std::string_view kName = "engine01.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kCellEnd = "</td>";

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// One row, from the cursor just after its "<tr>"; false when the row is dropped.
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
    SkipPastPlusOne(work, kCellEnd);
    // Seeders are linked ("...toseeders=1><font color=#000000>12") only when there are some.
    const std::string_view seedersCell = TextUpTo(work, "</td", 1);
    line.seeders = Contains(seedersCell, "toseeders")
                       ? TextAfter(TextBefore(TextAfter(seedersCell, "toseeders", 32), "<"), ">")
                       : std::string_view("0");

    SkipPast(work, kCellEnd);
    SkipPast(work, "<td");
    std::string_view leechersCell = TextBefore(TextAfter(work, ">"), "</td");
    if (Contains(leechersCell, "todlers"))
        leechersCell = TextAfter(TextFrom(leechersCell, "todlers"), ">");
    const std::string_view leechers = TextBefore(leechersCell, "<");
    line.leechers = isBlank(leechers) ? std::string_view("0") : leechers;

    // Only a row that another one follows is kept.
    SkipPast(work, "<tr>");
    return Contains(work, "details.php?id");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine01.zembrax.test",
                         SITE "browse.php?search=#%szukany_wyraz%#&incldead=0&scene=0&polish=0",
                         SITE, SITE, SITE "signup.php", ZEMBRAX_AUTHOR_2, "1.0", ZEMBRAX_ABOUT_C)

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

ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    const std::string_view text = PageView(page, pageLength);
    const std::string_view download = "href=\"download.php/";
    if (!Contains(text, download))
        return;
    const std::string_view link = TextBefore(TextAfter(text, download, 6), "\">");
    if (!link.empty())
        WriteDetailsAddress(buffer, Concat({kSite, link}));
}
