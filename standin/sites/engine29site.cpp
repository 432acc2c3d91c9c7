// engine29's site: a results table without dates whose category cell is left open, its text
// running into the next "<td>"; a health bar stands between seeders and leechers.
#include "sites.h"
#include "sitekit.h"

#include <algorithm>

namespace zembrax::standin {

namespace {

// Lists search hits in a six-column table and gives each torrent a short page of its own. Every
// row links both to details/ID and straight to the .torrent, so the file can be reached with or
// without the details page. The heading, the rows and the line for an empty result each span the
// same six columns and have to be changed together.
class Engine29Site final : public QuerySearchSite
{
public:
    Engine29Site() : QuerySearchSite("engine29.zembrax.test", "/search.html", "search") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            pageHead(*this, "Search: " + std::string(phrase)) +
            "<body>\n<!-- Begin: targetpoint --><div id=\"ad\"></div><!-- End: targetpoint -->\n"
            "<table class=\"lista\">\n<tr><th>Category</th><th>Name</th><th>Size</th><th>S</th>"
            "<th></th><th>L</th></tr>\n";
        for (const CatalogueEntry *entry : entries) {
            // The width of the health bar in pixels: 40 seeders give 40, 250 are capped at 100,
            // and an unknown count gives 0. The condition tests whether a count is present, so the
            // optional is read only when it holds a value.
            const int health = entry->seeders ? std::min(*entry->seeders, 100) : 0;
            // HTML ends the open category cell where the next cell starts, so a row still has six
            // cells.
            page += "<tr><td>" + htmlEscape(entry->siteCategory) + "<td><a href=\"" +
                    torrentPath(*entry) +
                    "\"><img src=\"/img/dl.gif\" border=0></a> <a href=\"details/" +
                    std::to_string(entry->id) + "\" title= \"" + htmlEscape(entry->name) + "\">" +
                    htmlEscape(entry->name) + "</a></td><td align=\"right\">" + entry->sizeText +
                    "</td><td><span class=\"s\">" + countText(entry->seeders) +
                    "</span></td><td><div class=\"bar\" style=\"width:" + std::to_string(health) +
                    "px\"></div></td><td><span class=\"l\">" + countText(entry->leechers) +
                    "</span></td></tr>\n";
        }
        // Runs after the loop, so an empty result keeps the heading row and adds one line below
        // it.
        if (entries.empty())
            page += "<tr><th colspan=\"6\">No results.</th></tr>\n";
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageHead(*this, entry.name) + "<body><h1>" + htmlEscape(entry.name) + "</h1>\n<p>" +
               entry.sizeText + "</p>\n<p><a href=\"/" + torrentPath(entry) +
               "\">Download</a></p></body></html>\n";
    }
};

} // namespace

std::unique_ptr<Site> makeEngine29Site()
{
    return std::make_unique<Engine29Site>();
}

} // namespace zembrax::standin
