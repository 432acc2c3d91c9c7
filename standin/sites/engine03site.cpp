// engine03's site: one results table whose rows alternate two colours; counts the site does not
// know show as "X".
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Leaves the reading of ids to what it inherits, so its links must keep the forms "details/ID" and
// torrentPath.
class Engine03Site final : public QuerySearchSite
{
public:
    Engine03Site() : QuerySearchSite("engine03.zembrax.test", "/search", "q") {}

    // Writes its own head with no base address, so relative links resolve against the page's
    // address: from "/search", "details/12" leads to "/details/12". A search path ending in a
    // slash would break that.
    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            "<html><head><meta charset=\"utf-8\"><title>Szukaj: " + htmlEscape(phrase) +
            "</title></head><body>\n<div class=\"menu\"><a href=\"/\">Start</a></div>\n"
            "<table cellpadding=\"1\" cellspacing=\"0\" width=\"100%\" class=\"tab_results\">\n"
            "<tr bgcolor=\"#DDDDDD\"><th>Pobierz</th><th>Nazwa</th><th>Kategoria</th>"
            "<th>Rozmiar</th><th>Dodano</th><th>S</th><th>L</th></tr>";
        // Starts the colours anew for each page, so the first row is white, the second grey.
        bool odd = true;
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            // Rows are joined without line breaks, so the header and all entries stand on one line
            // of the page. Counts pass "X" as the text for unknown, which keeps unknown apart from
            // zero.
            page += std::string("<tr bgcolor=\"") + (odd ? "#FFFFFF" : "#F0F0F0") +
                    "\"><th><a href=\"" + torrentPath(*entry) +
                    "\"><img src=\"img/dl.gif\"></a> <a href=\"comments/" + id +
                    "\">0</a></th><th><a href=\"details/" + id + "\" class=\"BlckUnd\">" +
                    htmlEscape(entry->name) + "</a></th><th><b>" + htmlEscape(entry->siteCategory) +
                    "</b></th><th><font style=\"color:#000;\">" + entry->sizeText +
                    "</font></th><th><font style=\"color:#000;\">" + entry->added +
                    "</font></th><th><font style=\"color:#090;\">" +
                    countText(entry->seeders, "X") +
                    "</font></th><th><font style=\"color:#900;\">" +
                    countText(entry->leechers, "X") + "</font></th></tr>";
            odd = !odd;
        }
        page += "\n</table>\n";
        // The message follows a table that still has its header row, so an empty result can't be
        // told by a missing table.
        if (entries.empty())
            page += "<p>Nic nie znaleziono.</p>\n";
        return page + "<div class=\"footer\">engine03.zembrax.test</div></body></html>\n";
    }

    // The slash before torrentPath matters: this page lies under "/details/", where a relative
    // link would resolve below that folder.
    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return "<html><head><meta charset=\"utf-8\"><title>" + htmlEscape(entry.name) +
               "</title></head><body><h1>" + htmlEscape(entry.name) +
               "</h1>\n<table><tr><td>Rozmiar</td><td>" + entry.sizeText +
               "</td></tr><tr><td>Dodano</td><td>" + entry.added +
               "</td></tr></table>\n<a href=\"/" + torrentPath(entry) +
               "\">Pobierz plik .torrent</a></body></html>\n";
    }
};

} // namespace

// Hands out the otherwise hidden class as a Site that the caller owns.
std::unique_ptr<Site> makeEngine03Site()
{
    return std::make_unique<Engine03Site>();
}

} // namespace zembrax::standin
