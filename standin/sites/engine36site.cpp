// engine36's site: a members' tracker in ISO-8859-2 whose result list a script draws from
// arrays: one "data[i]" array of quoted texts per torrent (category number, category, name, size
// in megabytes without a unit, seeders, leechers) and its number in "linkdata[i]". Nothing after
// the script is in double quotes: the plug-in reads on past the last array. The details page is
// "/torrent/ID"; its download link runs through a counter, "pobierz.php?id=ID".
#include "sites.h"
#include "sitekit.h"

#include <cstdio>

namespace zembrax::standin {

namespace {

// A text inside a double-quoted script string: the site drops double quotes and backslashes.
std::string scriptText(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c != '"' && c != '\\')
            out.push_back(c);
    }
    return out;
}

class Engine36Site final : public QuerySearchSite
{
public:
    Engine36Site() : QuerySearchSite("engine36.zembrax.test", "/szukaj2.php", "szukaj") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageHead(*this, "Szukaj: " + std::string(phrase)) +
                           "<body>\n<div id=\"lista\"></div>\n<script type=\"text/javascript\">\n"
                           "var cols = new Array('Kategoria', 'Nazwa', 'Rozmiar [MB]', 'S', 'L');\n"
                           "var data = new Array();\nvar linkdata = new Array();\n";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const CatalogueEntry &entry = *entries[i];
            const std::string index = std::to_string(i);
            page += "data[" + index + "] = new Array(\"" + std::to_string(entry.category) +
                    "\", \" " + scriptText(entry.siteCategory) + " \", \"" +
                    scriptText(entry.name) + "\", \"" + megabytes(entry) + "\", \"" +
                    countText(entry.seeders, "") + "\", \"" + countText(entry.leechers, "") +
                    "\");\nlinkdata[" + index + "]=" + std::to_string(entry.id) + ";\n";
        }
        return page + "pokazListe(cols, data, linkdata);\n</script>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        const std::string id = std::to_string(entry.id);
        return pageHead(*this, entry.name) + "<body><h1>" + htmlEscape(entry.name) +
               "</h1>\n<p>Rozmiar: " + megabytes(entry) +
               " MB</p>\n<p><a class=\"pobierz\" onclick=\"licznik(" + id + ");\" href=\"http://" +
               host() + "/pobierz.php?id=" + id +
               "\">Pobierz plik .torrent</a></p></body></html>\n";
    }

    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        return idAfter(target.path, "/torrent/");
    }

    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return idParameter(target, "/pobierz.php", "id");
    }

    // More than the plug-in reads: it stops after 400 rows.
    std::size_t pageSize() const override { return 500; }
    std::string charset() const override { return "iso-8859-2"; }

    // Sizes in megabytes with one decimal, as the list shows them.
    static std::string megabytes(const CatalogueEntry &entry)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(entry.sizeBytes) / (1 << 20));
        return text;
    }
};

} // namespace

std::unique_ptr<Site> makeEngine36Site()
{
    return std::make_unique<Engine36Site>();
}

} // namespace zembrax::standin
