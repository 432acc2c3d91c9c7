// engine25: a Polish tracker for members; every hit is a small table of its own, a row per
// "<br><table border=" piece. Date and size are followed by one character before their "<br>".
// The list shows no category.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine25.zembrax.test/"
constexpr std::string_view kName = "engine25.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kTitle = "\"><b><h3";
constexpr std::string_view kBreak = "<br>";

void cutRow(std::string_view row, ResultLine &line)
{
    line.detailsUrl = Concat({kSite, TextBetween(row, "href=\"", kTitle)});
    std::string_view work = TextAfter(row, kTitle);
    line.name = TextBetween(work, "\">", "</h3></b></a>");
    SkipPast(work, "<br>Dodany: ");
    line.added = DropLast(TextBefore(work, kBreak), 1);
    SkipPast(work, "Rozmiar: ");
    line.size = DropLast(TextBefore(work, kBreak), 1);
    SkipPast(work, "Seeds:  ");
    line.seeders = TextBetween(work, "<b>", "</b>");
    SkipPast(work, "</b>");
    line.leechers = TextBetween(work, "<b>", "</b>");
    line.torrentUrl = Concat({kSite, TextBetween(work, "href=\"", "\"><b>")});
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine25.zembrax.test",
                         SITE "torrents.php?search=#%szukany_wyraz%#&category=0", SITE,
                         SITE "login.php", SITE "account.php", ZEMBRAX_AUTHOR_1, "1.0",
                         ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength), "<!-- Column Headers  -->");
    ParseRowPieces(region, {"<br><table border="}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
