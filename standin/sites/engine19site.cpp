// engine19's site: a "maintable" of category, name, size and counts, without dates or download
// links; the details page has a "Download:" line.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Renders hits as a five-column table that leads only to details pages, where the one download
// link stands. That link has the form get/id/file, so torrentId is overridden to read the number
// after "/get/"; a change to either side has to be made in both. The search path and field go to
// QuerySearchSite, which the class otherwise relies on for reading requests.
class Engine19Site final : public QuerySearchSite
{
public:
    Engine19Site() : QuerySearchSite("engine19.zembrax.test", "/search/", "search") {}

    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return idAfter(target.path, "/get/");
    }

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            pageStartWithBase(*this, "Search: " + std::string(phrase)) +
            "<table class=\"maintable\" width=\"100%\" cellpadding=\"0\" cellspacing=\"0\" "
            "border=\"0\">\n"
            "<tr><th>Type</th><th>Name</th><th>Size</th><th>Seeds</th><th>Peers</th></tr>\n";
        // The notice is a row inside the table, spanning its five columns; the loop then adds
        // nothing and the shared ending below closes the table.
        if (entries.empty())
            page += "<tr><td colspan=\"5\">No torrents found</td></tr>\n";
        for (const CatalogueEntry *entry : entries) {
            // The details link has no leading slash. From an address under /search/ it would lead
            // to /search/details/, so it depends on the page's base being the site's root.
            page += "<tr><td class=\"c\"><a href=\"/c/" + std::to_string(entry->category) + "\">" +
                    htmlEscape(entry->siteCategory) + "</a></td><td><a href=\"details/" +
                    std::to_string(entry->id) + "\">&nbsp;" + htmlEscape(entry->name) +
                    "</a></td><td align=\"right\">" + entry->sizeText +
                    "</td><td align=\"right\"><div class=\"s\">" + countText(entry->seeders) +
                    "</div></td><td align=\"right\"><div class=\"l\">" +
                    countText(entry->leechers) + "</div></td></tr>\n";
        }
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // The file name serves as both the end of the address and the link's text, without
        // escaping, so it must hold no markup characters. For id 7 the address is "get/7/" and
        // then this name.
        const std::string file = torrentFileName(entry);
        return pageStartWithBase(*this, entry.name) + "<h1>" + htmlEscape(entry.name) +
               "</h1>\n<table class=\"details\">\n<tr><td class=\"h\">Size:</td><td class=\"v\">" +
               entry.sizeText +
               "</td></tr>\n<tr><td class=\"h\">Download:</td><td class=\"v\"><a href=\"get/" +
               std::to_string(entry.id) + "/" + file + "\">" + file +
               "</a></td></tr>\n</table>\n</body></html>\n";
    }
};

} // namespace

std::unique_ptr<Site> makeEngine19Site()
{
    return std::make_unique<Engine19Site>();
}

} // namespace zembrax::standin
