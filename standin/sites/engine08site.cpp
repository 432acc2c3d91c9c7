// engine08's site: a Polish tracker in ISO-8859-2. A results table whose header ends with the
// sortable "data dodania" column; the .torrent link is on the details page only.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

class Engine08Site final : public QuerySearchSite
{
public:
    Engine08Site() : QuerySearchSite("engine08.zembrax.test", "/", "zapytanie") {}
    // The page text below holds letters outside ASCII, such as the "ń" in "pobrań", so the name
    // given here has to agree with the bytes that are sent.
    std::string charset() const override { return "iso-8859-2"; }

    // Searches and details share the path "/", and "page" tells them apart.
    // "/?page=wyniki&zapytanie=abc" is a search; without that exact "page" value the base class is
    // not asked and the result is nullopt.
    std::optional<std::string> searchPhrase(const RequestTarget &target) const override
    {
        if (target.parameter("page") != "wyniki")
            return std::nullopt;
        return QuerySearchSite::searchPhrase(target);
    }
    // The counterpart of the check in searchPhrase: "/?page=szczegoly&id=12" gives 12, while an id
    // with another "page" value is ignored. As the two values differ, one request cannot be both a
    // search and a details view.
    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        if (target.parameter("page") != "szczegoly")
            return std::nullopt;
        return idParameter(target, "/", "id");
    }
    // Downloads have a path of their own, so "page" plays no part. The details page also sends
    // "nazwa", but only "id" picks the torrent.
    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return idParameter(target, "/pobierz.php", "id");
    }

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        // The phrase comes from the request and is escaped before it goes into the heading, so
        // that characters like "<" show as text.
        std::string page =
            pageStartWithBase(*this, "Wyniki wyszukiwania") + "<h1>Szukasz: " + htmlEscape(phrase) +
            "</h1>\n<table class=\"wyniki\" cellspacing=\"0\">\n<tr><td><DIV class=\"n\"><a "
            "href=\"?page="
            "wyniki&amp;sort=nazwa\">nazwa</a></DIV></td><td><DIV>kategoria</DIV></"
            "td><td><DIV>rozmiar"
            "</DIV></td><td><DIV>S</DIV></td><td><DIV>L</DIV></td><td><DIV>pobrań</DIV></"
            "td><td><DIV "
            "class=\"n\"><a href=\"?page=wyniki&amp;sort=data\">data dodania</a></DIV></td></tr>\n";
        for (const CatalogueEntry *entry : entries) {
            // The row links only to the details page, in the form detailsId reads. The "pobrań"
            // figure is made from the id and so is stable: id 95 shows 95 % 90 = 5. The cells must
            // stay in the order of the seven header columns.
            page += "<tr><td class=\"nazwa\"><a href=\"?page=szczegoly&id=" +
                    std::to_string(entry->id) + "\">" + htmlEscape(entry->name) + "</a></td><td>" +
                    htmlEscape(entry->siteCategory) + "</td><td>" + entry->sizeText +
                    "</td><td><FONT color=\"green\">" + countText(entry->seeders) +
                    "</FONT></td><td><FONT color=\"red\">" + countText(entry->leechers) +
                    "</FONT></td><td>" + std::to_string(entry->id % 90) + "</td><td>" +
                    entry->added + "</td></tr>\n";
        }
        page += "</table>\n";
        // The table with its header is sent even when nothing is found; this message after it
        // marks the empty result.
        if (entries.empty())
            page += "<p>Brak wyników.</p>\n";
        return page + "</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        // This is where the torrent link appears, so a client has to fetch this page before it can
        // download. The path and "id" must match what torrentId reads.
        return pageStartWithBase(*this, entry.name) + "<h1>" + htmlEscape(entry.name) +
               "</h1>\n<p>Rozmiar: " + entry.sizeText +
               "</p>\n<p><strong>&raquo;</strong> <a href=\"/pobierz.php?id=" +
               std::to_string(entry.id) + "&amp;nazwa=" + torrentFileName(entry) +
               "\">Pobierz plik torrent</a></p>\n</body></html>\n";
    }
};

} // namespace

// Gives the caller a new, independent site object to own; the class is hidden in the unnamed
// namespace.
std::unique_ptr<Site> makeEngine08Site()
{
    return std::make_unique<Engine08Site>();
}

} // namespace zembrax::standin
