// engine12's site: a small table of date, name with its "dl" link, size and counts; no
// categories.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

class Engine12Site final : public QuerySearchSite
{
public:
    // The search sits at the root path, so "/?q=abc" is a query. The form on the results page
    // sends "q" to the same place.
    Engine12Site() : QuerySearchSite("engine12.zembrax.test", "/", "q") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        // The phrase is used twice: copied to a std::string for the title, and escaped for the
        // form field, where a raw double quote would end the value early.
        std::string page =
            pageStartWithBase(*this, std::string(phrase) + " - szukaj") +
            "<form action=\"/\"><input name=\"q\" value=\"" + htmlEscape(phrase) +
            "\"></form>\n<table class=\"sm\" border=\"1\" cellpadding=\"5\" width=\"650\">\n"
            "<tr><th>Dodano</th><th>Nazwa</th><th>Rozmiar</th><th>S</th><th>L</th></tr>\n";
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            const std::string name = htmlEscape(entry->name);
            // Attributes here are quoted both ways: single quotes around the addresses and double
            // quotes around the title that holds the name. Code that reads the page has to accept
            // both.
            page += "<tr><td align='center'>" + entry->added + "</td><td><a href='details/" + id +
                    "' title=\"" + name + "\">" + name + "</a> [<a href='" + torrentPath(*entry) +
                    "'>dl</a>]</td><td align=\"center\">" + entry->sizeText +
                    "</td><td align=\"center\">" + countText(entry->seeders) +
                    "</td><td align=\"center\">" + countText(entry->leechers) + "</td></tr>\n";
        }
        // There is no text for an empty result; the table then holds only its headings.
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // The slash before torrentPath makes the link start at the site's root, not at the
        // "details/" level of this page.
        return pageStartWithBase(*this, entry.name) + "<h1>" + htmlEscape(entry.name) +
               "</h1>\n<p>[<a href='/" + torrentPath(entry) + "'>dl</a>]</p>\n</body></html>\n";
    }
};

} // namespace

// Other files reach the class only through this function and own what it returns.
std::unique_ptr<Site> makeEngine12Site()
{
    return std::make_unique<Engine12Site>();
}

} // namespace zembrax::standin
