// What the stand-in sites share: a base for sites whose search takes the phrase from one query
// parameter, the addresses they answer, and the pieces of text and markup their pages are made
// of. Every site is built from these, so that two sites that show a thing alike show it by the
// same code.
#pragma once

#include "site.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zembrax::standin {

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

// The number in query parameter `name` when target's path is `path`.
[[nodiscard]] std::optional<int> idParameter(const RequestTarget &target, std::string_view path,
                                             const std::string &name);

// A seeders or leechers count as a site shows it; `unknown` when the site does not know it.
[[nodiscard]] std::string countText(const std::optional<int> &count,
                                    std::string_view unknown = "-");

// The file name under which a site offers an entry's .torrent ("Name_of_it.torrent"), and the
// relative address at which the stand-in serves it by default ("torrent/ID/Name_of_it.torrent").
[[nodiscard]] std::string torrentFileName(const CatalogueEntry &entry);
[[nodiscard]] std::string torrentPath(const CatalogueEntry &entry);

// "<html><head>" with the site's charset declared (the program reads a page's charset from its
// head, and the server sends the page in that charset), the title, "</head>"; the body is the
// caller's.
[[nodiscard]] std::string pageHead(const Site &site, std::string_view title);

// The same head declaring the site's home address as the base of relative links, which is how
// the plug-ins of these sites complete them, and the "<body>" opened.
[[nodiscard]] std::string pageStartWithBase(const Site &site, std::string_view title);

} // namespace zembrax::standin
