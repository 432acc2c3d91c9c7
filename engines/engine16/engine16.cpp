// engine16: a tag-search table whose rows open with a script call naming the torrent; the site
// has no per-torrent page to link, so every row points at the site itself.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine16.zembrax.test/"
constexpr std::string_view kName = "engine16.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kNextCell = "</td><td class=\"row3\">";
constexpr std::string_view kNameCell = "</td><td class=\"row3\" id=name";

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = TextAfter(row, "servOC(");
    line.torrentUrl = Concat({kSite, "download/", TextBetween(work, "/torrent_details/", "',")});
    line.category = TextBetween(work, "class=\"row3\">", kNextCell);
    SkipPast(work, kNextCell);
    line.added = TextBefore(work, kNameCell);
    SkipPast(work, kNameCell);
    line.name = TextBetween(work, ">", kNextCell);
    for (std::string *field : {&line.size, &line.seeders}) {
        SkipPast(work, kNextCell);
        *field = TextBefore(work, kNextCell);
    }
    SkipPast(work, kNextCell);
    line.leechers = TextBefore(work, "</td></tr>");
    line.detailsUrl = kSite;
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine16.zembrax.test", SITE "torrents.php?ihq=%22#%szukany_wyraz%#%22",
                         SITE, "", "", ZEMBRAX_AUTHOR_1, "1.1", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region = TextAfter(PageView(page, pageLength), "Torrent tag | name");
    ParseRowPieces(region, {"<tr>"}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
