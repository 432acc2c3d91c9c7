// engine09: a search-result table read by a counted walk: as many rounds as the page holds
// "hashtorrent" links, plus the text before the first. The round past the last row finds no
// such link and writes nothing.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine09.zembrax.test/"
constexpr std::string_view kName = "engine09.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kCellEnd = "</td>";

bool cutRow(std::string_view &work, ResultLine &line)
{
    line.category = TextBetween(work, "\">", "</a>");
    SkipPastPlusOne(work, kCellEnd);
    line.detailsUrl = Concat({kSite, TextBetween(work, "<a href=\"", "\" class")});
    line.name = TextBetween(work, "\">", "</a>");
    SkipPastPlusOne(work, kCellEnd);
    SkipPastPlusOne(work, kCellEnd);
    line.torrentUrl = TextBetween(work, "<a href=\"", "\" title=");
    const bool isTorrentLink = Contains(line.torrentUrl, "hashtorren");
    SkipPastPlusOne(work, kCellEnd);
    line.size = TextBefore(work, kCellEnd);
    SkipPastPlusOne(work, kCellEnd);
    line.seeders = TextBefore(work, kCellEnd);
    SkipPastPlusOne(work, kCellEnd);
    line.leechers = TextBefore(work, kCellEnd);
    SkipPast(work, "<tr");
    return isTorrentLink;
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine09.zembrax.test", SITE "search.php?q=#%szukany_wyraz%#", SITE, "",
                         "", ZEMBRAX_AUTHOR_2, "1.0", ZEMBRAX_ABOUT_B)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength), "<table id=\"searchResult\"");
    const std::size_t rounds = CountRows(region, "hashtorrent");
    WalkCountedRows(TextAfter(region, "<tr>"), rounds, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
