// engine33's site: a results table of name, category and size whose links are absolute paths;
// the details page links the .torrent one folder up ("../torrent/...").
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Lists search hits as rows of name, category and size in alternating colours, and puts the
// .torrent link on the details page alone. A visitor therefore goes from the list to /details/ID
// and from there to the file. No counts or dates are shown on either page.
class Engine33Site final : public QuerySearchSite
{
public:
    Engine33Site() : QuerySearchSite("engine33.zembrax.test", "/search.php", "search") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            pageHead(*this, "Szukaj: " + std::string(phrase)) +
            "<body>\n<table width=\"750\" border=\"0\" cellpadding=\"0\" cellspacing=\"2\">\n"
            "<tr><td class=h>Nazwa</td><td class=h>Kategoria</td><td class=h>Rozmiar</td></tr>\n";
        // The first row is #EEEEEE, the second #DDDDDD, the third #EEEEEE again; the flag starts
        // afresh with each page.
        bool odd = true;
        for (const CatalogueEntry *entry : entries) {
            // Category and size cells share the class c1 and the same leading blanks, so only
            // their order tells them apart.
            page += std::string("<tr  bgcolor=\"") + (odd ? "#EEEEEE" : "#DDDDDD") +
                    "\"><td class=c0><a href=\"/details/" + std::to_string(entry->id) + "\">" +
                    htmlEscape(entry->name) + "</a></td><td class=c1> &nbsp; " +
                    htmlEscape(entry->siteCategory) + "</td><td class=c1> &nbsp; " +
                    entry->sizeText + "</td></tr>\n";
            odd = !odd;
        }
        if (entries.empty())
            page += "<tr><td colspan=3>Nic nie znaleziono</td></tr>\n";
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // From /details/7 the two dots lead up to the root, which gives /torrent/7/ and the file
        // name.
        return pageHead(*this, entry.name) + "<body><h1>" + htmlEscape(entry.name) +
               "</h1>\n<p>Rozmiar: " + entry.sizeText +
               "</p>\n<p>Download : <a class=\"log\" href=\"../" + torrentPath(entry) +
               "\"><strong>" + torrentFileName(entry) + "</strong></a></p></body></html>\n";
    }
};

} // namespace

std::unique_ptr<Site> makeEngine33Site()
{
    return std::make_unique<Engine33Site>();
}

} // namespace zembrax::standin
