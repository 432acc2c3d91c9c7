// The sites of engine01, engine02 and engine04 to engine19.
#include "firstgroup.h"

#include "sites.h"

namespace zembrax::standin {

// Appends one new site per engine to the caller's list, and supplies helpers that write page parts
// and read requests. The helpers keep no state: their text comes from the site, entry or count
// passed in, and the two request readers give nullopt when the path differs.
void addFirstGroupSites(std::vector<std::unique_ptr<Site>> &sites)
{
    // The braces work with auto because all makers have the same function type. Their order is the
    // order of appending, after any sites already in the list.
    for (auto make : {makeEngine01Site, makeEngine02Site, makeEngine04Site, makeEngine05Site, makeEngine06Site,
                      makeEngine07Site, makeEngine08Site, makeEngine09Site, makeEngine10Site, makeEngine11Site,
                      makeEngine12Site, makeEngine13Site, makeEngine14Site, makeEngine15Site, makeEngine16Site,
                      makeEngine17Site, makeEngine18Site, makeEngine19Site})
        sites.push_back(make());
}

namespace firstgroup {

// Only the title is escaped; host and charset go in unchanged.
std::string pageStart(const Site &site, std::string_view title)
{
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + site.charset() +
           "\">\n<base href=\"http://" + site.host() + "/\"><title>" + htmlEscape(title) +
           "</title></head>\n<body>\n";
}

// A known count of 0 gives "0", not the unknown text.
std::string countText(const std::optional<int> &count, std::string_view unknown)
{
    return count ? std::to_string(*count) : std::string(unknown);
}

std::string torrentFileName(const CatalogueEntry &entry)
{
    return slugOf(entry.name) + ".torrent";
}

std::optional<int> idParameter(const RequestTarget &target, std::string_view path, const std::string &name)
{
    if (target.path != path)
        return std::nullopt;
    // The empty prefix means nothing has to precede the number.
    const std::optional<std::string> value = target.parameter(name);
    return value ? idAfter(*value, "") : std::nullopt;
}

std::optional<std::string> searchParameter(const RequestTarget &target, std::string_view path,
                                           const std::string &name)
{
    return target.path == path ? target.parameter(name) : std::nullopt;
}

} // namespace firstgroup

} // namespace zembrax::standin
