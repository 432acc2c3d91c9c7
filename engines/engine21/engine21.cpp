// engine21: a tracker's torrent table, a row per "<tr>" piece. Rated torrents have a rating cell
// of their own before the size; unrated ones share that column with the comments. The list
// shows no dates.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine21.zembrax.test/"
constexpr std::string_view kName = "engine21.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kNextCell = "</td><td class=\"";
constexpr std::string_view kTitle = ".html\" title=\"";

void cutRow(std::string_view row, ResultLine &line)
{
    line.torrentUrl = Concat({kSite, TextBetween(row, "<a href=\"/", "\"><img src=")});
    std::string_view work = TextAfter(row, "<a href=\"torrents.php?cat=");
    line.category = TextBetween(work, "\">", "</a>");
    line.detailsUrl =
        Concat({kSite, "details/", TextBetween(work, "<a href=\"/details/", kTitle), ".html"});
    line.name = TextBetween(work, kTitle, ".torrent\"><b>");
    SkipPast(work, "</b></a></td><td class=\"");
    if (Contains(work, "alt=\"rating:")) {
        SkipPast(work, "nowrap>");
        SkipPast(work, "\" alt=\"rating:");
    }
    SkipPast(work, kNextCell);
    line.size = TextBefore(work, kNextCell);
    SkipPast(work, "\">");
    line.seeders = TextBetween(work, "<b>", "</b>");
    SkipPast(work, "</b></td><td class=");
    line.leechers = TextBetween(work, ">", "</td>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine21.zembrax.test",
                         SITE "torrents-search.php?search=#%szukany_wyraz%#&sort=id&d=desc&type=and"
                              "&sizel=&sizeh=&cat=0&hidedead=on&exclude=",
                         SITE, "", "", ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength), "<td class=\"alt1 n c\">Health</td></tr>");
    ParseRowPieces(region, {"<tr>"}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
