// engine31: a German film list, a row per "<tr class='" piece. The list shows no size and no
// category, and no .torrent links: Description takes the download link from the details page.
// Seeders and leechers share one cell as "seeders/leechers".
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine31.zembrax.test/"
constexpr std::string_view kName = "engine31.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kOnClick = "' onClick='";

void cutRow(std::string_view row, ResultLine &line)
{
    line.detailsUrl = Concat({kSite, "torrent/", TextBetween(row, "<a href='", kOnClick)});
    std::string_view work = TextAfter(row, kOnClick);
    line.name = TextBetween(work, "'>", "</a><br>");
    SkipPast(work, "</b>Eintrag vom: ");
    line.added = TextBefore(work, "</font> </td>");
    SkipPast(work, "</td> ");
    line.seeders = TextBetween(work, "<b>", "/");
    line.leechers = TextBetween(work, "/", " </td>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine31.zembrax.test",
                         SITE "torrent/list.php?Active=Moviez&Search=#%szukany_wyraz%#", SITE, "",
                         "", ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength), "<tr class=top height=15> ");
    ParseRowPieces(region, {"<tr class='"}, out, cutRow);
}

ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    const std::string_view text = PageView(page, pageLength);
    const std::string_view start = "<a href=\"./";
    const std::string_view link = TextBetween(text, start, "\">");
    if (Contains(text, start) && !link.empty())
        WriteDetailsAddress(buffer, Concat({kSite, "torrent/", link}));
}
