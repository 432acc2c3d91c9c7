// engine13's site: a Polish members' music tracker in Windows-1250, so every torrent is filed as
// "Muzyka". Its browse table has no download column; counts above zero link to the peer lists,
// and the details page downloads through a button.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

class Engine13Site final : public QuerySearchSite
{
public:
    Engine13Site() : QuerySearchSite("engine13.zembrax.test", "/browse.php", "search") {}
    // The Polish texts below hold letters outside ASCII, such as "ó" and "ś", so this name must
    // agree with the bytes that are sent.
    std::string charset() const override { return "windows-1250"; }

    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        return idParameter(target, "/details.php", "id");
    }
    // The id follows the script's name as part of the path: "/download.php/12/name.torrent" gives
    // 12. Details, by contrast, take it from a query parameter.
    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return idAfter(target.path, "/download.php/");
    }

    // The member is logged in here: the page greets them with their profile and the way out.
    std::string homePage() const override
    {
        // The page is fixed text and the method gets no request, so the greeting and the logout
        // link do not depend on what a client sent.
        return pageStartWithBase(*this, "Start") +
               "<p>Witaj, <b>melomanka</b>! <a href=\"userdetails.php?id=7\">Mój profil</a> | <a "
               "href=\"logout.php\">Wyloguj</a></p>\n<h2>Nowości</h2>\n</body></html>\n";
    }

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageStartWithBase(*this, "Przeglądaj") +
                           "<table class=\"main\"><tr><td class=\"embedded\"><a "
                           "href=\"/\">Start</a> | <a href=\"browse.php\">"
                           "Muzyka</a></td></tr></table>\n";
        // An empty result returns here with its own heading and no results table; only the small
        // menu table above has been written by then.
        if (entries.empty())
            return page + "<h2>Nic nie znaleziono!</h2>\n<p>Szukano: " + htmlEscape(phrase) +
                   "</p>\n</body></html>\n";
        page += "<h2>Szukano: " + htmlEscape(phrase) +
                "</h2>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\">\n<tr>\n";
        // These eight headings and the "Uploader" one added after the loop make nine columns. Each
        // entry below must write nine cells in the same order.
        for (const char *title : {"Typ", "Nazwa", "Kom.", "Dodano", "Rozmiar", "Pobrano", "S", "L"})
            page += std::string("<td class=\"colhead\" align=\"center\">") + title + "</td>\n";
        page += "<td class=\"colhead\" align=\"center\"><a href=\"browse.php?sort=9\"><font "
                "color=white>Uploader</font></a></td>\n</tr>\n";
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            // A missing count becomes 0 here, so the page cannot show the difference between
            // unknown and none, and neither case gets a link.
            const int seeders = entry->seeders.value_or(0);
            const int leechers = entry->leechers.value_or(0);
            // The category cell is the same for each row, and the entry's own category is not
            // consulted. The comment count is fixed at 0. The "razy" figure comes from the id and
            // stays the same between requests: id 95 shows 95 % 40 = 15.
            page += "<tr>\n<td align=center style=\"padding: 0px\"><a "
                    "href=\"browse.php?cat=3\"><img border=\"0\" "
                    "src=\"pic/muzyka.gif\" alt=\"Muzyka\" /></a></td>\n<td align=left><a "
                    "href=\"details.php?id=" +
                    id + "\"><b>" + htmlEscape(entry->name) +
                    "</b></a></td>\n<td align=\"center\"><a href=\"details.php?id=" + id +
                    "&amp;page=0#startcomments\">0</a></td>\n<td align=\"center\"><nobr>" +
                    entry->added + "</nobr></td>\n<td align=center>" + entry->sizeText +
                    "</td>\n<td align=center>" + std::to_string(entry->id % 40) + "<br>razy</td>\n";
            // With 3 seeders the cell is a bold link containing 3; with 0 it is a plain span and
            // no link. A reader of the page must cope with both shapes to get the number.
            page += seeders > 0
                        ? "<td align=right><b><a href=details.php?id=" + id +
                              "&amp;toseeders=1><font color=#000000>" + std::to_string(seeders) +
                              "</font></a></b></td>\n"
                        : std::string("<td align=right><span class=\"red\">0</span></td>\n");
            // Follows the same rule as the seeders, but here the bold tag is inside the link, and
            // a zero stands in the cell without a span.
            page += leechers > 0
                        ? "<td align=right><a href=details.php?id=" + id + "&amp;todlers=1><b>" +
                              std::to_string(leechers) + "</b></a></td>\n"
                        : std::string("<td align=right>0</td>\n");
            // The uploader cell is constant, as it takes nothing from the entry. It also closes
            // the row opened at the top of the loop body.
            page +=
                "<td align=center><a href=userdetails.php?id=2><b>dj_wojtek</b></a></td>\n</tr>\n";
        }
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // The download address stands in the button's script and not in an href, so a search for
        // links does not find it. It is written in single quotes because the onclick attribute
        // already uses double ones, and it has the form torrentId reads.
        return pageStartWithBase(*this, entry.name) + "<h1>" + htmlEscape(entry.name) +
               "</h1>\n<p><input type=\"button\" class=\"btn\" value=\"Pobierz\" "
               "onclick=\"window.location.href="
               "'http://engine13.zembrax.test/download.php/" +
               std::to_string(entry.id) + "/" + torrentFileName(entry) +
               "';\"></p>\n<p>Rozmiar: " + entry.sizeText + "</p>\n</body></html>\n";
    }
};

} // namespace

// Builds the site for callers that see only the Site interface; they own the object.
std::unique_ptr<Site> makeEngine13Site()
{
    return std::make_unique<Engine13Site>();
}

} // namespace zembrax::standin
