// engine22's site: a results table whose rows open their details page by script; the category
// shows as "main &gt; sub". The details page's download button leads to the .torrent.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Serves searches whose phrase is part of the path and not a query field, which is why the class
// derives from Site directly and supplies host and searchPhrase itself. resultsPage lists the hits
// in rows that link nowhere by anchor: a click handler on the row opens the details page. From
// there a button, again by script, leads to the .torrent.
class Engine22Site final : public Site
{
public:
    std::string host() const override { return "engine22.zembrax.test"; }

    std::optional<std::string> searchPhrase(const RequestTarget &target) const override
    {
        // The phrase lies between the two given parts, as in /search/film/1.html, where it is
        // "film".
        return phraseInPath(target.path, "/search/", "/1.html");
    }

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            pageHead(*this, std::string(phrase) + " - szukaj") +
            "<body>\n<table class=\"results\">\n<tr><th></th><th>kategoria</th><th>nazwa</th>"
            "<th>dodano</th><th>rozmiar</th><th>pliki</th><th>se</th><th>le</th></tr>\n";
        for (const CatalogueEntry *entry : entries) {
            // The address sits in a single-quoted script string within a double-quoted attribute,
            // so slugOf must yield neither kind of quote; either would cut the handler short.
            page += "<tr onmouseover=\"this.className='over'\" onmouseout=\"this.className=''\" "
                    "onclick=\"document.location.href='details/" +
                    std::to_string(entry->id) + "/" + slugOf(entry->name) +
                    ".html';\"><td><img src=\"/img/c" + std::to_string(entry->category) +
                    ".gif\" alt=\"\"></td><td>" + htmlEscape(entry->siteCategory) +
                    " &gt; wszystkie</td><td>" + htmlEscape(entry->name) + "</td><td>" +
                    entry->added + "</td><td>" + entry->sizeText + "</td><td>" +
                    std::to_string(entry->files.size()) + "</td><td class=\"s\">" +
                    countText(entry->seeders) + "</td><td class=\"l\">" +
                    countText(entry->leechers) + "</td></tr>\n";
        }
        page += "</table>\n";
        if (entries.empty())
            page += "<p>Brak wyników.</p>\n";
        return page + "</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // The button's address is built from host(), so it follows a change of the host name.
        return pageHead(*this, entry.name) + "<body><h1>" + htmlEscape(entry.name) +
               "</h1>\n<p>Rozmiar: " + entry.sizeText +
               "</p>\n<input type=\"button\" value=\"Pobierz\" "
               "onclick=\"window.location.href='http://" +
               host() + "/" + torrentPath(entry) + "';\">\n</body></html>\n";
    }
};

} // namespace

std::unique_ptr<Site> makeEngine22Site()
{
    return std::make_unique<Engine22Site>();
}

} // namespace zembrax::standin
