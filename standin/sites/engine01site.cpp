// engine01's site: a Polish members' tracker. Its browse table has no download column; the
// date, size and snatch count sit in cells of their own, and counts above zero link to the peer
// lists. A box of recommended torrents follows the table.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Links and id readers must agree: the pages write "details.php?id=ID" and "download.php/ID/FILE",
// and the two overrides below take the ID back out of those forms. Changing an address in a page
// means changing its reader too.
class Engine01Site final : public QuerySearchSite
{
public:
    Engine01Site() : QuerySearchSite("engine01.zembrax.test", "/browse.php", "search") {}
    // This names the charset; the page methods below append their text without converting it.
    std::string charset() const override { return "windows-1250"; }

    // The id sits in the query here, not in the path, so the default reading of "/details/ID"
    // would find nothing.
    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        return idParameter(target, "/details.php", "id");
    }
    // The reading stops at the slash after the number, so "/download.php/12/name.torrent" gives 12
    // and the file name isn't compared with the entry's.
    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return idAfter(target.path, "/download.php/");
    }

    // Builds the page in order: menu table, heading, one row per entry, then the recommendation
    // box. The menu comes first even for an empty result, so the results table isn't the first
    // table of the page.
    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageStartWithBase(*this, "Przeglądaj") +
                           "<table class=\"mainouter\" width=\"100%\"><tr><td class=\"outer\"><a "
                           "href=\"/\">Start</a> | "
                           "<a href=\"browse.php\">Torrenty</a></td></tr></table>\n";
        // Returning here also protects the end of the method, where entries.front() would be
        // undefined on an empty vector.
        if (entries.empty())
            return page +
                   "<h2>Nic nie znaleziono!</h2>\n<p>Spróbuj innego słowa.</p>\n</body></html>\n";
        page += "<h2>\nWyniki wyszukiwania: " + htmlEscape(phrase) +
                "</h2>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\">\n<tr>\n"
                "<td class=\"colhead\" align=\"center\">Typ</td>\n<td class=\"colhead\" "
                "align=\"left\">Nazwa</td>\n"
                "<td class=\"colhead\" align=\"right\">Pliki</td>\n<td class=\"colhead\" "
                "align=\"right\">Kom.</td>\n"
                "<td class=\"colhead\" align=\"center\">Dodano</td>\n<td class=\"colhead\" "
                "align=\"center\">Rozmiar</td>\n"
                "<td class=\"colhead\" align=\"center\">Pobrano</td>\n<td class=\"colhead\" "
                "align=\"right\">S</td>\n"
                "<td class=\"colhead\" align=\"right\">L</td>\n<td class=\"colhead\" "
                "align=\"center\">Wysłał</td>\n</tr>\n";
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            // Splits at the first space to put number and unit on two lines: "700 MB" becomes
            // "700<br>MB". It relies on sizeText containing that space.
            const std::string size = entry->sizeText.substr(0, entry->sizeText.find(' ')) + "<br>" +
                                     entry->sizeText.substr(entry->sizeText.find(' ') + 1);
            // The snatch count is derived from the id, so it stays below 40 and is the same on
            // every request: id 85 shows 5. The comment count is a fixed 0.
            page += "<tr>\n<td align=center style=\"padding: 0px\"><a href=\"browse.php?cat=" +
                    std::to_string(entry->category) + "\"><img border=\"0\" src=\"pic/cat" +
                    std::to_string(entry->category) + ".gif\" alt=\"" +
                    htmlEscape(entry->siteCategory) +
                    "\" /></a></td>\n<td align=left><a href=\"details.php?id=" + id + "\"><b>" +
                    htmlEscape(entry->name) + "</b></a></td>\n<td align=right>" +
                    std::to_string(entry->files.size()) +
                    "</td>\n<td align=right>0</td>\n<td align=center><nobr>" + entry->added +
                    "</nobr></td>\n<td align=center>" + size + "</td>\n<td align=center>" +
                    std::to_string(entry->id % 40) + "<br>razy</td>\n";
            // An unknown count becomes 0 here, so the row can't show the difference between
            // unknown and none.
            const int seeders = entry->seeders.value_or(0);
            const int leechers = entry->leechers.value_or(0);
            // Two cell shapes: 3 seeders give a bold linked number, 0 gives a red span with no
            // link. The href has no quotes, unlike the one around the name.
            page += seeders > 0
                        ? "<td align=right><b><a href=details.php?id=" + id +
                              "&amp;toseeders=1><font color=#000000>" + std::to_string(seeders) +
                              "</font></a></b></td>\n"
                        : std::string("<td align=right><span class=\"red\">0</span></td>\n");
            // The zero cell is bare here, without the span that the seeder cell has, so the two
            // columns differ in both of their forms.
            page += leechers > 0
                        ? "<td align=right><b><a href=details.php?id=" + id + "&amp;todlers=1>" +
                              std::to_string(leechers) + "</a></b></td>\n"
                        : std::string("<td align=right>0</td>\n");
            page += "<td align=center><i>(anonim)</i></td>\n</tr>\n";
        }
        // The box repeats the first entry's details link after the table has closed. Whatever
        // reads results from this page has to stop at the table's end, or it meets that entry
        // twice.
        const std::string first = std::to_string(entries.front()->id);
        return page +
               "</table>\n<table class=\"polecane\"><tr><td>Polecamy: <a href=details.php?id=" +
               first + ">" + htmlEscape(entries.front()->name) +
               "</a></td></tr></table>\n</body></html>\n";
    }

    // The download link has to keep the id straight after "download.php/", because torrentId reads
    // it from there. The file name serves as both the end of the address and the link text.
    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        const std::string file = torrentFileName(entry);
        return pageStartWithBase(*this, entry.name) + "<h1>" + htmlEscape(entry.name) +
               "</h1>\n<table width=\"750\" border=\"1\" cellspacing=\"0\" cellpadding=\"5\">\n"
               "<tr><td class=\"heading\">Pobierz</td><td><a class=\"index\" href=\"download.php/" +
               std::to_string(entry.id) + "/" + file + "\">" + file +
               "</a></td></tr>\n"
               "<tr><td class=\"heading\">Rozmiar</td><td>" +
               entry.sizeText +
               "</td></tr>\n"
               "<tr><td class=\"heading\">Dodano</td><td>" +
               entry.added + "</td></tr>\n</table>\n</body></html>\n";
    }
};

} // namespace

// Stands outside the unnamed namespace so that makeSites can link to it while the class stays
// private to this file. Deleting through the Site pointer works because Site's destructor is
// virtual.
std::unique_ptr<Site> makeEngine01Site()
{
    return std::make_unique<Engine01Site>();
}

} // namespace zembrax::standin
