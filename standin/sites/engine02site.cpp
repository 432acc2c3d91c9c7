// engine02's site: a members' tracker of the same make as engine01's, with a download column.
// Its seeder counts are always linked; leecher counts above zero link to the leecher list.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Both page methods write a "download.php/ID/FILE" link, so a .torrent can be reached straight
// from a result row or by way of the details page. The two id overrides must keep matching the
// addresses written there.
class Engine02Site final : public QuerySearchSite
{
public:
    Engine02Site() : QuerySearchSite("engine02.zembrax.test", "/browse.php", "search") {}

    // Takes the id from the query of "/details.php", the target of the name link. The count links
    // go to the same page with a further parameter after the id.
    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        return idParameter(target, "/details.php", "id");
    }
    // For "/download.php/12/name.torrent" this gives 12; the file name after the second slash
    // plays no part in finding the entry.
    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return idAfter(target.path, "/download.php/");
    }

    // The heading puts the phrase in quotation marks, and it is escaped first because it comes
    // from the request and may hold markup characters.
    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageStartWithBase(*this, "Browse") +
                           "<table class=\"mainouter\" width=\"100%\"><tr><td class=\"outer\"><a "
                           "href=\"/\">Home</a> | "
                           "<a href=\"browse.php\">Browse</a></td></tr></table>\n";
        // An empty result has no results table at all, not even the header row; the menu table is
        // still there.
        if (entries.empty())
            return page + "<h2>Nothing found!</h2>\n<p>Try again with a refined search "
                          "string.</p>\n</body></html>\n";
        page += "<h2>\nSearch results for \"" + htmlEscape(phrase) +
                "\"</h2>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\">\n<tr>\n"
                "<td class=\"colhead\">Type</td>\n<td class=\"colhead\">Name</td>\n<td "
                "class=\"colhead\">Files</td>\n"
                "<td class=\"colhead\">Comm.</td>\n<td class=\"colhead\">Added</td>\n<td "
                "class=\"colhead\">Size</td>\n"
                "<td class=\"colhead\">DL</td>\n<td class=\"colhead\">Seeders</td>\n<td "
                "class=\"colhead\">Leechers</td>\n"
                "<td class=\"colhead\">Upped by</td>\n</tr>\n";
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            // Found once and used for both halves of the size cell: in "1.4 GB" the space is at 3,
            // so the halves are "1.4" and "GB". sizeText must contain a space for the split to
            // hold.
            const std::size_t space = entry->sizeText.find(' ');
            // Kept in a variable because it decides the shape of its cell below. The seeder count
            // needs no such choice and is read where it is written.
            const int leechers = entry->leechers.value_or(0);
            // The seeder link is written whatever the count, so an entry with 0 or unknown seeders
            // still shows a linked 0. The count sits inside a second bold tag within the font tag,
            // which makes this cell nest deeper than the leecher cell.
            page += "<tr>\n<td align=center style=\"padding: 0px\"><a href=\"browse.php?cat=" +
                    std::to_string(entry->category) + "\"><img border=\"0\" src=\"pic/cat" +
                    std::to_string(entry->category) + ".gif\" alt=\"" +
                    htmlEscape(entry->siteCategory) +
                    "\" /></a></td>\n<td align=left><a href=\"details.php?id=" + id + "\"><b>" +
                    htmlEscape(entry->name) + "</b></a></td>\n<td align=right>" +
                    std::to_string(entry->files.size()) +
                    "</td>\n<td align=right>0</td>\n<td align=center><nobr>" + entry->added +
                    "</nobr></td>\n<td align=center>" + entry->sizeText.substr(0, space) + "<br>" +
                    entry->sizeText.substr(space + 1) +
                    "</td>\n<td align=center><a href=\"download.php/" + id + "/" +
                    torrentFileName(*entry) +
                    "\"><img src=\"pic/download.gif\" border=\"0\" alt=\"Download\" /></a></td>\n"
                    "<td align=right><b><a href=details.php?id=" +
                    id + "&amp;toseeders=1><font color=#000000><b>" +
                    std::to_string(entry->seeders.value_or(0)) + "</b></font></a></b></td>\n";
            // With 3 leechers the link ends in "todlers=1#leechers"; with 0 or an unknown count
            // the cell is a bare 0. A browser keeps the part after "#" to itself, so the request
            // carries just the id and todlers.
            page += leechers > 0 ? "<td align=right><b><a href=details.php?id=" + id +
                                       "&amp;todlers=1#leechers>" + std::to_string(leechers) +
                                       "</a></b></td>\n"
                                 : std::string("<td align=right>0</td>\n");
            page += "<td align=center><i>(unknown)</i></td>\n</tr>\n";
        }
        // The page ends straight after the results table, with no further entry links behind it.
        return page + "</table>\n</body></html>\n";
    }

    // The id in the link comes from the entry and the file name from torrentFileName, the same
    // pair as in a result row, so both pages lead to one address.
    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        const std::string file = torrentFileName(entry);
        return pageStartWithBase(*this, entry.name) + "<h1>" + htmlEscape(entry.name) +
               "</h1>\n<table width=\"750\" border=\"1\" cellspacing=\"0\" cellpadding=\"5\">\n"
               "<tr><td class=\"heading\">Download</td><td><a class=\"index\" "
               "href=\"download.php/" +
               std::to_string(entry.id) + "/" + file + "\">" + file +
               "</a></td></tr>\n"
               "<tr><td class=\"heading\">Size</td><td>" +
               entry.sizeText + "</td></tr>\n</table>\n</body></html>\n";
    }
};

} // namespace

// The class is hidden in the unnamed namespace, so this function is how other files obtain the
// site. The caller owns the object.
std::unique_ptr<Site> makeEngine02Site()
{
    return std::make_unique<Engine02Site>();
}

} // namespace zembrax::standin
