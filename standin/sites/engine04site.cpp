// engine04's site: one results table between the page title and the footer, rows of class "d";
// details pages lead to the .torrent. It can answer a search with its busy page instead.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// A visitor goes from a result row to "tor/ID" and from there to "get/ID/FILE"; the two overrides
// read the id back from these addresses.
class Engine04Site final : public QuerySearchSite
{
public:
    Engine04Site() : QuerySearchSite("engine04.zembrax.test", "/search/", "search") {}

    // Replaces the default "/details/" prefix, which this site's pages don't use.
    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        return idAfter(target.path, "/tor/");
    }
    // The file name after the id is ignored: "/get/12/name.torrent" gives 12.
    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return idAfter(target.path, "/get/");
    }

    // Links have no leading slash, so they need a base address at the site's root; resolved
    // against "/search/" alone, "tor/12" would become "/search/tor/12".
    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            pageStartWithBase(*this, "Search") +
            "<div id=\"header\"><a href=\"/\">engine04</a></div>\n"
            "<h1>Search results for: " +
            htmlEscape(phrase) +
            "</h1><table class=\"maintable\" width=\"100%\" cellpadding=\"0\" cellspacing=\"0\">\n"
            "<tr "
            "class=\"h\"><th>Category</th><th>Name</th><th>Size</th><th>Seeds</th><th>Peers</th></"
            "tr>\n";
        // Class "d" sets entry rows apart from the header row's "h". A row holds no .torrent link,
        // just the category and the details page.
        for (const CatalogueEntry *entry : entries) {
            page += "<tr class=\"d\"><td><a href=\"cat/" + std::to_string(entry->category) + "\">" +
                    htmlEscape(entry->siteCategory) +
                    "</a></td><td><img src=\"img/t.gif\" alt=\"\" /> <a href=\"tor/" +
                    std::to_string(entry->id) + "\">" + htmlEscape(entry->name) +
                    "</a></td><td align=\"right\">" + entry->sizeText +
                    "</td><td align=\"right\"><span class=\"g\">" + countText(entry->seeders) +
                    "</span></td><td align=\"right\"><span class=\"b\">" +
                    countText(entry->leechers) + "</span></td></tr>\n";
        }
        page += "</table>\n";
        // The header row stays for an empty result; this line is what marks it.
        if (entries.empty())
            page += "<p>No torrents matched your search.</p>\n";
        return page + "<div id=\"footer\">engine04.zembrax.test</div>\n</body></html>\n";
    }

    // The name is escaped for the title attribute as well as for the text, since a quotation mark
    // in it would otherwise end the attribute early.
    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageStartWithBase(*this, entry.name) +
               "<div id=\"header\"><a href=\"/\">engine04</a></div>\n<h2><a href=\"get/" +
               std::to_string(entry.id) + "/" + torrentFileName(entry) + "\" title=\"Download " +
               htmlEscape(entry.name) + "\">" + htmlEscape(entry.name) +
               "</a></h2>\n<p>Size: " + entry.sizeText +
               "</p>\n<div id=\"footer\">engine04.zembrax.test</div>\n</body></html>\n";
    }
};

} // namespace

// Gives makeSites access to the class, which has no name outside this file.
std::unique_ptr<Site> makeEngine04Site()
{
    return std::make_unique<Engine04Site>();
}

} // namespace zembrax::standin
