// engine09's site: a "searchResult" table, one cell per line; the .torrent links are absolute
// and go through the site's "hashtorrent" path.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

class Engine09Site final : public QuerySearchSite
{
public:
    Engine09Site() : QuerySearchSite("engine09.zembrax.test", "/search.php", "q") {}

    // Takes the id that follows the prefix, so "/hashtorrent/12/name.torrent" gives 12. The file
    // name after it is there for the link and does not choose the torrent.
    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return idAfter(target.path, "/hashtorrent/");
    }

    // Builds one of two pages: a message without a table, or the full table. detailsId is not
    // overridden, so the "details/" links have to suit the base class.
    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageStartWithBase(*this, "Search") +
                           "<h2>Search results: " + htmlEscape(phrase) + "</h2>\n";
        // Returns before the table is started, so an empty result has no "searchResult" element,
        // not even a header. The page is closed here because the return at the end is not reached.
        if (entries.empty())
            return page +
                   "<p>No hits. Try adding an asterisk in you search phrase.</p>\n</body></html>\n";
        page += "<table id=\"searchResult\">\n<thead id=\"tableHead\">\n<tr "
                "class=\"header\"><th>Type</th><th>Name</th>"
                "<th>Uploaded</th><th></th><th>Size</th><th>SE</th><th>LE</th></tr>\n</thead>\n";
        for (const CatalogueEntry *entry : entries) {
            // The id and the escaped name are each used more than once in a row, so they are
            // prepared here; the name goes into a quoted title as well as into the link text.
            const std::string id = std::to_string(entry->id);
            const std::string name = htmlEscape(entry->name);
            // The line breaks between cells are part of the format, which keeps one cell to a
            // line. Seven cells match the seven headings, and the fourth, with the download link,
            // has an empty heading. The type link uses the category number, its text the site's
            // own category name.
            page += "<tr>\n<td class=\"vertTh\"><a href=\"browse/" +
                    std::to_string(entry->category) + "\" title=\"More from this category\">" +
                    htmlEscape(entry->siteCategory) + "</a></td>\n<td><a href=\"details/" + id +
                    "/" + slugOf(entry->name) + "\" class=\"detLink\" title=\"Details for " + name +
                    "\">" + name + "</a></td>\n<td>" + entry->added +
                    "</td>\n<td><a href=\"http://engine09.zembrax.test/hashtorrent/" + id + "/" +
                    torrentFileName(*entry) +
                    "\" title=\"Download this torrent\"><img src=\"/img/dl.gif\" class=\"dl\" "
                    "alt=\"Download\" /></a></td>\n"
                    "<td align=\"right\">" +
                    entry->sizeText + "</td>\n<td align=\"right\">" + countText(entry->seeders) +
                    "</td>\n<td align=\"right\">" + countText(entry->leechers) + "</td>\n</tr>\n";
        }
        // Reached only when there was at least one entry.
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // Repeats the absolute download address used in the results, so both pages lead to the
        // same torrentId match. A change of that path has to be made in three places.
        return pageStartWithBase(*this, entry.name) + "<div id=\"title\">" +
               htmlEscape(entry.name) + "</div>\n<dl><dt>Size:</dt><dd>" + entry.sizeText +
               "</dd></dl>\n<a href=\"http://engine09.zembrax.test/hashtorrent/" +
               std::to_string(entry.id) + "/" + torrentFileName(entry) +
               "\" title=\"Download this torrent\">Download this torrent</a>\n</body></html>\n";
    }
};

} // namespace

// The way for other files to get this site, since its class is visible only here; the caller owns
// the object.
std::unique_ptr<Site> makeEngine09Site()
{
    return std::make_unique<Engine09Site>();
}

} // namespace zembrax::standin
