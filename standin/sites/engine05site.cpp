// engine05's site: a results table in which only the first cell of a row is a plain "<td>"; the
// phrase is marked in names, and a pager table closes the page.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// text, HTML-escaped, with every word of the phrase (letters A-Z without case) in a mark span.
std::string marked(std::string_view text, std::string_view phrase)
{
    // Matching runs on the plain text and each piece is escaped afterwards; matching escaped text
    // would let the word "amp" hit inside "&amp;".
    const std::vector<std::string_view> words = phraseWords(phrase);
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        for (std::string_view word : words) {
            // The longest word wins: for "lin" and "linux", the text "Linux" is marked whole. The
            // piece is as long as the word, so containing it means equalling it. An empty word
            // never passes the first test.
            if (word.size() > length && at + word.size() <= text.size() &&
                containsIgnoringCase(text.substr(at, word.size()), word))
                length = word.size();
        }
        // Skipping the whole match keeps spans from overlapping; without a match the loop still
        // moves on by one byte, so it ends.
        if (length > 0) {
            out += "<span class=\"n\">" + htmlEscape(text.substr(at, length)) + "</span>";
            at += length;
        } else {
            out += htmlEscape(text.substr(at, 1));
            ++at;
        }
    }
    return out;
}

// Addresses here begin with a slash, so they don't depend on which page they stand in.
class Engine05Site final : public QuerySearchSite
{
public:
    Engine05Site() : QuerySearchSite("engine05.zembrax.test", "/search-all-torrents/", "qa") {}

    // An empty result keeps the table with an empty body, and the count above it reads 0.
    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageStartWithBase(*this, "Search all torrents") +
                           "<div class=\"msg\"><b>" + std::to_string(entries.size()) +
                           "</b> results found for <b>" + htmlEscape(phrase) +
                           "</b></div>\n<table "
                           "class=\"results\"><thead><tr><th>Added</th><th>Name</th><th>Size</th>"
                           "<th>Seeds</th><th>Peers</th></tr></thead><tbody>\n";
        for (const CatalogueEntry *entry : entries) {
            const std::string id = std::to_string(entry->id);
            // The size is marked too, so the phrase "700" splits "700 MB" into a span and plain
            // text. Class "n" is on the name cell as well as on the mark spans, so it doesn't
            // identify either by itself.
            page +=
                "<tr><td><font color=\"#666666\">" + entry->added +
                "</font></td><td class=\"n\"><a href=\"/" + torrentPath(*entry) +
                "\" rel=\"nofollow\"><img src=\"/img/dl.gif\" alt=\"\" /></a> <a href=\"/details/" +
                id +
                "\" onmouseover=\"return ddrivetip('Category: " + htmlEscape(entry->siteCategory) +
                "', 300)\" onmouseout=\"hideddrivetip()\">" + marked(entry->name, phrase) +
                "</a></td><td align=\"right\">" + marked(entry->sizeText, phrase) +
                "</td><td align=\"right\"><span class=\"s\">" + countText(entry->seeders) +
                "</span></td><td align=\"right\"><span class=\"l\">" + countText(entry->leechers) +
                "</span></td></tr>\n";
        }
        // The pager is fixed text, whatever the number of entries, and makes a second table after
        // the results.
        return page + "</tbody></table>\n<table class=\"pager\"><tr><td>Page "
                      "1</td></tr></table>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageStartWithBase(*this, entry.name) + "<h1>" + htmlEscape(entry.name) +
               "</h1>\n<p>Category: " + htmlEscape(entry.siteCategory) + "</p>\n<p><a href=\"/" +
               torrentPath(entry) + "\">Download torrent</a></p>\n</body></html>\n";
    }
};

} // namespace

// Returns the site as its base type, owned by the caller.
std::unique_ptr<Site> makeEngine05Site()
{
    return std::make_unique<Engine05Site>();
}

} // namespace zembrax::standin
