// engine06's site: a music blog. Each hit is a post filed under the blog's one category, "mp3",
// dated on a line of its own; sizes in megabytes are written without their unit.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// "699.8 MB" as "699.8"; sizes in other units keep theirs.
std::string sizeShown(const std::string &sizeText)
{
    // Without a space, find gives npos and npos + 1 wraps to 0, so unit becomes the whole text and
    // "700" comes back unchanged. For "699.8 MB", space is 5 and unit is "MB".
    const std::size_t space = sizeText.find(' ');
    const std::string unit = sizeText.substr(space + 1);
    // The match is exact and case-sensitive: "1.4 GB" stays whole, so a bare number on the page
    // can be read as megabytes.
    return unit == "MB" || unit == "MiB" ? sizeText.substr(0, space) : sizeText;
}

class Engine06Site final : public QuerySearchSite
{
public:
    Engine06Site() : QuerySearchSite("engine06.zembrax.test", "/index.php", "s") {}

    // Posts sit at the root path with their id in "p", as in "/?p=12", while the constructor gives
    // searches "/index.php" and "s". The links written in resultsPage have to keep that form.
    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        return idParameter(target, "/", "p");
    }

    // The phrase is left unnamed because this page does not repeat it. The entries are borrowed
    // pointers, read without a null check, so each must point to a live entry.
    std::string resultsPage(std::string_view,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageStartWithBase(*this, "engine06 mp3 blog") +
                           "<div id=\"header\"><h1><a href=\"http://engine06.zembrax.test/\">mp3 "
                           "blog</a></h1></div>\n"
                           "<div id=\"content\">\n<h2>Search Results</h2>\n";
        // With no entries the loop below adds nothing, so this message is all that follows the
        // heading.
        if (entries.empty())
            page += "<h3>Not Found</h3>\n<p>Sorry, but no posts matched your criteria.</p>\n";
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            const std::string name = htmlEscape(entry->name);
            // The date has no tag of its own; only the line breaks around it set it apart from the
            // "Filed under" text, so they are part of the format. Each pass closes both the
            // "storycontent" and the "post" div.
            page += "<div class=\"post\">\n<h3 class=\"storytitle\" id=\"post-" + id +
                    "\"><a href=\"http://engine06.zembrax.test/?p=" + id +
                    "\" rel=\"bookmark\" title=\"Permanent link to " + name + "\">" + name +
                    "</a></h3>\n<p class=\"postmeta\">\r\n" + entry->added +
                    "\r\n\t&#183; Filed under <a href=\"http://engine06.zembrax.test/?cat=1\" "
                    "title=\"View all posts "
                    "in mp3\" rel=\"category tag\">mp3</a></p>\n<div "
                    "class=\"storycontent\"><p>Seeds: <span class=\"s\">" +
                    countText(entry->seeders, "n/a") + "</span> Peers: <span class=\"p\">" +
                    countText(entry->leechers, "n/a") + "</span> Size: <span class=\"z\">" +
                    sizeShown(entry->sizeText) + "</span></p>\n<p><a href=\"" +
                    torrentPath(*entry) + "\">Torrent</a></p></div>\n</div>\n";
        }
        // Closes the "content" div opened before the loop, whether or not there were posts.
        return page + "</div>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageStartWithBase(*this, entry.name) + "<div class=\"post\"><h2>" +
               htmlEscape(entry.name) + "</h2>\n<p>Size: " + sizeShown(entry.sizeText) +
               "</p>\n<p><a href=\"" + torrentPath(entry) +
               "\">Torrent</a></p></div>\n</body></html>\n";
    }
};

} // namespace

// The class is local to this file, so other code can create the site only through this function,
// and the caller owns the result.
std::unique_ptr<Site> makeEngine06Site()
{
    return std::make_unique<Engine06Site>();
}

} // namespace zembrax::standin
