// What the stand-in sites of engine20 to engine37 share: their makers, a base for sites whose
// search takes the phrase from one query parameter, and the bits of markup they all write.
#pragma once

#include "sites.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zembrax::standin::secondgroup {

// A site whose search is one path with the phrase in one query parameter.
class QuerySearchSite : public Site
{
public:
    QuerySearchSite(std::string host, std::string path, std::string parameter)
        : m_host(std::move(host)), m_path(std::move(path)), m_parameter(std::move(parameter))
    {
    }

    [[nodiscard]] std::string host() const override { return m_host; }
    [[nodiscard]] std::optional<std::string>
    searchPhrase(const RequestTarget &target) const override
    {
        return target.path == m_path ? target.parameter(m_parameter) : std::nullopt;
    }

private:
    std::string m_host;
    std::string m_path;
    std::string m_parameter;
};

// The phrase of a search that puts it in the path, between prefix and suffix, decoded; nullopt
// for any other path.
[[nodiscard]] std::optional<std::string>
phraseInPath(std::string_view path, std::string_view prefix, std::string_view suffix);

// A seeders or leechers count as a site shows it; `unknown` when the site does not know it.
[[nodiscard]] std::string countText(const std::optional<int> &count,
                                    std::string_view unknown = "-");

// The .torrent's file name, and the relative address at which the stand-in serves it by default
// ("torrent/ID/NAME.torrent").
[[nodiscard]] std::string torrentFileName(const CatalogueEntry &entry);
[[nodiscard]] std::string torrentPath(const CatalogueEntry &entry);

// "<html><head>" with the charset declared, the title, "</head>"; the body is the caller's.
[[nodiscard]] std::string pageHead(std::string_view title, std::string_view charset = "utf-8");

std::unique_ptr<Site> makeEngine20Site();
std::unique_ptr<Site> makeEngine21Site();
std::unique_ptr<Site> makeEngine22Site();
std::unique_ptr<Site> makeEngine23Site();
std::unique_ptr<Site> makeEngine24Site();
std::unique_ptr<Site> makeEngine25Site();
std::unique_ptr<Site> makeEngine26Site();
std::unique_ptr<Site> makeEngine27Site();
std::unique_ptr<Site> makeEngine28Site();
std::unique_ptr<Site> makeEngine29Site();
std::unique_ptr<Site> makeEngine30Site();
std::unique_ptr<Site> makeEngine31Site();
std::unique_ptr<Site> makeEngine32Site();
std::unique_ptr<Site> makeEngine33Site();
std::unique_ptr<Site> makeEngine34Site();
std::unique_ptr<Site> makeEngine35Site();
std::unique_ptr<Site> makeEngine36Site();
std::unique_ptr<Site> makeEngine37Site();

} // namespace zembrax::standin::secondgroup
