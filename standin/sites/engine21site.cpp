// engine21's site: a tracker's torrent table without dates. A rated torrent has a rating cell of
// its own; an unrated one's comments cell spans that column.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Renders a nine-column torrent table in which comments, rating and health are worked out from the
// entry's id, so the same entry shows the same values on each request. The rule here decides
// whether a row has separate comments and rating cells or one cell across both columns; ids 3, 6
// and 9 are rated, 4 and 5 are not. resultsPage applies it row by row, while detailsPage shows
// just name, size and download link.
bool isRated(const CatalogueEntry &entry)
{
    return entry.id % 3 == 0;
}

class Engine21Site final : public QuerySearchSite
{
public:
    Engine21Site() : QuerySearchSite("engine21.zembrax.test", "/torrents-search.php", "search") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            pageHead(*this, "Torrents: " + std::string(phrase)) +
            "<body>\n<table class=\"ttable\" width=\"100%\">\n<tr><td class=\"alt1 n c\">DL</td>"
            "<td class=\"alt1 n c\">Type</td><td class=\"alt1 n c\">Name</td>"
            "<td class=\"alt1 n c\">Comm.</td><td class=\"alt1 n c\">Rating</td>"
            "<td class=\"alt1 n c\">Size</td><td class=\"alt1 n c\">S</td>"
            "<td class=\"alt1 n c\">L</td><td class=\"alt1 n c\">Health</td></tr>\n";
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            const std::string slug = slugOf(entry->name);
            // The remainder gives 0 to 6 comments for ids from zero up: id 12 shows 5, id 10 shows
            // 3.
            const std::string comments = std::to_string(entry->id % 7);
            page += "<tr><td class=\"alt1 c\"><a href=\"/" + torrentPath(*entry) +
                    "\"><img src=\"/img/dl.gif\" alt=\"pobierz\"></a></td><td class=\"alt2 c\">"
                    "<a href=\"torrents.php?cat=" +
                    std::to_string(entry->category) + "\">" + htmlEscape(entry->siteCategory) +
                    "</a></td><td class=\"alt1\"><a href=\"/details/" + id + "/" + slug +
                    ".html\" title=\"" + htmlEscape(entry->name) + ".torrent\"><b>" +
                    htmlEscape(entry->name) + "</b></a></td>";
            // Both branches must fill the same two columns, or the size and count cells after them
            // would slide out from under their headings.
            if (isRated(*entry)) {
                // Adding 1 keeps the stars between 1 and 5, as the "/5" text needs. Id 12 leaves 2
                // and so gets stars3.gif and "rating: 3/5"; id 15 leaves 0 and gets 1.
                page += "<td class=\"alt2 c\">" + comments +
                        "</td><td class=\"alt1 c\" nowrap><img src=\"/img/stars" +
                        std::to_string(entry->id % 5 + 1) +
                        ".gif\" alt=\"rating: " + std::to_string(entry->id % 5 + 1) + "/5\"></td>";
            } else {
                page += "<td class=\"alt2 c\" colspan=\"2\">" + comments + "</td>";
            }
            // The last cell picks one of six health pictures, 0 to 5: id 10 shows health4.gif.
            page += "<td class=\"alt2 c\">" + entry->sizeText + "</td><td class=\"alt1 c\"><b>" +
                    countText(entry->seeders) + "</b></td><td class=\"alt2 c\">" +
                    countText(entry->leechers) +
                    "</td><td class=\"alt1 c\"><img src=\"/img/health" +
                    std::to_string(entry->id % 6) + ".gif\"></td></tr>\n";
        }
        // The notice spans all nine columns; adjust the number if a column is added or removed.
        if (entries.empty())
            page += "<tr><td colspan=\"9\">Nothing found!</td></tr>\n";
        return page + "</table>\n<p class=\"footer\">engine21.zembrax.test</p></body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageHead(*this, entry.name) + "<body><h1>" + htmlEscape(entry.name) +
               "</h1>\n<p>Size: " + entry.sizeText + "</p>\n<p><a href=\"/" + torrentPath(entry) +
               "\">Download</a></p></body></html>\n";
    }
};

} // namespace

std::unique_ptr<Site> makeEngine21Site()
{
    return std::make_unique<Engine21Site>();
}

} // namespace zembrax::standin
