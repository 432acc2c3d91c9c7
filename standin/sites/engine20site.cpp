// engine20's site: a results table without dates or .torrent links; verified torrents carry a
// badge linked to the FAQ. The .torrent link is on the details page, in the row before the
// category.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

class Engine20Site final : public Site
{
public:
    std::string host() const override { return "engine20.zembrax.test"; }

    std::optional<std::string> searchPhrase(const RequestTarget &target) const override
    {
        return phraseInPath(target.path, "/search/", "");
    }

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            pageHead(*this, "Szukaj: " + std::string(phrase)) +
            "<body><h1>Wyniki dla: " + htmlEscape(phrase) +
            "</h1>\n"
            "<table class = \"main_table\" id = \"main\" width = \"100%\" border=\"0\" "
            "cellpadding=\"0\" cellspacing=\"0\">\n"
            "<tr class=\"head\"><th>Typ</th><th>Nazwa</th><th>Rozmiar</th><th>Seedy</th>"
            "<th>Peery</th></tr>\n";
        bool odd = true;
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            const std::string badge =
                entry->id % 4 == 0 ? "<a href=\"/faq\" title=\"Sprawdzony\">[V]</a> " : "";
            page += std::string("<tr bgcolor=\"") + (odd ? "#FFFFFF" : "#EEF2F7") +
                    "\"><td><a href=\"browse/" + std::to_string(entry->category) + "\">" +
                    htmlEscape(entry->siteCategory) + "</a></td><td>" + badge +
                    "<a href=\"details/" + id + "\">" + htmlEscape(entry->name) +
                    "</a></td><td align=\"right\">" + entry->sizeText +
                    "</td><td><div class=\"seed\">" + countText(entry->seeders) +
                    "</div></td><td><div class=\"leech\">" + countText(entry->leechers) +
                    "</div></td></tr>\n";
            odd = !odd;
        }
        page += "</table>\n";
        if (entries.empty())
            page += "<p>Nic nie znaleziono.</p>\n";
        // The footer links the FAQ page by its full name: a bare "/faq" link after the last
        // row would read as that row's badge.
        return page +
               "<div class=\"footer\"><a href=\"/faq.html\">FAQ</a> engine20.zembrax.test</div>"
               "</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageHead(*this, entry.name) + "<body><h1>" + htmlEscape(entry.name) +
               "</h1>\n<table class=\"details\">\n<tr><td>Torrent</td><td class=\"underline\"><a "
               "href=\"" +
               torrentPath(entry) + "\">" + torrentFileName(entry) +
               "</a></td></tr>\n<tr><td>Category</td><td>" + htmlEscape(entry.siteCategory) +
               "</td></tr>\n<tr><td>Size</td><td>" + entry.sizeText +
               "</td></tr>\n</table></body></html>\n";
    }
};

} // namespace

std::unique_ptr<Site> makeEngine20Site()
{
    return std::make_unique<Engine20Site>();
}

} // namespace zembrax::standin
