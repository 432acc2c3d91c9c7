#include "site.h"

#include "sites/sites.h"

namespace zembrax::standin {

std::optional<int> idAfter(std::string_view path, std::string_view prefix)
{
    if (!path.starts_with(prefix))
        return std::nullopt;
    path.remove_prefix(prefix.size());
    int id = 0;
    std::size_t digits = 0;
    while (digits < path.size() && digits < 9 && path[digits] >= '0' && path[digits] <= '9')
        id = id * 10 + (path[digits++] - '0');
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

std::vector<std::unique_ptr<Site>> makeSites()
{
    std::vector<std::unique_ptr<Site>> sites;
    sites.push_back(makeEngine03Site());
    addFirstGroupSites(sites);
    addSecondGroupSites(sites);
    return sites;
}

} // namespace zembrax::standin
