// engine35: a download list laid out in blocks, one per line, read by an open walk. A row is a
// run of blocks: an icon, the name with its link, size, category, seeders, leechers, and one
// closing block. The .torrent address is the details address with "download.html" for
// "index.html". The list shows no dates.
#include "engineinfo.h"
#include "openwalk.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine35.zembrax.test/"
constexpr std::string_view kName = "engine35.zembrax.test";

constexpr std::string_view kBlockEnd = "</div>";

// "Work after "</div>" plus one": past the block's end and its line break.
void nextBlock(WalkCursor &work)
{
    work.skipPast(kBlockEnd, kBlockEnd.size() + 1);
}

// The block a field is cut from: the work text up to and including the first character of its
// next "</div>".
std::string_view block(WalkCursor &work)
{
    return work.textUpTo(kBlockEnd, 1);
}

// "The block after `after`, before `before`".
std::string_view blockField(WalkCursor &work, std::string_view after, std::string_view before)
{
    return TextBefore(TextAfter(block(work), after), before);
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine35.zembrax.test", SITE "index.php?keyword=#%szukany_wyraz%#", SITE,
                         "", "", ZEMBRAX_AUTHOR_2, "1.0", ZEMBRAX_ABOUT_C)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    const std::string_view region =
        CutRegion(PageView(page, pageLength), "<div class=\"downloader\" ");
    // The first row begins four blocks after the region's first "</div>".
    WalkCursor work(region);
    work.skipPast(kBlockEnd, 0);
    for (int i = 0; i < 4; ++i)
        nextBlock(work);
    WalkOpenRows(out, kAllRows, [&work](ResultLine &line) {
        nextBlock(work);
        line.name = blockField(work, "title=\"", "\">");
        line.detailsUrl = blockField(work, "a href=\"", "\">");
        line.torrentUrl = ReplaceAllIgnoreCase(line.detailsUrl, "index.html", "download.html");
        nextBlock(work);
        line.size = blockField(work, "\">", "<");
        nextBlock(work);
        line.category = blockField(work, "\">", "</a>");
        nextBlock(work);
        line.seeders = blockField(work, "\"/>", "<");
        nextBlock(work);
        line.leechers = blockField(work, "\" />", "<");
        nextBlock(work);
        nextBlock(work);
    });
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
