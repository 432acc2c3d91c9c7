// engine25's site: a Polish members' tracker in Windows-1250 whose every hit is a small table;
// date and size are each followed by a space before their line break. No category is shown.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

class Engine25Site final : public QuerySearchSite
{
public:
    Engine25Site() : QuerySearchSite("engine25.zembrax.test", "/torrents.php", "search") {}

    // Logged in, in capitals, as this site writes its menu.
    std::string homePage() const override
    {
        return pageStartWithBase(*this, "Home") +
               "<div class=\"menu\">WELCOME BACK, SEEDER42 | <a href=\"logout.php\">LOG "
               "OUT</a></div>\n</body></html>\n";
    }

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            pageHead(*this, "Szukaj: " + std::string(phrase)) +
            "<body>\n<div id=\"lista\">\n<!-- Column Headers  -->\n<div class=\"naglowek\">Wyniki "
            "wyszukiwania: " +
            htmlEscape(phrase) + "</div>\n";
        for (const CatalogueEntry *entry : entries) {
            page += "<br><table border=\"0\" width=\"100%\" class=\"torrent\"><tr><td><a "
                    "href=\"details/" +
                    std::to_string(entry->id) + "\"><b><h3 class=\"nazwa\">" +
                    htmlEscape(entry->name) + "</h3></b></a><br>Dodany: " + entry->added +
                    " <br>Rozmiar: " + entry->sizeText + " <br>Seeds:  <b>" +
                    countText(entry->seeders) + "</b> Peers: <b>" + countText(entry->leechers) +
                    "</b><br><a href=\"" + torrentPath(*entry) +
                    "\"><b>Pobierz</b></a></td></tr></table>\n";
        }
        if (entries.empty())
            page += "<p>Nie znaleziono torrentów.</p>\n";
        return page + "</div>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageHead(*this, entry.name) + "<body><h3>" + htmlEscape(entry.name) +
               "</h3>\n<p>Rozmiar: " + entry.sizeText + "</p>\n<p><a href=\"/" +
               torrentPath(entry) + "\">Pobierz</a></p></body></html>\n";
    }

    std::string charset() const override { return "windows-1250"; }
};

} // namespace

std::unique_ptr<Site> makeEngine25Site()
{
    return std::make_unique<Engine25Site>();
}

} // namespace zembrax::standin
