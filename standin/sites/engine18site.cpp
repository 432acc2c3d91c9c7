// engine18's site: a "tor" table of category, date, download link, name, size and counts; a
// search without hits gets the site's own (misspelt) notice.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Renders search hits as a seven-column table and one entry as a small page with a download link.
// QuerySearchSite takes the search path and the "term" field; only the two page builders are
// supplied here, so the links they write must suit the id readers inherited from the base. Both
// pages get their download address from torrentPath.
class Engine18Site final : public QuerySearchSite
{
public:
    Engine18Site() : QuerySearchSite("engine18.zembrax.test", "/search.php", "term") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageStartWithBase(*this, "Search: " + std::string(phrase));
        // Returns before the table is opened, so a page without hits holds the notice and no table
        // or header row at all.
        if (entries.empty())
            return page + "<p class=\"notice\">No torrents where found</p>\n</body></html>\n";
        // The blank third heading stands over the download icon; headings and row cells must stay
        // in the same order, seven of each.
        page += "<table class=\"tor\" "
                "cellspacing=\"0\">\n<tr><th>Category</th><th>Added</th><th></th><th>Name</th>"
                "<th>Size</th><th>S</th><th>L</th></tr>\n";
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            page += "<tr><td><a href=\"/cat/" + std::to_string(entry->category) + "\">" +
                    htmlEscape(entry->siteCategory) + "</a></td><td>" + entry->added +
                    "</td><td><a href=\"" + torrentPath(*entry) +
                    "\"><img src=\"/img/dl.gif\" alt=\"\" /></a></td><td><a href=\"details/" + id +
                    "\">" + htmlEscape(entry->name) + "</a></td><td align=\"right\">" +
                    entry->sizeText + "</td><td class=\"s\">" + countText(entry->seeders) +
                    "</td><td class=\"l\">" + countText(entry->leechers) + "</td></tr>\n";
        }
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // torrentPath gives a path without a leading slash, so one is put in front here to make
        // the link start at the site's root.
        return pageStartWithBase(*this, entry.name) + "<h1>" + htmlEscape(entry.name) +
               "</h1>\n<p><a href=\"/" + torrentPath(entry) +
               "\"><img src=\"/img/dl.gif\" alt=\"\" /> "
               "Download</a></p>\n</body></html>\n";
    }
};

} // namespace

std::unique_ptr<Site> makeEngine18Site()
{
    return std::make_unique<Engine18Site>();
}

} // namespace zembrax::standin
