// engine10: a members' site whose torrent list sits between two comments; the list shows
// neither category nor date. Maintenance and login pages give no rows.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine10.zembrax.test/"
constexpr std::string_view kName = "engine10.zembrax.test";
constexpr std::string_view kSite = SITE;

void cutRow(std::string_view row, ResultLine &line)
{
    std::string_view work = TextAfter(row, "_pad\"><a href=\"/");
    line.detailsUrl = Concat({kSite, TextBefore(work, "\">")});
    line.name = TextBetween(work, "\">", "</a>");
    line.torrentUrl = Concat(
        {kSite, "files/download/",
         TextBetween(work, "<a href=\"/files/download/", "\"><img src=\"/images/dhttp.gif\"")});
    SkipPast(work, "align=\"right\">");
    line.size = TextBefore(work, "</td>");
    SkipPast(work, "<font class=\"green\">");
    line.seeders = TextBefore(work, "</font>");
    SkipPast(work, "</font>");
    SkipPast(work, "<font class=\"red\">");
    line.leechers = TextBefore(work, "</font>");
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS(
    "engine10.zembrax.test",
    SITE
    "files/"
    "?category=0&subcategory=All&quality=All&seeded=0&external=2&query=#%szukany_wyraz%#&uid=0",
    SITE, SITE "account_handler.php", SITE "register.php", ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view text = PageView(page, pageLength);
    if (Contains(text, "Maintenance") || Contains(text, "User log in"))
        return out.storeEmptyLine();
    const std::string_view region =
        CutRegion(text, "<!-- start torrent list -->", "<!-- end torrent list -->");
    ParseRowPieces(region, {"</tr><tr>"}, out, cutRow);
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
