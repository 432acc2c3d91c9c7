// engine13: a Polish members' music tracker; every hit is "Muzyka". Counts that are zero come
// without their link. The list has no .torrent links, so Description takes the download
// address from the details page's button.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

// Parse cuts the page at the end of the table header and has cutRow turn each row piece into a
// result line. cutRow moves one view forward cell by cell, and the number of skips stands for the
// columns passed over, so a changed column means a changed count. Description works on a different
// page and shares only the toolkit calls with Parse.
#define SITE "http://engine13.zembrax.test/"
constexpr std::string_view kName = "engine13.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kCellEnd = "</td>";
constexpr std::string_view kSeedersFont = "<font color=#000000>";
constexpr std::string_view kLeechersLink = "<a href=details.php?";

void cutRow(std::string_view row, ResultLine &line)
{
    line.category = "Muzyka";
    std::string_view work = TextAfter(row, kCellEnd);
    line.detailsUrl = Concat({kSite, TextBetween(work, "<a href=\"", "\"><b>")});
    line.name = TextBetween(work, "\"><b>", "</b></a>");
    // Two centred cells lie between the name and the date. The quotes matter: the size cell
    // further on writes the same attribute without them.
    SkipPast(work, "<td align=\"center\">");
    SkipPast(work, "<td align=\"center\">");
    line.added = TextBetween(work, "<nobr>", "</nobr>");
    SkipPast(work, "</nobr>");
    SkipPast(work, kCellEnd);
    line.size = TextBetween(work, "<td align=center>", kCellEnd);
    SkipPast(work, kCellEnd);
    SkipPast(work, kCellEnd);
    line.seeders = Contains(work, kSeedersFont) ? TextBetween(work, kSeedersFont, "</font>") : "0";
    SkipPast(work, kCellEnd);
    // This searches all that is left of the row, so the seeders cell has to be skipped first. The
    // answer is kept because the skip below removes the very text it looks for. With a link,
    // id=7>3</b> remains and gives "3".
    const bool linked = Contains(work, kLeechersLink);
    if (linked)
        SkipPast(work, kLeechersLink);
    line.leechers = linked ? TextBetween(work, ">", "</b>") : std::string_view("0");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine13.zembrax.test",
                         SITE "browse.php?search=#%szukany_wyraz%#&cat=0&incldead=1", SITE,
                         SITE "login.php", SITE "signup.php", ZEMBRAX_AUTHOR_1, "1.0",
                         ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength), "Uploader</font></a></td>");
    ParseRowPieces(region, {"<tr>"}, out, cutRow);
}

ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    const std::string_view text = PageView(page, pageLength);
    const std::string_view start = "window.location.href='";
    const std::string_view address = TextBetween(text, start, "';\">");
    // The address goes out as the button holds it, without kSite in front. If it is absent or
    // empty, buffer is not written.
    if (Contains(text, start) && !address.empty())
        WriteDetailsAddress(buffer, address);
}
