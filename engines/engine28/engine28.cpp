// engine28: a Polish tracker for members whose hits are anchored blocks, one per "<a name=""
// piece after the text before the first. A page without its results box is the site's page for
// a search without hits. The list shows no category. The site writes Windows-1250 and the page
// arrives as sent, so the count markers hold the Windows-1250 byte of their "ó" (0xF3), written
// as an escape so that no editor can turn it into UTF-8.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine28.zembrax.test/"
constexpr std::string_view kName = "engine28.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kBreak = "<br>";
constexpr std::string_view kCount = "'>";
constexpr std::string_view kCountEnd = "</span>";
constexpr std::string_view kLinkEnd = ".torrent\">";
constexpr std::string_view kSeeds = "Seed\xf3w: ";
constexpr std::string_view kLeechers = "Leecher\xf3w: ";

void cutRow(std::string_view row, ResultLine &line)
{
    line.detailsUrl = Concat({kSite, TextBetween(row, "' href='", "'><b>")});
    line.name = TextBetween(row, "<b>", "</b>");
    std::string_view work = TextAfter(row, "Dodano: ");
    line.added = TextBefore(work, kBreak);
    work = TextAfter(row, "Rozmiar: ");
    line.size = TextBefore(work, kBreak);
    SkipPast(work, kSeeds);
    line.seeders = TextBetween(work, kCount, kCountEnd);
    SkipPast(work, kLeechers);
    line.leechers = TextBetween(work, kCount, kCountEnd);
    SkipPast(work, "<a href=\"");
    line.torrentUrl = Concat({kSite, TextBefore(work, kLinkEnd), ".torrent"});
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine28.zembrax.test",
                         SITE "index.php?page=torrenty&kat=all&szukaj=#%szukany_wyraz%#", SITE,
                         SITE "index.php?page=login", SITE "index.php?page=signup",
                         ZEMBRAX_AUTHOR_1, "1.2", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength),
                  "<td align='center' valign='top' style='padding:10px;' width='100%'>");
    if (!Contains(region, "<div id='torrenty'>"))
        return out.storeEmptyLine();
    ParseRowPieces(region, {"<a name=\"", PiecesRead::FromSecond}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
