#include "trackeraddress.h"

#include <charconv>

namespace zembrax::torrent {

std::string EscapeInfoHash(std::string_view bytes)
{
    static constexpr std::string_view kPlain =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_;:,./";
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        if (kPlain.find(c) != std::string_view::npos) {
            out += c;
        } else {
            // The shift needs an unsigned value, as a negative char would give a negative index.
            // Byte 0xE3 gives digits 14 and 3, so "%e3".
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0x0f];
        }
    }
    return out;
}

HostPort SplitHostPort(std::string_view address)
{
    // The lowered copy serves the scheme test only; the host keeps its letter case.
    std::string lowered(address);
    for (char &c : lowered) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    std::string_view rest = address;
    if (lowered.find("http://") != std::string::npos)
        rest.remove_prefix(std::min<std::size_t>(7, rest.size()));
    const std::size_t colon = rest.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view afterColon = rest.substr(colon + 1);
        return {std::string(rest.substr(0, colon)),
                std::string(afterColon.substr(0, afterColon.find('/')))};
    }
    return {std::string(rest.substr(0, rest.find('/'))), "80"};
}

std::optional<int> portNumber(std::string_view port)
{
    int value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || error != std::errc() || end != port.data() + port.size() || value < 1 ||
        value > 65535)
        return std::nullopt;
    return value;
}

ScrapeAddress scrapeAddressOf(std::string_view announce, std::string_view infoHash)
{
    const std::size_t slash = announce.rfind('/');
    if (slash == std::string_view::npos)
        return {{}, ScrapeAddressError::NoSlash};
    constexpr std::string_view kAnnounce = "/announce";
    if (announce.substr(slash, kAnnounce.size()) != kAnnounce)
        return {{}, ScrapeAddressError::NotAnnounce};
    std::string address(announce.substr(0, slash + 1));
    address += "scrape";
    address += announce.substr(slash + kAnnounce.size());
    if (address.find('?') == std::string::npos)
        address += "?info_hash=" + EscapeInfoHash(infoHash);
    else if (address.find("info_hash=") == std::string::npos)
        address += "&info_hash=" + EscapeInfoHash(infoHash);
    return {std::move(address), std::nullopt};
}

} // namespace zembrax::torrent
