/*
 * Supplies what a site falls back on when it doesn't override it: reading an entry id out of a
 * request path, and a home page built from the site's own host(). It also builds the list of sites
 * by calling one factory per engine. The caller owns the new objects in the returned vector.
 */
#include "site.h"

#include "sites/sitekit.h"
#include "sites/sites.h"

namespace zembrax::standin {

// Text after the digits is ignored, so "/torrent/12/name.torrent" with "/torrent/" gives 12.
std::optional<int> idAfter(std::string_view path, std::string_view prefix)
{
    if (!path.starts_with(prefix))
        return std::nullopt;
    path.remove_prefix(prefix.size());
    int id = 0;
    std::size_t digits = 0;
    // Stopping at nine digits keeps id at 999999999 or less, which fits a 32-bit int; a longer
    // number is cut, not rejected.
    while (digits < path.size() && digits < 9 && path[digits] >= '0' && path[digits] <= '9')
        id = id * 10 + (path[digits++] - '0');
    // Counting digits tells "/details/0", which gives 0, from "/details/", which gives nullopt.
    return digits > 0 ? std::optional<int>(id) : std::nullopt;
}

std::optional<int> Site::detailsId(const RequestTarget &target) const
{
    return idAfter(target.path, "/details/");
}

std::optional<int> Site::torrentId(const RequestTarget &target) const
{
    return idAfter(target.path, "/torrent/");
}

std::string Site::homePage() const
{
    return pageStartWithBase(*this, host()) + "<h1>" + host() +
           "</h1>\n<form action=\"/\"><input name=\"q\"> <input type=\"submit\" "
           "value=\"Szukaj\"></form>\n<p><a href=\"login.php\">Zaloguj się</a> | <a "
           "href=\"signup.php\">Zarejestruj się</a></p>\n</body></html>\n";
}

std::vector<std::unique_ptr<Site>> makeSites()
{
    std::vector<std::unique_ptr<Site>> sites;
    // The vector keeps this order, and a factory left out here adds no site.
    for (auto make :
         {makeEngine01Site, makeEngine02Site, makeEngine03Site, makeEngine04Site, makeEngine05Site,
          makeEngine06Site, makeEngine07Site, makeEngine08Site, makeEngine09Site, makeEngine10Site,
          makeEngine11Site, makeEngine12Site, makeEngine13Site, makeEngine14Site, makeEngine15Site,
          makeEngine16Site, makeEngine17Site, makeEngine18Site, makeEngine19Site, makeEngine20Site,
          makeEngine21Site, makeEngine22Site, makeEngine23Site, makeEngine24Site, makeEngine25Site,
          makeEngine26Site, makeEngine27Site, makeEngine28Site, makeEngine29Site, makeEngine30Site,
          makeEngine31Site, makeEngine32Site, makeEngine33Site, makeEngine34Site, makeEngine35Site,
          makeEngine36Site, makeEngine37Site})
        sites.push_back(make());
    return sites;
}

} // namespace zembrax::standin
