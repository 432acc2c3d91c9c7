/*
 * Splits a request target into host, path and parameters, and holds the text helpers for decoding
 * and for HTML. parseRequestTarget first settles where the host comes from, then cuts the rest at
 * the "?", and passes each parameter name and value through percentDecode. The path is left
 * encoded, so code that compares paths sees what the client sent.
 */
#include "requesttarget.h"

namespace zembrax::standin {

namespace {

// Gives -1 for a character that is no hex digit, which percentDecode uses to recognise a broken
// sequence.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "Tracker.Test:8080" becomes "tracker.test", so that hosts can be compared with ==. Only A-Z are
// folded, whatever the locale.
std::string lowerHost(std::string_view host)
{
    std::string out(host.substr(0, host.find(':')));
    for (char &c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

} // namespace

// Tells an absent parameter from an empty one: "?wyraz=" gives an empty string, a query without
// wyraz gives nullopt.
std::optional<std::string> RequestTarget::parameter(const std::string &name) const
{
    const auto it = parameters.find(name);
    return it == parameters.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::string percentDecode(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // An incomplete or invalid sequence is copied as it stands: "lost%" and "%zz" stay
        // unchanged. Decoding is done once, so "%2541" gives "%41" and not "A".
        if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::optional<RequestTarget> parseRequestTarget(std::string_view target,
                                                std::string_view hostHeader)
{
    RequestTarget parsed;
    if (const auto scheme = target.find("://");
        scheme != std::string_view::npos && !target.starts_with('/')) {
        const std::string_view rest = target.substr(scheme + 3);
        const std::size_t slash = rest.find_first_of("/?");
        parsed.host = lowerHost(rest.substr(0, slash));
        target = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
    } else {
        parsed.host = lowerHost(hostHeader);
    }
    if (parsed.host.empty() || target.empty())
        return std::nullopt;
    const std::size_t question = target.find('?');
    parsed.path = std::string(target.substr(0, question));
    if (parsed.path.empty() || parsed.path.front() != '/')
        parsed.path.insert(parsed.path.begin(), '/');
    if (question != std::string_view::npos) {
        parsed.query = std::string(target.substr(question + 1));
        std::string_view query = parsed.query;
        // Pairs are split before decoding, so "%26" and "%3D" remain part of a value. Only the
        // first "=" separates: "a=b=c" gives a the value "b=c", and "b" alone gets an empty value.
        while (!query.empty()) {
            const std::size_t amp = query.find('&');
            const std::string_view pair = query.substr(0, amp);
            const std::size_t eq = pair.find('=');
            parsed.parameters.emplace(percentDecode(pair.substr(0, eq), true),
                                      eq == std::string_view::npos
                                          ? std::string()
                                          : percentDecode(pair.substr(eq + 1), true));
            query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        }
    }
    return parsed;
}

// Works in one pass, so the "&" of an inserted entity is not escaped again. Bytes above ASCII pass
// through unchanged, which lets it serve UTF-8 and Windows-1250 text alike.
std::string htmlEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

} // namespace zembrax::standin
