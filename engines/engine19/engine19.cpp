// engine19: a table whose rows are split at their category link, read into a large piece
// array. The list shows no dates and no .torrent links; Description takes the download link
// from the details page.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

// The work is split over two pages: Parse fills the result lines from the list through cutRow, and
// Description later builds the download address from a details page. Neither keeps state for the
// other. cutRow reads from left to right through a shrinking view, so its reads and skips must
// follow the column order.
#define SITE "http://engine19.zembrax.test/"
constexpr std::string_view kName = "engine19.zembrax.test";
constexpr std::string_view kSite = SITE;

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = row;
    // The piece opens inside the category link's address, so the first "> ends that address:
    // 4/">Movies</a> gives "Movies".
    line.category = TextBetween(work, "\">", "</a>");
    SkipPast(work, "</a>");
    line.detailsUrl = Concat({kSite, TextBetween(work, "<a href=\"", "\">")});
    line.name = TextBetween(work, "\">&nbsp;", "</a>");
    SkipPast(work, "\"right\">");
    line.size = TextBefore(work, "</td>");
    SkipPast(work, "\"right\">");
    line.seeders = TextBetween(work, "\">", "</div>");
    SkipPast(work, "</div>");
    // Stops inside the opening tag of the leechers div, so the next "> is the end of that tag:
    // "red">3</div> gives "3".
    SkipPast(work, "<div class=");
    line.leechers = TextBetween(work, "\">", "</div>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine19.zembrax.test", SITE "search/?search=#%szukany_wyraz%#", SITE, "",
                         "", ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength), "<table class=\"maintable\" width=\"100%\" "
                                              "cellpadding=\"0\" cellspacing=\"0\" border=\"0\">");
    if (Contains(region, "No torrents found"))
        return out.storeEmptyLine();
    ParseRowPieces(region, {"<a href=\"/c/", PiecesRead::All, kLargePieceCapacity}, out, cutRow);
}

ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    const std::string_view text = PageView(page, pageLength);
    const std::string_view start = "Download:</td><td class=";
    if (!Contains(text, start))
        return;
    // The search starts behind the download label, so links higher up the page are not taken. The
    // extension serves as the end mark and is cut off, hence it is added again below: "dl/9"
    // becomes "dl/9.torrent" after the site. Without the empty check, a bare ".torrent" address
    // would be written.
    const std::string_view link = TextBetween(TextAfter(text, start), "<a href=\"", ".torrent\">");
    if (!link.empty())
        WriteDetailsAddress(buffer, Concat({kSite, link, ".torrent"}));
}
