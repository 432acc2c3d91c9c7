// The sites of engine20 to engine37, and the markup they share.
#include "secondgroup.h"

namespace zembrax::standin {

namespace secondgroup {

// Supplies the second group's shared page parts and appends its sites to the caller's list.
// phraseInPath handles searches whose phrase is part of the path, the other helpers turn entries,
// counts and titles into text, and addSecondGroupSites creates the sites in engine order.
std::optional<std::string> phraseInPath(std::string_view path, std::string_view prefix,
                                        std::string_view suffix)
{
    // The length test keeps prefix and suffix from sharing characters: path "/s/" with prefix
    // "/s/" and suffix "/" matches both but is too short, and removing both would overrun the
    // view.
    if (path.size() < prefix.size() + suffix.size() || !path.starts_with(prefix) ||
        !path.ends_with(suffix))
        return std::nullopt;
    path.remove_prefix(prefix.size());
    path.remove_suffix(suffix.size());
    return percentDecode(path, false);
}

std::string countText(const std::optional<int> &count, std::string_view unknown)
{
    return count ? std::to_string(*count) : std::string(unknown);
}

std::string torrentFileName(const CatalogueEntry &entry)
{
    return slugOf(entry.name) + ".torrent";
}

// There is no leading slash, so a caller wanting the path from the root adds it.
std::string torrentPath(const CatalogueEntry &entry)
{
    return "torrent/" + std::to_string(entry.id) + "/" + torrentFileName(entry);
}

std::string pageHead(std::string_view title, std::string_view charset)
{
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=" +
           std::string(charset) + "\"><title>" + htmlEscape(title) + "</title></head>\n";
}

} // namespace secondgroup

void addSecondGroupSites(std::vector<std::unique_ptr<Site>> &sites)
{
    using namespace secondgroup;
    for (auto make :
         {makeEngine20Site, makeEngine21Site, makeEngine22Site, makeEngine23Site, makeEngine24Site,
          makeEngine25Site, makeEngine26Site, makeEngine27Site, makeEngine28Site, makeEngine29Site,
          makeEngine30Site, makeEngine31Site, makeEngine32Site, makeEngine33Site, makeEngine34Site,
          makeEngine35Site, makeEngine36Site, makeEngine37Site})
        sites.push_back(make());
}

} // namespace zembrax::standin
