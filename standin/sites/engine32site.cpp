// engine32's site: a torrent table whose rows follow one another as "</tr><tr>"; size and count
// cells carry a " padding:3" style. No category is shown.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Lists search hits in a table whose rows are closed by whatever follows them, and writes a short
// page for each torrent. In resultsPage the heading row is left open, each entry first closes the
// row before it, and the final return closes the last one. The .torrent links in the list are
// absolute, built from the site's own host, while the details links are relative.
class Engine32Site final : public QuerySearchSite
{
public:
    Engine32Site() : QuerySearchSite("engine32.zembrax.test", "/torrents.php", "words") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            pageHead(*this, "Torrents: " + std::string(phrase)) +
            "<body>\n<table class=\"torrents\" cellspacing=\"0\">\n<tr><td class=\"h\">Dodano</td>"
            "<td class=\"h\">Nazwa</td><td class=\"h\">Rozmiar</td><td class=\"h\">S</td>"
            "<td class=\"h\">L</td><td class=\"h\">Health</td>";
        for (const CatalogueEntry *entry : entries) {
            // The row starts by ending its predecessor and leaves itself open. The health picture
            // follows from the id, not from the seeders: id 17 gives 17 % 5 = 2, so h2.gif.
            page += "</tr><tr>\n<td class=\"d\"><font size=\"1\">" + entry->added +
                    "</td><td style=\"padding:3\"><A HREF=\"http://" + host() + "/" +
                    torrentPath(*entry) +
                    "\"><img src=\"/img/dl.gif\" border=\"0\"></a> <A HREF=\"details/" +
                    std::to_string(entry->id) + "\">" + htmlEscape(entry->name) +
                    "</A></td><td style=\"text-align:right; padding:3\">" + entry->sizeText +
                    "</td><td style=\"color:green; padding:3\">" + countText(entry->seeders) +
                    "</td><td style=\"color:red; padding:3\">" + countText(entry->leechers) +
                    "</td><td style=\"padding:3\"><img src=\"/img/h" +
                    std::to_string(entry->id % 5) + ".gif\"></td>";
        }
        // This line keeps to the same pattern, closing the heading row and leaving its own open.
        if (entries.empty())
            page += "</tr><tr>\n<td colspan=\"6\">Brak wyników</td>";
        // One row is open here with or without hits, so a single closing tag is right in both
        // cases.
        return page + "</tr></table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageHead(*this, entry.name) + "<body><h1>" + htmlEscape(entry.name) + "</h1>\n<p>" +
               entry.sizeText + "</p>\n<p><a href=\"/" + torrentPath(entry) +
               "\">Pobierz</a></p></body></html>\n";
    }
};

} // namespace

std::unique_ptr<Site> makeEngine32Site()
{
    return std::make_unique<Engine32Site>();
}

} // namespace zembrax::standin
