// engine17's site: a bordered table of one-font cells; every data cell but the name and the
// download link opens with the same font tag, and seeders get a coloured one of their own.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Builds the pages of a torrent site that addresses both details and downloads by an id in the
// query string. QuerySearchSite is given the host, the search path and the query field.
// resultsPage turns the matching entries into table rows, and the links it writes are the ones
// detailsId and torrentId must recognise. The constant here opens the date, size and count cells;
// it leaves its tags open, so the text after it has to end the cell.
constexpr const char *kCell = "<td bgcolor=104D7B align=center><font size=1 face=Verdana>";

class Engine17Site final : public QuerySearchSite
{
public:
    Engine17Site() : QuerySearchSite("engine17.zembrax.test", "/torrents-search.php", "search") {}

    // Path and field have to match the details link in resultsPage: id 7 is written there as
    // "torrents-details.php?id=7" and comes back as /torrents-details.php with id=7.
    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        return idParameter(target, "/torrents-details.php", "id");
    }
    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return idParameter(target, "/download.php", "id");
    }

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        // The form repeats the constructor's path and field name, so change them together. The
        // phrase is copied into a std::string because a string literal and a string_view cannot be
        // joined with +.
        std::string page =
            pageStartWithBase(*this, "Szukaj: " + std::string(phrase)) +
            "<form action=\"torrents-search.php\"><input name=\"search\"><input type=\"submit\" "
            "name=\"submit\" value=\"Szukaj\"></form>\n<table align=center cellpadding=\"0\" "
            "cellspacing=\"0\" bordercolor=\"#0F1F28\" width=\"100%\" border=\"1\">\n<tr>";
        for (const char *title : {"Typ", "Nazwa", "DL", "Dodano", "Rozmiar", "S", "L"})
            page += std::string("<td class=ttable_head>") + title + "</td>";
        page += "</tr>\n";
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            page +=
                "<tr><td bgcolor=104D7B align=center><a href=\"torrents.php?cat=" +
                std::to_string(entry->category) + "\"><u>" + htmlEscape(entry->siteCategory) +
                "</a></td><td bgcolor=104D7B><a href=\"torrents-details.php?id=" + id +
                "\"><b><align=left>" + htmlEscape(entry->name) +
                "</b></a></td><td bgcolor=104D7B align=center>&nbsp;<a href=\"download.php?id=" +
                id + "\" rel=\"nofollow\"><img src=\"images/dl.gif\" border=0></a></td>" + kCell +
                entry->added + "</td>" + kCell + entry->sizeText + "</td>" + kCell +
                "<font color=#00FF00 face=Verdana>" + countText(entry->seeders) +
                "</font></font></td>" + kCell + countText(entry->leechers) + "</font></td></tr>\n";
        }
        page += "</table>\n";
        // Without hits the form, the table and its header row still stand, and the notice follows
        // the closed table.
        if (entries.empty())
            page += "<p>Nic nie znaleziono.</p>\n";
        return page + "</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageStartWithBase(*this, entry.name) + "<h1>" + htmlEscape(entry.name) +
               "</h1>\n<p><a href=\"download.php?id=" + std::to_string(entry.id) +
               "\" rel=\"nofollow\">Pobierz</a></p>\n</body></html>\n";
    }
};

} // namespace

std::unique_ptr<Site> makeEngine17Site()
{
    return std::make_unique<Engine17Site>();
}

} // namespace zembrax::standin
