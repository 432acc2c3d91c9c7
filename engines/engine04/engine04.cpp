// engine04: one table of rows between the page title and the footer. The site turns searches
// away when it is busy; that page is reported to the user through Message. The list has no
// .torrent links, so Description takes the download link from the details page.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine04.zembrax.test/"
#define NAME "engine04.zembrax.test"
constexpr std::string_view kName = NAME;
constexpr std::string_view kSite = SITE;

constexpr std::string_view kBusy = "Search is too busy";
constexpr char kBusyMessage[] = NAME " : Search is too busy right now, please try again later.";

void cutRow(std::string_view row, ResultLine &line)
{
    line.category = TextBetween(row, "\">", "</a></td>");
    std::string_view work = TextFrom(row, "<img src=");
    line.detailsUrl = Concat({kSite, TextBetween(work, "<a href=\"", "\">")});
    line.name = TextBetween(work, "\">", "</a></td><td align");
    // The cut stops before the "B" of the unit, so "MB" comes out as "Mb".
    line.size = Concat({TextBetween(work, "<td align=\"right\">", "B</td><td align"), "b"});
    SkipPast(work, "B</td><td align=\"right\">");
    line.seeders = TextBetween(work, "\">", "</span>");
    SkipPast(work, "\"right\">");
    line.leechers = TextBetween(work, "\">", "</span>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS(NAME, SITE "search/?search=#%szukany_wyraz%#", SITE, "", "",
                         ZEMBRAX_AUTHOR_1, "1.3", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view text = PageView(page, pageLength);
    if (Contains(text, kBusy))
        return out.storeEmptyLine();
    const std::string_view region = CutRegion(
        text, "</h1><table class=\"maintable\" width=\"100%\" cellpadding=\"0\" cellspacing=\"0\">",
        "<div id=\"footer\">");
    // Rows of the "d" class are rows like the others.
    const std::string rows = ReplaceAllIgnoreCase(region, "<tr class=\"d\">", "<tr>");
    ParseRowPieces(rows, {"<tr><td>"}, out, cutRow);
}

// The host shows this text in a message box captioned with the engine's name after Parse.
ZEMBRAX_EXPORT const char *Message(const char *page, size_t pageLength)
{
    return Contains(PageView(page, pageLength), kBusy) ? kBusyMessage : "";
}

ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    const std::string_view text = PageView(page, pageLength);
    const std::string_view start = "<h2><a href=\"";
    const std::string_view link = TextBetween(text, start, "\" title=\"Download ");
    if (Contains(text, start) && !link.empty())
        WriteDetailsAddress(buffer, Concat({kSite, link}));
}
