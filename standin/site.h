// One stand-in search site: how it recognises its search, and its pages in the format its
// plug-in cuts. Every site shows the shared catalogue; a site is added per engine.
#pragma once

#include "catalogue.h"
#include "requesttarget.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zembrax::standin {

class Site
{
public:
    virtual ~Site() = default;

    // The host name the engine's addresses use, such as "engine03.zembrax.test".
    [[nodiscard]] virtual std::string host() const = 0;
    // Whether requests to host go to this site; a site whose search lives on a host of its own
    // answers for that one too.
    [[nodiscard]] virtual bool servesHost(const std::string &name) const { return name == host(); }
    // The phrase, decoded, when the target is this site's search; nullopt otherwise.
    [[nodiscard]] virtual std::optional<std::string>
    searchPhrase(const RequestTarget &target) const = 0;
    // The results page for the entries found (never more than pageSize() of them); for none,
    // the site's page for an empty result.
    [[nodiscard]] virtual std::string
    resultsPage(std::string_view phrase,
                const std::vector<const CatalogueEntry *> &entries) const = 0;
    [[nodiscard]] virtual std::string detailsPage(const CatalogueEntry &entry) const = 0;
    // The page at "/": a visitor's welcome with the login and registration links, or, for a
    // site that plays a member who is logged in, that member's welcome.
    [[nodiscard]] virtual std::string homePage() const;

    // The entry of a details page or a .torrent download address; by default
    // "/details/ID" and "/torrent/ID/...".
    [[nodiscard]] virtual std::optional<int> detailsId(const RequestTarget &target) const;
    [[nodiscard]] virtual std::optional<int> torrentId(const RequestTarget &target) const;

    // How many results one page shows.
    [[nodiscard]] virtual std::size_t pageSize() const { return 100; }
    // The charset of the site's pages; "utf-8", "windows-1250" or "iso-8859-2".
    [[nodiscard]] virtual std::string charset() const { return "utf-8"; }
};

// The number after prefix at the start of path ("/details/12" with "/details/" gives 12).
[[nodiscard]] std::optional<int> idAfter(std::string_view path, std::string_view prefix);

// Every stand-in site, one per engine host.
[[nodiscard]] std::vector<std::unique_ptr<Site>> makeSites();

} // namespace zembrax::standin
