// engine05: a results table whose rows each begin with the one plain "<td>" of the row. The
// site marks the phrase in names with spans, which are taken out again. The text after the last
// "<td>" is the page's footer, not a row.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine05.zembrax.test/"
constexpr std::string_view kName = "engine05.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kRightCell = "<td align=\"right\">";

std::string withoutMarks(std::string_view text)
{
    return ReplaceAll(ReplaceAll(text, "<span class=\"n\">", ""), "</span>", "");
}

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = row;
    line.added = TextBetween(work, "\">", "</font>");
    SkipPast(work, "<a href=\"/");
    line.torrentUrl = Concat({kSite, TextBefore(work, "\" rel=\"")});
    SkipPast(work, "<a href=\"/");
    line.detailsUrl = Concat({kSite, TextBefore(work, "\" onmouseover=\"")});
    line.category = TextBetween(work, "Category: ", "', ");
    SkipPast(work, "\"hideddrivetip()\">");
    line.name = withoutMarks(TextBefore(work, "</a>"));
    SkipPast(work, kRightCell);
    line.size = withoutMarks(TextBefore(work, "</td>"));
    SkipPast(work, kRightCell);
    line.seeders = TextBetween(work, "\">", "</span>");
    SkipPast(work, kRightCell);
    line.leechers = TextBetween(work, "\">", "</span>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine05.zembrax.test",
                         SITE "search-all-torrents/?qa=#%szukany_wyraz%#&active=active", SITE, "",
                         "", ZEMBRAX_AUTHOR_1, "1.3", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view text = PageView(page, pageLength);
    if (Contains(text, "maintainance") || Contains(text, "<b>0</b> results found"))
        return out.storeEmptyLine();
    const std::string_view region = CutRegion(text, "</tr></thead><tbody>");
    ParseRowPieces(region, {"<td>", PiecesRead::AllButLast, kLargePieceCapacity}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
