// engine37: a list table read by an open walk, row after row between "<tr" and "</tr". A row's
// cells: an icon, the name with its link, size, seeders, leechers, the number of files, and the
// download link. The list shows no category and no dates.
#include "engineinfo.h"
#include "openwalk.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine37.zembrax.test/"
constexpr std::string_view kName = "engine37.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kRowStart = "<tr";
constexpr std::string_view kRowEnd = "</tr";
constexpr std::string_view kCellEnd = "</td>";
constexpr std::string_view kLink = "a href=\"";
constexpr std::string_view kLinkEnd = "\">";

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = TextAfter(row, kCellEnd);
    const std::string_view link = TextAfter(TextAfter(work, "<td>", 5), kLink);
    line.detailsUrl = Concat({kSite, TextBefore(link, kLinkEnd)});
    line.name = TextBefore(TextAfter(link, kLinkEnd), "</a>");
    for (std::string *field : {&line.size, &line.seeders, &line.leechers}) {
        SkipPast(work, kCellEnd);
        *field = TrimBlanks(TextBefore(TextAfter(TextAfter(work, "<td", 5), kLinkEnd), "</t"));
    }
    SkipPast(work, kCellEnd);
    SkipPast(work, kCellEnd);
    line.torrentUrl = Concat({kSite, TextBefore(TextAfter(work, kLink), kLinkEnd)});
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine37.zembrax.test",
                         SITE
                         "pages/search.html?category=0x0&query=#%szukany_wyraz%#&search_keywords="
                         "&orderBy=2&orderByDir=1",
                         SITE, "", "", ZEMBRAX_AUTHOR_2, "1.0", ZEMBRAX_ABOUT_C)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    // The first row follows the header row; after it, `rest` is where the following rows lie.
    WalkCursor rest(CutRegion(PageView(page, pageLength), "class=\"list-table\""));
    rest.skipPast("</tr>", 6);
    std::string_view row = rest.textBefore(kRowEnd);
    rest.skipPast("</tr>", 6);
    rest.skipPast(kRowStart, 5);
    WalkOpenRows(out, kAllRows, [&](ResultLine &line) {
        cutRow(row, line);
        row = rest.textBefore(kRowEnd);
        if (rest.contains(kRowStart))
            rest.skipPast(kRowStart, 4);
        else
            rest.clear();
    });
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
