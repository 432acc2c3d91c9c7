// engine35's site: a download list of blocks, one per line, with no dates. A row is an icon
// block, the name block, size, category, seeders, leechers and the row's closing block. The
// details page is ".../index.html", the .torrent ".../download.html". The footer's attributes
// are unquoted: the plug-in reads on past the last row, and a quoted one would read as a name.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

std::string entryFolder(const CatalogueEntry &entry)
{
    return "/torrent/" + std::to_string(entry.id) + "/" + slugOf(entry.name) + "/";
}

class Engine35Site final : public QuerySearchSite
{
public:
    Engine35Site() : QuerySearchSite("engine35.zembrax.test", "/index.php", "keyword") {}

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page =
            pageHead(*this, "Download: " + std::string(phrase)) +
            "<body>\n<div class=\"downloader\" id=\"results\"><div class=\"caption\">Wyniki: " +
            htmlEscape(phrase) +
            "</div>\n<div class=\"columns\">Nazwa | Rozmiar | Kategoria | Seedy | Leechy</div>\n"
            "<div class=\"pages\">Strona 1</div>\n<div class=\"clear\"></div>\n";
        for (const CatalogueEntry *entry : entries) {
            page += "<div class=\"row\"><div class=\"icon\"><img src=\"/img/c" +
                    std::to_string(entry->category) +
                    ".png\"/></div>\n<div class=\"name\"><a href=\"http://" + host() +
                    entryFolder(*entry) + "index.html\"><span title=\"" + htmlEscape(entry->name) +
                    "\">" + htmlEscape(entry->name) + "</span></a></div>\n<div class=\"size\">" +
                    entry->sizeText + "</div>\n<div class=category><a href=\"/kategoria/" +
                    std::to_string(entry->category) + "\">" + htmlEscape(entry->siteCategory) +
                    "</a></div>\n<div class=\"seeders\"><img src=\"/img/up.png\"/>" +
                    countText(entry->seeders) +
                    "</div>\n<div class=\"leechers\"><img src=\"/img/down.png\" />" +
                    countText(entry->leechers) + "</div>\n</div>\n";
        }
        if (entries.empty())
            page += "<p>Brak wyników.</p>\n";
        return page + "</div>\n<div id=footer>engine35.zembrax.test</div>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageHead(*this, entry.name) + "<body><h1>" + htmlEscape(entry.name) + "</h1>\n<p>" +
               entry.sizeText + "</p>\n<p><a href=\"" + entryFolder(entry) +
               "download.html\">Pobierz</a></p></body></html>\n";
    }

    std::optional<int> detailsId(const RequestTarget &target) const override
    {
        return target.path.ends_with("/index.html") ? idAfter(target.path, "/torrent/")
                                                    : std::nullopt;
    }

    std::optional<int> torrentId(const RequestTarget &target) const override
    {
        return target.path.ends_with("/download.html") ? idAfter(target.path, "/torrent/")
                                                       : std::nullopt;
    }
};

} // namespace

std::unique_ptr<Site> makeEngine35Site()
{
    return std::make_unique<Engine35Site>();
}

} // namespace zembrax::standin
