// engine15: a music tracker's table, one "<tr align=" per row after the header; every hit is
// "mp3". A search without hits says "Nothing Found".
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine15.zembrax.test/"
constexpr std::string_view kName = "engine15.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kLink = "<a href=\"";
constexpr std::string_view kCellEnd = "</td>";

void cutRow(std::string_view row, ResultLine &line)
{
    line.category = "mp3";
    // From the "details" of the first "<a href=\"details".
    line.detailsUrl =
        Concat({kSite, TextBefore(TextAfter(row, "<a href=\"details", kLink.size()), "\"><b>")});
    line.name = TextBetween(row, "\"><b>", "</b></a>");
    std::string_view work = TextAfter(row, "</b></a>");
    line.torrentUrl = Concat({kSite, TextBetween(work, kLink, ".torrent\">"), ".torrent"});
    SkipPast(work, kLink);
    SkipPast(work, kLink);
    SkipPast(work, kLink);
    SkipPast(work, kCellEnd);
    line.added = TextBetween(work, "<td>", kCellEnd);
    SkipPast(work, kCellEnd);
    line.size = TextBetween(work, "<td>", kCellEnd);
    SkipPast(work, kCellEnd);
    SkipPast(work, kCellEnd);
    line.seeders = TextBetween(work, "\">", "</a>");
    SkipPast(work, kCellEnd);
    line.leechers = TextBetween(work, "\">", "</a>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine15.zembrax.test", SITE "index.php?search=#%szukany_wyraz%#&cat=0",
                         SITE, "", "", ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view text = PageView(page, pageLength);
    if (Contains(text, "Nothing Found"))
        return out.storeEmptyLine();
    const std::string_view region =
        CutRegion(text, "<img src=\"pic/icons/user.png\"><BR>Seeder</a></th>");
    ParseRowPieces(region, {"<tr align=\"", PiecesRead::FromSecond}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
