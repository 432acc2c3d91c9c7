// engine08: a Polish site's result table, one "<tr>" per hit after the header. The list has no
// .torrent links, so Description takes the download link from the details page.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine08.zembrax.test/"
constexpr std::string_view kName = "engine08.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kCellEnd = "</td>";

// Cells are found by position: name, category, size, seeders, leechers, one unread cell, then the
// date. A skip added or lost shifts every field after it.
void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = TextAfter(row, "\"nazwa\">");
    line.detailsUrl = Concat({kSite, TextBetween(work, "<a href=\"", "\">")});
    // The view still starts at the link, so the first match is the end of its opening tag, and the
    // name follows.
    line.name = TextBetween(work, "\">", "</a>");
    SkipPast(work, kCellEnd);
    line.category = TextBetween(work, "<td>", kCellEnd);
    SkipPast(work, kCellEnd);
    line.size = TextBetween(work, "<td>", kCellEnd);
    SkipPast(work, kCellEnd);
    line.seeders = TextBetween(work, "\">", "</FONT>");
    SkipPast(work, kCellEnd);
    line.leechers = TextBetween(work, "\">", "</FONT>");
    SkipPast(work, kCellEnd);
    // Passes the unread cell; the skip before it leaves the leechers.
    SkipPast(work, kCellEnd);
    line.added = TextBetween(work, "<td>", kCellEnd);
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine08.zembrax.test",
                         SITE "?page=wyniki&kat=all&zapytanie=#%szukany_wyraz%#", SITE, "", "",
                         ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength), "\">data dodania</a></DIV>");
    ParseRowPieces(region, {"<tr>", PiecesRead::FromSecond}, out, cutRow);
}

ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    const std::string_view text = PageView(page, pageLength);
    // Stops after ".php" so that what follows is the query alone: ?id=5&amp;k=1 becomes ?id=5&k=1
    // and is put behind the site's address and the script's name.
    const std::string_view start = "<p><strong>&raquo;</strong> <a href=\"/pobierz.php";
    if (!Contains(text, start))
        return;
    const std::string query =
        ReplaceAllIgnoreCase(TextBefore(TextAfter(text, start), "\">"), "&amp;", "&");
    // With no link, or one without a query, the buffer is left as the host passed it.
    if (!query.empty())
        WriteDetailsAddress(buffer, Concat({kSite, "pobierz.php", query}));
}
