// engine06: a music blog; every search hit is a post. Sizes are written in megabytes, mostly
// without a unit; the category is always "mp3".
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine06.zembrax.test/"
constexpr std::string_view kName = "engine06.zembrax.test";
constexpr std::string_view kSite = SITE;

// The post date stands on a line of its own: line breaks and vertical tabs go, then the break
// before the date and the one after it.
std::string postDate(std::string_view text)
{
    std::string date = ReplaceAll(ReplaceAll(text, "\r", ""), "\v", "");
    if (!date.empty())
        date.erase(0, 1);
    if (date.size() >= 2)
        date.erase(date.size() - 2, 1);
    return date;
}

std::string count(std::string_view text)
{
    return std::string(text == "n/a" ? std::string_view("-") : text);
}

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = row;
    line.category = "mp3";
    line.detailsUrl = TextBetween(work, "<a href=\"", "\" rel=\"");
    SkipPast(work, "title=\"Permanent link to ");
    line.name = TextBefore(work, "\">");
    line.added = postDate(TextBetween(work, "<p class=\"postmeta\">", "&#183; Filed under "));
    SkipPast(work, "Seeds:");
    line.seeders = count(TextBetween(work, "\">", "</span>"));
    SkipPast(work, "Peers:");
    line.leechers = count(TextBetween(work, "\">", "</span>"));
    SkipPast(work, "Size:");
    line.size = TextBetween(work, "\">", "</span>");
    if (!Contains(line.size, "B"))
        line.size += " Mb";
    line.torrentUrl = Concat({kSite, TextBetween(work, "<a href=\"", "\">Torrent</a>")});
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine06.zembrax.test", SITE "index.php?s=#%szukany_wyraz%#", SITE, "",
                         "", ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength), "<h2>Search Results</h2>");
    if (Contains(region, "Not Found"))
        return out.storeEmptyLine();
    ParseRowPieces(region, {"<div class=\"post\">"}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
