// engine34's site: a results table of name, category and size; the name stands between blanks
// in the link's title. The details page has two "&nbsp;" links: category, then the .torrent.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Lists search hits with name, category and size, and leaves the .torrent link to the details
// page. Each row leads to an absolute details address built from the site's host. Category and
// size share one cell, so the table has three columns, the last being a health picture. The
// category number goes into the browse.php link, while the site's own category name is the visible
// text.
class Engine34Site final : public QuerySearchSite
{
public:
    Engine34Site() : QuerySearchSite("engine34.zembrax.test", "/search.php", "search") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            pageHead(*this, "Search: " + std::string(phrase)) +
            "<body>\n<table class=main width=\"100%\">\n<tr><td class=alt3>Name</td>"
            "<td class=alt3>Category / Size</td><td class=alt3 align=center>Health</td></tr>\n";
        for (const CatalogueEntry *entry : entries) {
            // The name appears twice, padded with blanks in the title and bare as the link's text.
            // The picture depends on the id alone: id 13 gives 13 % 5 = 3, so h3.gif.
            page += "<tr><td class=alt1><a TITLE=\"  " + htmlEscape(entry->name) +
                    " &nbsp; \" href=\"http://" + host() + "/details/" + std::to_string(entry->id) +
                    "\" >" + htmlEscape(entry->name) +
                    "</a></td><td class=alt2><a  class=\"linkred\" href=\"browse.php?cat=" +
                    std::to_string(entry->category) + "\">" + htmlEscape(entry->siteCategory) +
                    "</a> <FONT size=1 face=Verdana>" + entry->sizeText +
                    "</td><td class=alt1 align=center><img src=\"/img/h" +
                    std::to_string(entry->id % 5) + ".gif\"></td></tr>\n";
        }
        if (entries.empty())
            page += "<tr><td colspan=3>No torrents found</td></tr>\n";
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // The category link has to stay ahead of the file link, since both start alike after the
        // blank. Their addresses are unquoted and end at the first space or closing bracket, so
        // the torrent's path must contain neither.
        return pageHead(*this, entry.name) + "<body><h1>" + htmlEscape(entry.name) +
               "</h1>\n<table>\n<tr><td>Category:</td><td>&nbsp;<a href=browse.php?cat=" +
               std::to_string(entry.category) + ">" + htmlEscape(entry.siteCategory) +
               "</a></td></tr>\n<tr><td>File:</td><td>&nbsp;<a href=" + torrentPath(entry) +
               " REL='nofollow' class=linkred>" + torrentFileName(entry) +
               "</a></td></tr>\n</table></body></html>\n";
    }
};

} // namespace

std::unique_ptr<Site> makeEngine34Site()
{
    return std::make_unique<Engine34Site>();
}

} // namespace zembrax::standin
