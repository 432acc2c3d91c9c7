// engine27: a film site's list, a row per "<div class="alltorrents">" block; every hit is a film,
// so the category is the fixed "divx". The site has no details pages: every row's page is the
// site's home page.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine27.zembrax.test/"
constexpr std::string_view kName = "engine27.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kLinkEnd = ".torrent\">";
constexpr std::string_view kValue = "<span>";
constexpr std::string_view kValueEnd = "</span>";

void cutRow(std::string_view row, ResultLine &line)
{
    line.category = "divx";
    line.detailsUrl = kSite;
    std::string_view work = TextAfter(row, "</td>");
    line.torrentUrl = Concat({kSite, TextBetween(work, "<a href=\"", kLinkEnd), ".torrent"});
    line.name = TextBetween(work, kLinkEnd, "</a></span>");
    SkipPast(work, "<td class=\"size\">");
    line.size = TextBetween(work, "[size: <span>", "</span>]");
    SkipPast(work, "<td class=\"date\">");
    line.added = TextBetween(work, "[Added: <span>", "</span>]");
    SkipPast(work, "\"seeders\">");
    line.seeders = TextBetween(work, kValue, kValueEnd);
    SkipPast(work, "\"leechers\">");
    line.leechers = TextBetween(work, kValue, kValueEnd);
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine27.zembrax.test", SITE "search.php?search=#%szukany_wyraz%#", SITE,
                         "", "", ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view text = PageView(page, pageLength);
    if (Contains(text, "Sorry, no torrents"))
        return out.storeEmptyLine();
    const std::string_view region = CutRegion(text, "<!-- CPXInteractive end -->");
    ParseRowPieces(region, {"<div class=\"alltorrents\">"}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
