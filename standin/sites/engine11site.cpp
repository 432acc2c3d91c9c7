// engine11's site: a results table that names each torrent in its link's title and reports the
// number found below it; the .torrent link is on the details page only.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

class Engine11Site final : public QuerySearchSite
{
public:
    Engine11Site() : QuerySearchSite("engine11.zembrax.test", "/search.asp", "query") {}

    // Details and downloads both carry the number in "id", so the path alone separates them:
    // "/details.asp?id=12" is a page, "/download.asp?id=12" a torrent.
    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        return idParameter(target, "/details.asp", "id");
    }
    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return idParameter(target, "/download.asp", "id");
    }

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        // The phrase is a string_view and is copied into a std::string so that it can be joined to
        // the title.
        std::string page = pageStartWithBase(*this, "Search: " + std::string(phrase)) +
                           "<table class=\"res\" "
                           "cellspacing=\"1\">\n<tr><th>Name</th><th>Category</th><th>Size</th>"
                           "<th>Added</th><th>Seeds</th><th>Peers</th><th>Health</th></tr>\n";
        // Entries are read through borrowed pointers without a null check, and rows keep the order
        // in which the caller passed them.
        for (const CatalogueEntry *entry : entries) {
            const std::string name = htmlEscape(entry->name);
            // The name is written twice, in the link's title and inside the font tag, and both use
            // the escaped form. The category name is doubled in the same way. The health picture
            // depends on the id alone: id 13 gives 13 % 5 = 3 and "h3.gif".
            page +=
                "<tr><td><img src=\"/img/t.gif\" title=\"torrent\" /> <a href=\"details.asp?id=" +
                std::to_string(entry->id) + "\" title=\"" + name + "\"><font class=\"n\">" + name +
                "</font></a></td><td nowrap><a href=\"browse.asp?c=" +
                std::to_string(entry->category) + "\" title=\"" + htmlEscape(entry->siteCategory) +
                "\">" + htmlEscape(entry->siteCategory) + "</a></td><td nowrap>" + entry->sizeText +
                "</td><td nowrap>" + entry->added + "</td><td nowrap>" + countText(entry->seeders) +
                "</td><td nowrap>" + countText(entry->leechers) +
                "</td><td nowrap><img src=\"/img/h" + std::to_string(entry->id % 5) +
                ".gif\" /></td></tr>\n";
        }
        // The number is the count of rows just written, not a separate total. With no entries the
        // page has a table of headings and "Torrents found: 0", so there is no special message.
        return page + "</table>\n<p><b>Torrents found: " + std::to_string(entries.size()) +
               "</b></p>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        const std::string name = htmlEscape(entry.name);
        // The results page has no download link, so this one is what leads a client to torrentId.
        // The "name" value goes along with the link, but torrentId looks only at "id".
        return pageStartWithBase(*this, entry.name) + "<h1>" + name +
               "</h1>\n<p><a href=\"/download.asp?id=" + std::to_string(entry.id) +
               "&name=" + torrentFileName(entry) + "\" title=\"Download " + name +
               "\"><img src=\"/img/download.gif\" alt=\"Download\" /></a></p>\n</body></html>\n";
    }
};

} // namespace

// Creates the file's private class for callers that know only Site, and passes them ownership.
std::unique_ptr<Site> makeEngine11Site()
{
    return std::make_unique<Engine11Site>();
}

} // namespace zembrax::standin
