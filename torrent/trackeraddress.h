// Tracker addresses: the scrape address that belongs to an announce address, the escaping of a
// raw info-hash in it, and the host and port of a tracker for the reachability check.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zembrax::torrent {

// Every byte outside "0-9A-Za-z-_;:,./" as "%" and two lower-case hex digits.
[[nodiscard]] std::string EscapeInfoHash(std::string_view bytes);

struct HostPort
{
    std::string host;
    std::string port;
};

// "http://host:port/path" gives host and port; without a port, port "80".
[[nodiscard]] HostPort SplitHostPort(std::string_view address);

// The port text as a TCP port, or nothing when it is not one (an address that is not http).
[[nodiscard]] std::optional<int> portNumber(std::string_view port);

enum class ScrapeAddressError { NoSlash, NotAnnounce };

struct ScrapeAddress
{
    std::string address; // valid when error is empty
    std::optional<ScrapeAddressError> error;
};

// The last path segment "announce" becomes "scrape" (a suffix such as ".php" and a query stay),
// and the escaped info-hash is added unless the query already holds one.
[[nodiscard]] ScrapeAddress scrapeAddressOf(std::string_view announce, std::string_view infoHash);

} // namespace zembrax::torrent
