// engine37's site: a list table whose rows open with "<tr>" on a line of their own; cells of
// name, size, seeders, leechers, files and the download link. No category is shown. Nothing after
// the table starts with "<tr": the plug-in moves from row to row by that mark.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

class Engine37Site final : public QuerySearchSite
{
public:
    Engine37Site() : QuerySearchSite("engine37.zembrax.test", "/pages/search.html", "query") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            pageHead(*this, "Search: " + std::string(phrase)) +
            "<body>\n<table class=\"list-table\">\n<tr><th></th><th>Name</th><th>Size</th>"
            "<th>Seeds</th><th>Peers</th><th>Files</th><th></th></tr>\n";
        for (const CatalogueEntry *entry : entries) {
            page += "<tr>\n<td class=\"icon\"><img src=\"/img/c" + std::to_string(entry->category) +
                    ".png\"></td><td> <a href=\"details/" + std::to_string(entry->id) + "\">" +
                    htmlEscape(entry->name) + "</a></td><td class=\"size\">\n  " + entry->sizeText +
                    "\n</td><td class=\"seeds\">" + countText(entry->seeders) +
                    "</td><td class=\"peers\">" + countText(entry->leechers) +
                    "</td><td class=\"files\">" + std::to_string(entry->files.size()) +
                    "</td><td class=\"dl\"><a href=\"" + torrentPath(*entry) +
                    "\">Download</a></td></tr>\n";
        }
        page += "</table>\n";
        if (entries.empty())
            page += "<p>No torrents found.</p>\n";
        return page + "</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageHead(*this, entry.name) + "<body><h1>" + htmlEscape(entry.name) + "</h1>\n<p>" +
               entry.sizeText + "</p>\n<p><a href=\"/" + torrentPath(entry) +
               "\">Download</a></p></body></html>\n";
    }
};

} // namespace

std::unique_ptr<Site> makeEngine37Site()
{
    return std::make_unique<Engine37Site>();
}

} // namespace zembrax::standin
