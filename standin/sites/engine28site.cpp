// engine28's site: a Polish members' tracker whose hits are anchored blocks inside a results
// box; without hits the box is missing. No category is shown. Its pages are Windows-1250, so
// the Polish letters of its count markers arrive as the plug-in's single bytes.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Serves search hits as one block per torrent, and only for requests that carry page=torrenty.
// searchPhrase decides whether a request counts as a search, resultsPage lists the matching
// catalogue entries, and detailsPage writes the page for a single one. Both pages offer the
// torrent's path, relative in the list and tied to the site's root on the details page.
class Engine28Site final : public QuerySearchSite
{
public:
    Engine28Site() : QuerySearchSite("engine28.zembrax.test", "/index.php", "szukaj") {}

    // /index.php?page=torrenty&szukaj=abc is passed on to the base class. With another page value,
    // or none, there is no phrase, even if szukaj is set.
    std::optional<std::string> searchPhrase(const RequestTarget &target) const override
    {
        return target.parameter("page") == "torrenty" ? QuerySearchSite::searchPhrase(target)
                                                      : std::nullopt;
    }

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageHead(*this, "Torrenty: " + std::string(phrase)) +
                           "<body>\n<table width='100%'><tr><td align='center' valign='top' "
                           "style='padding:10px;' width='100%'>\n";
        // Returns before the box is opened, so this branch has to close the cell, row and table
        // itself, just as the last return does.
        if (entries.empty())
            return page + "<div id='brak'>Nie znaleziono "
                          "torrentów.</div>\n</td></tr></table></body></html>\n";
        page += "<div id='torrenty'>\n";
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            // One id serves both marks of a hit: entry 7 gets the anchor name 7 and the link
            // details/7.
            page += "<a name=\"" + id +
                    "\"></a><div class='torrent'><a class='nazwa' href='details/" + id + "'><b>" +
                    htmlEscape(entry->name) + "</b></a><br>Dodano: " + entry->added +
                    "<br>Rozmiar: " + entry->sizeText + "<br>Seedów: <span class='seed'>" +
                    countText(entry->seeders) + "</span> Leecherów: <span class='leech'>" +
                    countText(entry->leechers) + "</span><br><a href=\"" + torrentPath(*entry) +
                    "\">Pobierz</a></div>\n";
        }
        return page + "</div>\n</td></tr></table></body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageHead(*this, entry.name) + "<body><h2>" + htmlEscape(entry.name) +
               "</h2>\n<p>Rozmiar: " + entry.sizeText + "</p>\n<p><a href=\"/" +
               torrentPath(entry) + "\">Pobierz</a></p></body></html>\n";
    }

    // In this charset the ó of "Seedów" is the single byte F3, where UTF-8 has two.
    std::string charset() const override { return "windows-1250"; }
};

} // namespace

std::unique_ptr<Site> makeEngine28Site()
{
    return std::make_unique<Engine28Site>();
}

} // namespace zembrax::standin
