// engine16's site: a tag search (the phrase in quotes) answered by a forum-style table. A row
// opens its torrent's details in place through a script call; there is no page per torrent to
// link to.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

class Engine16Site final : public QuerySearchSite
{
public:
    Engine16Site() : QuerySearchSite("engine16.zembrax.test", "/torrents.php", "ihq") {}

    // Lets the base class find the phrase first and then removes one pair of surrounding quotes:
    // "abc" with its quotes has size 5, so substr(1, 3) leaves the three letters. A phrase with a
    // quote at one end only stays as it is, and a missing phrase stays nullopt. The size check
    // comes before front and back, which must not be called on an empty string, and keeps a lone
    // quote from counting as a pair.
    std::optional<std::string> searchPhrase(const RequestTarget &target) const override
    {
        std::optional<std::string> phrase = QuerySearchSite::searchPhrase(target);
        // The tag is searched in quotes.
        if (phrase && phrase->size() >= 2 && phrase->front() == '"' && phrase->back() == '"')
            *phrase = phrase->substr(1, phrase->size() - 2);
        return phrase;
    }
    // Reads the address that the script call in a row carries: "/torrent_details/12/some-name"
    // gives 12, and the text after the id is not used.
    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        return idAfter(target.path, "/torrent_details/");
    }
    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return idAfter(target.path, "/download/");
    }

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        // The phrase shown here has already lost its quotes if it came through searchPhrase.
        std::string page =
            pageStartWithBase(*this, "Tag search: " + std::string(phrase)) +
            "<table class=\"forumline\" cellspacing=\"1\">\n<tr><td class=\"row2\"></td>"
            "<td class=\"row2\">Category</td><td class=\"row2\">Added</td><td "
            "class=\"row2\">Torrent tag | "
            "name</td><td class=\"row2\">Size</td><td class=\"row2\">Seeds</td><td "
            "class=\"row2\">Peers</td>"
            "</tr>\n";
        for (const CatalogueEntry *entry : entries) {
            // The details address is the first argument of a script call, so it has to be taken
            // out of the single quotes and not used as a link. The second argument is "r" and the
            // id, such as "r12". slugOf is used for the address, while the name cell shows the
            // escaped name without a link, and the row has no download link.
            page += "<tr>\n<td class=\"row1\"><a href=\"javascript:servOC('/torrent_details/" +
                    std::to_string(entry->id) + "/" + slugOf(entry->name) + "', 'r" +
                    std::to_string(entry->id) +
                    "')\"><img src=\"/img/plus.gif\" alt=\"+\" /></a></td>\n<td class=\"row3\">" +
                    htmlEscape(entry->siteCategory) + "</td><td class=\"row3\">" + entry->added +
                    "</td><td class=\"row3\" id=name>" + htmlEscape(entry->name) +
                    "</td><td class=\"row3\">" + entry->sizeText + "</td><td class=\"row3\">" +
                    countText(entry->seeders) + "</td><td class=\"row3\">" +
                    countText(entry->leechers) + "</td></tr>\n";
        }
        page += "</table>\n";
        // The table's heading row is sent in either case; this line follows it when there are no
        // entries.
        if (entries.empty())
            page += "<p>No torrents tagged so.</p>\n";
        return page + "</body></html>\n";
    }

    // What servOC opens in place of the row.
    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // The download link appears here and not in the results. It ends in the slug where other
        // sites put a torrent file name, which makes no difference to torrentId, as that reads the
        // id after "/download/".
        return pageStartWithBase(*this, entry.name) + "<div class=\"details\"><b>" +
               htmlEscape(entry.name) + "</b> (" + entry.sizeText + ") <a href=\"/download/" +
               std::to_string(entry.id) + "/" + slugOf(entry.name) +
               "\">download</a></div>\n</body></html>\n";
    }
};

} // namespace

// Creates the site for code outside this file, which cannot name the class, and leaves ownership
// with the caller.
std::unique_ptr<Site> makeEngine16Site()
{
    return std::make_unique<Engine16Site>();
}

} // namespace zembrax::standin
