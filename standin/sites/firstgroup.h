// The stand-in sites of engine01, engine02 and engine04 to engine19 (one file each), and the
// small things their pages share.
#pragma once

#include "site.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zembrax::standin {

std::unique_ptr<Site> makeEngine01Site();
std::unique_ptr<Site> makeEngine02Site();
std::unique_ptr<Site> makeEngine04Site();
std::unique_ptr<Site> makeEngine05Site();
std::unique_ptr<Site> makeEngine06Site();
std::unique_ptr<Site> makeEngine07Site();
std::unique_ptr<Site> makeEngine08Site();
std::unique_ptr<Site> makeEngine09Site();
std::unique_ptr<Site> makeEngine10Site();
std::unique_ptr<Site> makeEngine11Site();
std::unique_ptr<Site> makeEngine12Site();
std::unique_ptr<Site> makeEngine13Site();
std::unique_ptr<Site> makeEngine14Site();
std::unique_ptr<Site> makeEngine15Site();
std::unique_ptr<Site> makeEngine16Site();
std::unique_ptr<Site> makeEngine17Site();
std::unique_ptr<Site> makeEngine18Site();
std::unique_ptr<Site> makeEngine19Site();

namespace firstgroup {

// The start of one of site's pages up to its <body>: it declares the charset the server sends
// it in (the program reads a page's charset from its head) and makes the site's home address
// the base of its relative links, which is how the plug-ins complete them.
[[nodiscard]] std::string pageStart(const Site &site, std::string_view title);

// A count as the site shows it, `unknown` where the site does not know it.
[[nodiscard]] std::string countText(const std::optional<int> &count, std::string_view unknown);

// The file name under which a site offers an entry's .torrent: "Name_of_it.torrent".
[[nodiscard]] std::string torrentFileName(const CatalogueEntry &entry);

// The number in query parameter `name` when target's path is `path`.
[[nodiscard]] std::optional<int> idParameter(const RequestTarget &target, std::string_view path,
                                             const std::string &name);

// The decoded query parameter `name` when target's path is `path`.
[[nodiscard]] std::optional<std::string> searchParameter(const RequestTarget &target, std::string_view path,
                                                         const std::string &name);

} // namespace firstgroup

} // namespace zembrax::standin
