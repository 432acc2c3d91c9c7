/*
 * Makes the text and markup that the sites' pages are put together from, and reads phrases and
 * numbers back out of the addresses asked for. Both page openings go through one helper, so the
 * charset declared in a page is the one its site reports. The readers return nullopt for an
 * address that is not theirs, which lets a caller try its next kind of page.
 */
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// The head of a page, with whatever goes between its charset and its title.
std::string head(const Site &site, std::string_view beforeTitle, std::string_view title)
{
    // The title is escaped here, so callers pass it as plain text; beforeTitle goes in as it is
    // and must already be markup.
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=" +
           site.charset() + "\">" + std::string(beforeTitle) + "<title>" + htmlEscape(title) +
           "</title></head>\n";
}

} // namespace

std::optional<std::string> phraseInPath(std::string_view path, std::string_view prefix,
                                        std::string_view suffix)
{
    // The length is checked first because prefix and suffix could share characters: "/s/" starts
    // with "/s/" and ends with "/", but 3 is less than 3 + 1, so it is refused instead of being
    // cut past its end.
    if (path.size() < prefix.size() + suffix.size() || !path.starts_with(prefix) ||
        !path.ends_with(suffix))
        return std::nullopt;
    path.remove_prefix(prefix.size());
    path.remove_suffix(suffix.size());
    return percentDecode(path, false);
}

std::optional<int> idParameter(const RequestTarget &target, std::string_view path,
                               const std::string &name)
{
    if (target.path != path)
        return std::nullopt;
    const std::optional<std::string> value = target.parameter(name);
    // A missing parameter gives nullopt, and so does a value in which idAfter finds no number.
    return value ? idAfter(*value, "") : std::nullopt;
}

std::string countText(const std::optional<int> &count, std::string_view unknown)
{
    return count ? std::to_string(*count) : std::string(unknown);
}

std::string torrentFileName(const CatalogueEntry &entry)
{
    return slugOf(entry.name) + ".torrent";
}

std::string torrentPath(const CatalogueEntry &entry)
{
    return "torrent/" + std::to_string(entry.id) + "/" + torrentFileName(entry);
}

std::string pageHead(const Site &site, std::string_view title)
{
    return head(site, "", title);
}

std::string pageStartWithBase(const Site &site, std::string_view title)
{
    return head(site, "\n<base href=\"http://" + site.host() + "/\">", title) + "<body>\n";
}

} // namespace zembrax::standin
