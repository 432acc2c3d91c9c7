// engine26's site: a release list whose cells are named by their class, with absolute links and
// no category. The download icon shares the name's cell: the name's cut ends at the row's first
// "</a></td>".
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Renders hits as a five-column release list, with full addresses built from the host for both the
// download icon and the name. The search path is the root itself, so a search differs from the
// front page by its "keywords" field and not by its path. detailsPage uses a link from the root
// instead of a full address.
class Engine26Site final : public QuerySearchSite
{
public:
    Engine26Site() : QuerySearchSite("engine26.zembrax.test", "/", "keywords") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        // Ends in a slash because torrentPath and "details/" are appended without one.
        const std::string site = "http://" + host() + "/";
        std::string page =
            pageHead(*this, "Releases: " + std::string(phrase)) +
            "<body>\n<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" "
            "class=\"table_releases\">\n"
            "<tr><th>Dodano</th><th>Nazwa</th><th>Rozmiar</th><th>Seedy</th><th>Leechy</th></tr>\n";
        bool odd = true;
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            // A space and the name's link follow the icon's closing tag, so the first "</a></td>"
            // of the row comes after the name. Putting the icon last in the cell would break that.
            // "return false" keeps a browser from following the link once the script has run.
            page += std::string("<tr class=\"") + (odd ? "odd" : "even") +
                    "\"><td class=\"cell_added\">" + entry->added +
                    "</td><td class=\"cell_name\"><a href=\"" + site + torrentPath(*entry) +
                    "\" title=\"Pobierz\"><img src=\"/img/dl.png\" alt=\"\"></a> "
                    "<a class=\"name\" href=\"" +
                    site + "details/" + id + "\" onclick=\"showDetails(" + id +
                    "); return false;\">" + htmlEscape(entry->name) +
                    "</a></td><td class=\"cell_size\">" + entry->sizeText +
                    "</td><td class=\"cell_uploaders\">" + countText(entry->seeders) +
                    "</td><td class=\"cell_downloaders\">" + countText(entry->leechers) +
                    "</td></tr>\n";
            // Flipped once per entry, so three hits get the classes odd, even, odd.
            odd = !odd;
        }
        if (entries.empty())
            page += "<tr><td colspan=\"5\">Brak wydań.</td></tr>\n";
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageHead(*this, entry.name) + "<body><h2>" + htmlEscape(entry.name) + "</h2>\n<p>" +
               entry.sizeText + "</p>\n<p><a href=\"/" + torrentPath(entry) +
               "\">Pobierz</a></p></body></html>\n";
    }
};

} // namespace

std::unique_ptr<Site> makeEngine26Site()
{
    return std::make_unique<Engine26Site>();
}

} // namespace zembrax::standin
