// engine10's site: a members' site whose file list, between two comments, shows name, download
// link, size and counts (no category, no date), its rows run together as "</tr><tr>".
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

class Engine10Site final : public QuerySearchSite
{
public:
    // The search path "/files/" is also the start of the details and download paths, so those two
    // are told apart by the longer prefixes below.
    Engine10Site() : QuerySearchSite("engine10.zembrax.test", "/files/", "query") {}

    // "/files/details/12/" gives 12; the links in resultsPage end in a slash after the id.
    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        return idAfter(target.path, "/files/details/");
    }
    // "/files/download/12/name.torrent" gives 12, with the file name after the id not used for the
    // choice.
    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return idAfter(target.path, "/files/download/");
    }

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        // The header row is left open here, after its last heading: the first entry, or the end of
        // the table, closes it. The opening comment mark belongs to the page and pairs with the
        // one written after the loop.
        std::string page = pageStartWithBase(*this, "Files") +
                           "<div id=\"menu\"><a href=\"/\">Home</a> | <a href=\"/files/\">"
                           "Files</a></div>\n<h1>Files matching " +
                           htmlEscape(phrase) +
                           "</h1>\n"
                           "<!-- start torrent list -->\n<table class=\"list\" "
                           "cellspacing=\"0\"><tr class=\"head\">"
                           "<th>Name</th><th>DL</th><th>Size</th><th>Seeds</th><th>Peers</th>";
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            // Each pass first closes the row before it and then opens its own, which is how the
            // rows come to run together as "</tr><tr>". Its own row stays open for the next pass,
            // so the order of these tags cannot be changed alone.
            page +=
                "</tr><tr><td class=\"name_pad\"><a href=\"/files/details/" + id + "/\">" +
                htmlEscape(entry->name) +
                "</a></td><td class=\"dl_pad\"><a href=\"/files/download/" + id + "/" +
                torrentFileName(*entry) +
                "\"><img src=\"/images/dhttp.gif\" alt=\"HTTP\" /></a></td><td align=\"right\">" +
                entry->sizeText + "</td><td align=\"right\"><font class=\"green\">" +
                countText(entry->seeders) + "</font></td><td align=\"right\"><font class=\"red\">" +
                countText(entry->leechers) + "</font></td>";
        }
        // Closes whichever row is still open: the last entry's, or the header's if there were no
        // entries. Both comment marks are therefore present even for an empty list.
        page += "</tr></table>\n<!-- end torrent list -->\n";
        // The message comes after the closing mark, so text taken from between the two marks holds
        // only the header.
        if (entries.empty())
            page += "<p>No files found.</p>\n";
        return page + "</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // The download link has the same form as in the list and is rooted at "/", so it does not
        // depend on the deeper path of this page.
        return pageStartWithBase(*this, entry.name) + "<h1>" + htmlEscape(entry.name) +
               "</h1>\n<p>Size: " + entry.sizeText + "</p>\n<p><a href=\"/files/download/" +
               std::to_string(entry.id) + "/" + torrentFileName(entry) +
               "\"><img src=\"/images/dhttp.gif\" alt=\"HTTP\" /> "
               "Download</a></p>\n</body></html>\n";
    }
};

} // namespace

// Returns the site as a Site that the caller owns, as nothing outside this file can name the
// class.
std::unique_ptr<Site> makeEngine10Site()
{
    return std::make_unique<Engine10Site>();
}

} // namespace zembrax::standin
