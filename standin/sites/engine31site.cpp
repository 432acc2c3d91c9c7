// engine31's site: a German film list under /torrent/ that shows neither size nor category;
// seeders and leechers share a cell as "seeders/leechers". The details page links the .torrent
// relative to itself, and writes no double-quoted attribute before that link (the plug-in ends
// the link at the page's first "\">").
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

class Engine31Site final : public QuerySearchSite
{
public:
    Engine31Site() : QuerySearchSite("engine31.zembrax.test", "/torrent/list.php", "Search") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            pageHead(*this, "Moviez: " + std::string(phrase)) +
            "<body>\n<table width=\"100%\" border=0 cellspacing=1>\n<tr class=top height=15> "
            "<td width=30></td><td>Titel</td><td>Seeder/Leecher</td></tr>\n";
        bool odd = true;
        for (const CatalogueEntry *entry : entries) {
            page += std::string("<tr class='") + (odd ? "row1" : "row2") +
                    "'><td><img src='../img/film.gif'></td><td><a href='details.php?id=" +
                    std::to_string(entry->id) + "' onClick='return popup(this.href);'>" +
                    htmlEscape(entry->name) +
                    "</a><br><font size=1 color=gray><b>Info: </b>Eintrag vom: " + entry->added +
                    "</font> </td> <td align=center><b>" + countText(entry->seeders) + "/</b>" +
                    countText(entry->leechers) + " </td></tr>\n";
            odd = !odd;
        }
        if (entries.empty())
            page += "<tr class='row1'><td colspan=3>Keine Torrents gefunden.</td></tr>\n";
        return page + "</table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return "<html><head><meta charset=utf-8><title>" + htmlEscape(entry.name) +
               "</title></head>\n<body><h2>" + htmlEscape(entry.name) +
               "</h2>\n<table border=0><tr><td>Datei:</td><td><a href=\"./" +
               std::to_string(entry.id) + "/" + torrentFileName(entry) + "\">" +
               torrentFileName(entry) + "</a></td></tr>\n<tr><td>Eintrag vom:</td><td>" +
               entry.added + "</td></tr></table></body></html>\n";
    }

    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        return idParameter(target, "/torrent/details.php", "id");
    }
};

} // namespace

std::unique_ptr<Site> makeEngine31Site()
{
    return std::make_unique<Engine31Site>();
}

} // namespace zembrax::standin
