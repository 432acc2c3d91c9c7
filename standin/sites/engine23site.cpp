// engine23's site: a film site whose results table shows sizes with a plural "s" ("700 MBs"),
// and no dates or .torrent links; the details page links the .torrent.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Renders film hits as a five-column table and one entry as a table of labelled rows. The search
// path and the "q" field are handed to QuerySearchSite. Both pages write the size by adding an "s"
// straight after the entry's own text, so a reader of either page has to drop that letter before
// taking the unit.
class Engine23Site final : public QuerySearchSite
{
public:
    Engine23Site() : QuerySearchSite("engine23.zembrax.test", "/main.php", "q") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageHead(*this, "DivX: " + std::string(phrase)) + "<body>\n";
        // Leaves early with a closed page, so the results table exists only when there is at least
        // one hit. The phrase comes from the request and is escaped before it is shown.
        if (entries.empty())
            return page + "<p class=\"info\">No torrent results found for " + htmlEscape(phrase) +
                   ".</p></body></html>\n";
        page += "<table class=\"results\">\n<tr><td colspan=\"5\" class=\"title\">Search "
                "Results</td></tr>\n"
                "<tr><th></th><th>Name</th><th>Size</th><th>Seeds</th><th>Peers</th></tr>\n";
        for (const CatalogueEntry *entry : entries) {
            // The icon is the same for each row and is no link; the name's link to the details
            // page is the only one in the row.
            page += "<tr><td><img src=\"/img/divx.gif\"></td><td><a href=\"details/" +
                    std::to_string(entry->id) + "\">" + htmlEscape(entry->name) + "</a></td><td>" +
                    entry->sizeText + "s</td><td>" + countText(entry->seeders) + "</td><td>" +
                    countText(entry->leechers) + "</td></tr>\n";
        }
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageHead(*this, entry.name) +
               "<body>\n<table class=\"details\">\n<tr><td nowrap>Name:</td><td>" +
               htmlEscape(entry.name) + "</td></tr>\n<tr><td nowrap>Size:</td><td>" +
               entry.sizeText + "s</td></tr>\n<tr><td nowrap>Torrent:</td><td><a href=\"" +
               torrentPath(entry) + "\" alt=\"Download Torrent\">" + torrentFileName(entry) +
               "</a></td></tr>\n</table></body></html>\n";
    }
};

} // namespace

// The class is in an unnamed namespace, so other files get the site through this function, and the
// caller owns the object.
std::unique_ptr<Site> makeEngine23Site()
{
    return std::make_unique<Engine23Site>();
}

} // namespace zembrax::standin
