// engine24's site: a long table with a dark date column and no category; a search without hits
// shows no table at all.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Renders hits as a six-column table with the .torrent link beside the name, and one entry as a
// short page with its own download link. QuerySearchSite gets the search path and the "q" field.
// resultsPage writes a row for each entry it is handed and sets no limit of its own; the large
// page size is only reported, through pageSize.
class Engine24Site final : public QuerySearchSite
{
public:
    Engine24Site() : QuerySearchSite("engine24.zembrax.test", "/searc.php", "q") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageHead(*this, "Search: " + std::string(phrase)) + "<body>\n";
        // This return comes before the table's opening tag, so the notice stands alone.
        if (entries.empty())
            return page + "<p>Nothing was found.</p></body></html>\n";
        page +=
            "<table width=\"100%\" cellspacing=\"1\">\n<tr><td width=\"50\" bgcolor=\"#000000\" "
            "align=\"center\">Added</td><td bgcolor=\"#000000\">Name</td><td "
            "bgcolor=\"#000000\">Size</td>"
            "<td bgcolor=\"#000000\">Files</td><td bgcolor=\"#000000\">Seeds</td>"
            "<td bgcolor=\"#000000\">Peers</td></tr>\n";
        for (const CatalogueEntry *entry : entries) {
            // The name cell holds two links: first the icon titled "DOWNLOAD" leading to the
            // .torrent, then the name leading to details. Code that reads the cell must tell them
            // apart by title or order.
            page += "<tr bgcolor=\"#c7c5cf\"><td align=\"center\" bgcolor=\"#000000\"><font "
                    "color=\"#FFFFFF\">" +
                    entry->added + "</font></td><td><a title=\"DOWNLOAD\" href=\"" +
                    torrentPath(*entry) +
                    "\" rel=\"nofollow\"><img src=\"/img/dl.gif\" border=\"0\"></a> <a title=\"" +
                    htmlEscape(entry->name) + "\" href=\"details/" + std::to_string(entry->id) +
                    "\">" + htmlEscape(entry->name) +
                    "</a></td><td nowrap><font color=\"#000000\">" + entry->sizeText +
                    "</font></td><td align=\"center\">" + std::to_string(entry->files.size()) +
                    "</td><td align=\"center\"><font color=\"#006600\">" +
                    countText(entry->seeders) +
                    "</font></td><td align=\"center\"><font color=\"#990000\">" +
                    countText(entry->leechers) + "</font></td></tr>\n";
        }
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // Here the link gets a leading slash, unlike in the results: those are served from the
        // root, but a details page lies under details/, where a bare path would resolve one level
        // too deep.
        return pageHead(*this, entry.name) + "<body><h2>" + htmlEscape(entry.name) +
               "</h2>\n<p>Size: " + entry.sizeText + "</p>\n<p><a href=\"/" + torrentPath(entry) +
               "\">DOWNLOAD</a></p></body></html>\n";
    }

    // Nothing in this class reads the value; cutting the list to 1000 entries is up to the caller.
    std::size_t pageSize() const override { return 1000; }
};

} // namespace

std::unique_ptr<Site> makeEngine24Site()
{
    return std::make_unique<Engine24Site>();
}

} // namespace zembrax::standin
