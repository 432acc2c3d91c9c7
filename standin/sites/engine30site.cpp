// engine30's site: a tracker's torrent table in Verdana, without category or dates.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Lists search hits in a seven-column table and writes a short page for each torrent. resultsPage
// builds the heading from a list of titles, then adds one row per entry with its details link and
// its .torrent link. The row's cells are written by hand, so their order has to follow the titles:
// name, download, size, files, comments, seeders, leechers.
class Engine30Site final : public QuerySearchSite
{
public:
    Engine30Site() : QuerySearchSite("engine30.zembrax.test", "/torrents-search.php", "search") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageHead(*this, "Torrents: " + std::string(phrase)) +
                           "<body>\n<table width=\"100%\" class=\"lista\">\n<tr>";
        // The explicit std::string is needed because a literal cannot be added to the plain
        // character pointer in title.
        for (const char *title : {"Name", "DL", "Size", "Files", "Comments", "Seeders", "Leechers"})
            page += std::string("<td class=colhead><font size=1 face=Verdana color=white>") +
                    title + "</td>";
        page += "</tr>\n";
        for (const CatalogueEntry *entry : entries) {
            // The file count is the length of the entry's file list. The comment count is worked
            // out from the id, so it stays the same on every request: id 23 shows 23 % 9 = 5.
            page += "<tr><td class=alt1 nowrap><a href=\"details/" + std::to_string(entry->id) +
                    "\" title=\"" + htmlEscape(entry->name) + "\"><b>" + htmlEscape(entry->name) +
                    "</b></a></td><td class=alt2 align=center><a href=\"" + torrentPath(*entry) +
                    "\"><img src=\"/img/dl.gif\" border=0></a></td><td class=alt1><font size=1 "
                    "face=Verdana>" +
                    entry->sizeText + "</td><td class=alt2><font size=1 face=Verdana>" +
                    std::to_string(entry->files.size()) +
                    "</td><td class=alt1><font size=1 face=Verdana>" +
                    std::to_string(entry->id % 9) +
                    "</td><td class=alt2><font size=1 face=Verdana><span class=\"s\">" +
                    countText(entry->seeders) +
                    "</span></td><td class=alt1><font size=1 face=Verdana><span class=\"l\">" +
                    countText(entry->leechers) + "</span></td></tr>\n";
        }
        // The colspan equals the number of titles above, so a new column changes both.
        if (entries.empty())
            page += "<tr><td colspan=7>Nothing found</td></tr>\n";
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // The leading slash ties the link to the site's root, whatever folder the page's address
        // lies in.
        return pageHead(*this, entry.name) + "<body><h1>" + htmlEscape(entry.name) + "</h1>\n<p>" +
               entry.sizeText + "</p>\n<p><a href=\"/" + torrentPath(entry) +
               "\">Download</a></p></body></html>\n";
    }
};

} // namespace

std::unique_ptr<Site> makeEngine30Site()
{
    return std::make_unique<Engine30Site>();
}

} // namespace zembrax::standin
