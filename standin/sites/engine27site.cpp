// engine27's site: a film site whose hits are blocks of their own after an advertisement. It
// has no details pages; its home page lists the newest torrents.
#include "sites.h"
#include "sitekit.h"

namespace zembrax::standin {

namespace {

// Answers both the home page and a search with the same list of hits, each in its own block.
// searchPhrase joins the two: the root path counts as a search for an empty phrase, and other
// paths go to the inherited reader. Hits link straight to the .torrent, and detailsId recognises
// no request.
class Engine27Site final : public QuerySearchSite
{
public:
    Engine27Site() : QuerySearchSite("engine27.zembrax.test", "/search.php", "search") {}

    std::optional<std::string> searchPhrase(const RequestTarget &target) const override
    {
        // An empty string is still a value, which differs from "no search"; writing "return {}"
        // here would give the empty optional instead.
        if (target.path == "/")
            return std::string();
        // The class name in front is needed: without it the method would call itself without end.
        return QuerySearchSite::searchPhrase(target);
    }

    std::string resultsPage(std::string_view phrase,
                            const std::vector<const CatalogueEntry *> &entries) const override
    {
        std::string page = pageHead(*this, "DivX torrents") +
                           "<body>\n<!-- CPXInteractive begin --><script "
                           "type=\"text/javascript\">cpx(468);</script>"
                           "<!-- CPXInteractive end -->\n<div class=\"list\">\n";
        // The list's div is already open at this point, so this ending closes it as well. The
        // advertisement stands above the notice too.
        if (entries.empty())
            return page + "<p>Sorry, no torrents matched \"" + htmlEscape(phrase) +
                   "\".</p>\n</div></body></html>\n";
        for (const CatalogueEntry *entry : entries) {
            // Labels and brackets stay outside the spans, so each span holds just the bare size,
            // date or count.
            page += "<div class=\"alltorrents\"><table class=\"t\"><tr><td class=\"icon\"><img "
                    "src=\"/img/divx.gif\" "
                    "alt=\"DivX\"></td><td class=\"name\"><span><a href=\"" +
                    torrentPath(*entry) + "\">" + htmlEscape(entry->name) +
                    "</a></span></td><td class=\"size\">[size: <span>" + entry->sizeText +
                    "</span>]</td><td class=\"date\">[Added: <span>" + entry->added +
                    "</span>]</td><td class=\"seeders\">[S: <span>" + countText(entry->seeders) +
                    "</span>]</td><td class=\"leechers\">[L: <span>" + countText(entry->leechers) +
                    "</span>]</td></tr></table></div>\n";
        }
        return page + "</div>\n</body></html>\n";
    }

    std::string detailsPage(const CatalogueEntry &entry) const override
    {
        return pageHead(*this, entry.name) + "<body><p><a href=\"/" + torrentPath(entry) + "\">" +
               htmlEscape(entry.name) + "</a></p></body></html>\n";
    }

    // No page of the site is a details page.
    std::optional<int> detailsId(const RequestTarget &) const override { return std::nullopt; }
};

} // namespace

std::unique_ptr<Site> makeEngine27Site()
{
    return std::make_unique<Engine27Site>();
}

} // namespace zembrax::standin
