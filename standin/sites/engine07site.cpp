// engine07's site: searches are answered by a host of their own. A results table with a
// dark header; rows end in "</tr><TR>" or "</TR><tr>" by turns, and a footer row closes it.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Shared by the header row and the footer row. The paragraph is left open on purpose of the
// format: in HTML the end of the cell closes it.
constexpr const char *kHeadCell = "<td bgcolor=#025C89><p style=\"color:#FFFFFF; padding:3\">";

class Engine07Site final : public QuerySearchSite
{
public:
    Engine07Site() : QuerySearchSite("engine07.zembrax.test", "/search.php", "words") {}
    // The site answers to two names: the main host for its pages and downloads, and the search
    // host for queries. Matching is exact, so another subdomain is not served.
    bool servesHost(const std::string &name) const override
    {
        return name == host() || name == "search.engine07.zembrax.test";
    }

    // A query sent to the main host gives nullopt even if its path and parameter are right. Only
    // for the search host does the base class go on to read the phrase.
    std::optional<std::string> searchPhrase(const RequestTarget &target) const override
    {
        if (target.host != "search.engine07.zembrax.test")
            return std::nullopt;
        return QuerySearchSite::searchPhrase(target);
    }

    std::string resultsPage(std::string_view,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageStartWithBase(*this, "Search") +
                           "<table width=\"100%\" cellspacing=0 cellpadding=0 border=0>\n<TR>";
        // Wrapping kHeadCell in std::string is needed because two plain character pointers cannot
        // be added.
        for (const char *title : {"Added", "Name", "Size", "Seeds", "Peers", "Type", "Health"})
            page += std::string(kHeadCell) + title + "</td>";
        // This ends the header and already opens the next row, so the loop starts straight with a
        // cell.
        page += "</tr><TR>\n";
        // Selects the row ending by turns: rows 1 and 3 end in "</tr><TR>", rows 2 and 4 in
        // "</TR><tr>". Anything that splits the page into rows has to ignore case.
        bool lower = true;
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            const std::string cell = "<td bgcolor=#E8F0F8><p style=\"padding:3\">";
            // The download link names the main host in full because this page comes from the
            // search host. The health picture follows from the id, not from the counts, so it
            // stays the same between requests: id 12 gives 12 % 5 = 2 and "health2.gif".
            page +=
                "<td bgcolor=#E8F0F8 align=\"center\"><p class=\"d\">" + entry->added +
                "</td><td bgcolor=#E8F0F8><A HREF=\"http://engine07.zembrax.test/" +
                torrentPath(*entry) +
                "\"><img title=\"Download\" src=\"/img/dl.gif\" border=0></A> <A HREF=\"details/" +
                id + "\" title=\"" + htmlEscape(entry->name) + "\">" + htmlEscape(entry->name) +
                "</A></td>" + cell + entry->sizeText + "</TD>" + cell + countText(entry->seeders) +
                "</TD>" + cell + countText(entry->leechers) + "</TD>" + cell +
                "<A HREF=\"browse.php?cat=" + std::to_string(entry->category) + "\">" +
                htmlEscape(entry->siteCategory) +
                "</A></TD><td bgcolor=#E8F0F8><img src=\"/img/health" +
                std::to_string(entry->id % 5) + ".gif\"></td>" +
                (lower ? "</tr><TR>\n" : "</TR><tr>\n");
            lower = !lower;
        }
        // The last row ending, or the header's when there are no entries, has left a row open, and
        // the footer cell fills it. An empty search therefore shows "Results: 0" and needs no
        // message of its own.
        return page + kHeadCell + "Results: " + std::to_string(entries.size()) +
               "</td></tr></table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageStartWithBase(*this, entry.name) + "<h1>" + htmlEscape(entry.name) +
               "</h1>\n<p><A HREF=\"http://engine07.zembrax.test/" + torrentPath(entry) +
               "\">Download</A></p>\n</body></html>\n";
    }
};

} // namespace

// Hands the caller sole ownership through the Site interface; the class itself cannot be named
// outside this file.
std::unique_ptr<Site> makeEngine07Site()
{
    return std::make_unique<Engine07Site>();
}

} // namespace zembrax::standin
