// engine24: a long result table, a row per "<tr bgcolor="#c7c5cf">" piece, up to 1000 of them.
// A page without the table is the site's page for a search without hits. The rows show no
// category: the field is cut with the leechers' markers and carries the same text.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine24.zembrax.test/"
constexpr std::string_view kName = "engine24.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kRegionStart =
    "<td width=\"50\" bgcolor=\"#000000\" align=\"center\">Added</td>";
constexpr std::string_view kRel = "\" rel=\"";
constexpr std::string_view kHref = "\" href=\"";
constexpr std::string_view kCountCell = "center\">";
constexpr std::string_view kFontEnd = "</font>";

void cutRow(std::string_view row, ResultLine &line)
{
    line.added = TextBetween(row, "<font color=\"#FFFFFF\">", kFontEnd);
    std::string_view work = TextAfter(row, kFontEnd);
    line.torrentUrl = Concat({kSite, TextBetween(work, "<a title=\"DOWNLOAD\" href=\"", kRel)});
    SkipPast(work, kRel);
    line.name = TextBefore(work, kHref);
    SkipPast(work, kHref);
    line.detailsUrl = Concat({kSite, TextBefore(work, "\"")});
    SkipPast(work, "nowrap>");
    line.size = TextBetween(work, "\">", kFontEnd);
    SkipPast(work, kCountCell);
    SkipPast(work, kCountCell);
    line.seeders = TextBetween(work, "\">", kFontEnd);
    SkipPast(work, kCountCell);
    line.leechers = TextBetween(work, "\">", kFontEnd);
    line.category = line.leechers;
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine24.zembrax.test", SITE "searc.php?q=#%szukany_wyraz%#", SITE, "",
                         "", ZEMBRAX_AUTHOR_1, "1.1", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view text = PageView(page, pageLength);
    if (!Contains(text, kRegionStart))
        return out.storeEmptyLine();
    ParseRowPieces(CutRegion(text, kRegionStart),
                   {"<tr bgcolor=\"#c7c5cf\">", PiecesRead::All, kLargePieceCapacity}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
