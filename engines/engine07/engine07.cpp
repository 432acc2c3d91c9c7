// engine07: a results table whose rows end in "</tr><TR>" in whatever letter case; the search
// runs on a host of its own. The text after the last row marker is the table's footer row.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine07.zembrax.test/"
constexpr std::string_view kName = "engine07.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kRowEnd = "</tr><TR>";
constexpr std::string_view kCell = "padding:3\">";

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = TextAfter(row, "\">");
    line.added = TextBetween(work, "\">", "</td>");
    line.torrentUrl = TextBetween(work, "<A HREF=\"", "\"><img title=\"");
    SkipPast(work, "\"><img title=\"");
    line.detailsUrl = Concat({kSite, TextBetween(work, "<A HREF=\"", "\" title=\"")});
    SkipPast(work, "\" title=\"");
    line.name = TextBefore(work, "\">");
    for (std::string *field : {&line.size, &line.seeders, &line.leechers}) {
        SkipPast(work, kCell);
        *field = TextBefore(work, "</TD>");
    }
    SkipPast(work, kCell);
    line.category = TextBetween(work, "\">", "</A>");
}

} // namespace

// The demo's update publishes a newer build of this plug-in under a version of its own.
#ifndef ZEMBRAX_ENGINE07_VERSION
#define ZEMBRAX_ENGINE07_VERSION "1.1"
#endif

ZEMBRAX_ENGINE_CONSTANTS(
    "engine07.zembrax.test",
    "http://search.engine07.zembrax.test/search.php?search=&_br=tr&words=#%szukany_wyraz%#", SITE,
    "", "", ZEMBRAX_AUTHOR_1, ZEMBRAX_ENGINE07_VERSION, ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength),
                  "<td bgcolor=#025C89><p style=\"color:#FFFFFF; padding:3\">Health</td>");
    const std::string rows = ReplaceAllIgnoreCase(region, kRowEnd, kRowEnd);
    ParseRowPieces(rows, {kRowEnd, PiecesRead::AllButLast}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
