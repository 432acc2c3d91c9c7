// engine15's site: a music tracker, every torrent in its one category "mp3". A table whose rows
// are "<tr align=", with download, bookmark and comment links, date, size, snatches and counts
// that link to the peer lists.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

class Engine15Site final : public QuerySearchSite
{
public:
    Engine15Site() : QuerySearchSite("engine15.zembrax.test", "/index.php", "search") {}

    // "/details.php?id=12" gives 12. The bookmark, comment and peer links also carry "id", but on
    // other paths, so they do not match here.
    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        return idParameter(target, "/details.php", "id");
    }
    // The number is part of the path, as in "/download/12/name.torrent"; the file name after it
    // does not affect which torrent is chosen.
    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return idAfter(target.path, "/download/");
    }

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        // The title is built before the check for entries, so both kinds of page carry the phrase;
        // it is copied because a string_view has to become a std::string to be joined.
        std::string page = pageStartWithBase(*this, "Suche: " + std::string(phrase));
        // Leaves before the table is opened, so the "lista" table exists only when there is at
        // least one row.
        if (entries.empty())
            return page + "<h3>Nothing Found</h3>\n</body></html>\n";
        page +=
            "<table class=\"lista\" "
            "width=\"100%\">\n<tr><th>Typ</th><th>Name</th><th>DL</th><th>Added</th><th>Size</th>"
            "<th>Done</th><th><a href=\"index.php?sort=s\"><img "
            "src=\"pic/icons/user.png\"><BR>Seeder</a></th>"
            "<th><a href=\"index.php?sort=l\"><img "
            "src=\"pic/icons/user.png\"><BR>Leecher</a></th></tr>\n";
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            // The category link and picture are fixed and do not use the entry's own category.
            // Three links share the "DL" cell, with the torrent's first. The "Done" figure is
            // worked out from the id: id 75 shows 75 % 60 = 15. The peer links differ only in "s",
            // 1 for seeders and 0 for leechers, and are written even when a count is zero.
            page += "<tr align=\"center\"><td><a href=\"index.php?cat=1\"><img "
                    "src=\"pic/cat/mp3.png\" alt=\"mp3\" /></a>"
                    "</td><td align=\"left\"><a href=\"details.php?id=" +
                    id + "\"><b>" + htmlEscape(entry->name) +
                    "</b></a></td><td><a href=\"download/" + id + "/" + torrentFileName(*entry) +
                    "\"><img src=\"pic/dl.png\" alt=\"DL\" /></a> <a href=\"bookmark.php?id=" + id +
                    "\"><img src=\"pic/bm.png\" alt=\"+\" /></a> <a href=\"comments.php?id=" + id +
                    "\"><img src=\"pic/c.png\" alt=\"C\" /></a></td><td>" + entry->added +
                    "</td><td>" + entry->sizeText + "</td><td>" + std::to_string(entry->id % 60) +
                    "</td><td><a href=\"peers.php?id=" + id + "&amp;s=1\">" +
                    countText(entry->seeders) + "</a></td><td><a href=\"peers.php?id=" + id +
                    "&amp;s=0\">" + countText(entry->leechers) + "</a></td></tr>\n";
        }
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // The link is relative and works because "/details.php" lies at the root:
        // "download/12/..." then leads to "/download/12/...", the path torrentId expects.
        return pageStartWithBase(*this, entry.name) + "<h1>" + htmlEscape(entry.name) +
               "</h1>\n<p><a href=\"download/" + std::to_string(entry.id) + "/" +
               torrentFileName(entry) + "\">Download</a></p>\n</body></html>\n";
    }
};

} // namespace

// Gives other files the site without showing them its class; the returned pointer is the sole
// owner.
std::unique_ptr<Site> makeEngine15Site()
{
    return std::make_unique<Engine15Site>();
}

} // namespace zembrax::standin
