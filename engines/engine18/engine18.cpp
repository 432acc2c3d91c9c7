// engine18: a table whose rows are split at their category link. A search without hits says so
// in the site's own words.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine18.zembrax.test/"
constexpr std::string_view kName = "engine18.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kLink = "<a href=\"";

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = row;
    line.category = TextBetween(work, "\">", "</a>");
    SkipPast(work, "</td>");
    line.added = TextBetween(work, "<td>", "</td>");
    line.torrentUrl = Concat({kSite, TextBetween(work, kLink, "\"><img src")});
    SkipPast(work, kLink);
    SkipPast(work, kLink);
    line.detailsUrl = Concat({kSite, TextBefore(work, "\">")});
    line.name = TextBetween(work, "\">", "</a>");
    SkipPast(work, "\"right\">");
    line.size = TextBefore(work, "</td>");
    // To the ">" of the cell's "</td>": the next cell's opening tag follows.
    SkipPast(work, "</td>", 4);
    line.seeders = TextBetween(work, "\">", "</td>");
    SkipPast(work, "</td>", 4);
    line.leechers = TextBetween(work, "\">", "</td>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine18.zembrax.test", SITE "search.php?term=#%szukany_wyraz%#&cat=0",
                         SITE, "", "", ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view text = PageView(page, pageLength);
    if (Contains(text, "No torrents where found"))
        return out.storeEmptyLine();
    ParseRowPieces(CutRegion(text, "<table class=\"tor\""), {"<td><a href=\"/cat"}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
