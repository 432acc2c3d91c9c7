// A request target as a proxy receives it ("http://host/path?query") or as a site does
// ("/path?query" with a Host header), split into host, path and decoded query parameters.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zembrax::standin {

struct RequestTarget
{
    std::string host; // lower case, without port
    std::string path; // as sent (not decoded), always beginning with "/"
    std::string query;
    std::multimap<std::string, std::string> parameters; // decoded as a form: "%XX" and "+"

    [[nodiscard]] std::optional<std::string> parameter(const std::string &name) const;
};

[[nodiscard]] std::optional<RequestTarget> parseRequestTarget(std::string_view target,
                                                              std::string_view hostHeader);

// "%XX" sequences to bytes and, when plusIsSpace, "+" to a space.
[[nodiscard]] std::string percentDecode(std::string_view text, bool plusIsSpace);

// Text safe inside HTML.
[[nodiscard]] std::string htmlEscape(std::string_view text);

} // namespace zembrax::standin
