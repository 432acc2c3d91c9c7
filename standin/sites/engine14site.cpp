// engine14's site: a "maintable" whose rows show an icon, "category &raquo; sub-category", the
// RSS and download links, the name, a file count, the size and the counts.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

class Engine14Site final : public QuerySearchSite
{
public:
    // Only the search address is set here. Details and torrent requests are left to the base
    // class, so the links below have to keep the forms it understands.
    Engine14Site() : QuerySearchSite("engine14.zembrax.test", "/search", "search") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        // The phrase is a string_view, so it is copied into a std::string before it is joined to
        // the title.
        std::string page = pageStartWithBase(*this, "Search: " + std::string(phrase)) +
                           "<table "
                           "class=\"maintable\">\n<tr><th></th><th>Category</th><th></th><th>Name</"
                           "th><th>Files</th>"
                           "<th>Size</th><th>S</th><th>L</th></tr>\n";
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            // The category number, not its name, picks both the icon and the category link:
            // category 4 gives "/img/c4.gif" and "/cat/4".
            const std::string category = std::to_string(entry->category);
            // Eight cells match the eight headings, of which the first and third are empty. The
            // sub-category is the fixed word "All", since only one category name is taken from the
            // entry. The RSS link comes before the download link in the same cell, so the first
            // link there is not the torrent.
            page += "<tr><td class=\"i\"><img src=\"/img/c" + category +
                    ".gif\" alt=\"\" /></td><td><a href=\"/cat/" + category + "\">" +
                    htmlEscape(entry->siteCategory) + " &raquo; All</a></td><td><a href=\"/rss/" +
                    id + "\"><img src=\"/img/rss.gif\" alt=\"RSS\" /></a> <a href=\"" +
                    torrentPath(*entry) +
                    "\" target=\"_blank\"><img src=\"/img/dl.gif\" alt=\"DL\" /></a></td>"
                    "<td><a href=\"details/" +
                    id + "\">" + htmlEscape(entry->name) + "</a></td><td>" +
                    std::to_string(entry->files.size()) + "</td><td>" + entry->sizeText +
                    "</td><td><div class=\"s\">" + countText(entry->seeders) +
                    "</div></td><td><div class=\"l\">" + countText(entry->leechers) +
                    "</div></td></tr>\n";
        }
        page += "</table>\n";
        // The table and its headings are already written at this point, so an empty result has
        // both the bare table and this message.
        if (entries.empty())
            page += "<p>Nothing matched.</p>\n";
        return page + "</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // torrentPath is used in the list without a leading slash; here one is added, so that the
        // link starts at the site's root and not below "details/".
        return pageStartWithBase(*this, entry.name) + "<h1>" + htmlEscape(entry.name) +
               "</h1>\n<p><a href=\"/" + torrentPath(entry) +
               "\" target=\"_blank\">Download</a></p>\n"
               "</body></html>\n";
    }
};

} // namespace

// The only access other files have to this class; ownership goes to the caller.
std::unique_ptr<Site> makeEngine14Site()
{
    return std::make_unique<Engine14Site>();
}

} // namespace zembrax::standin
