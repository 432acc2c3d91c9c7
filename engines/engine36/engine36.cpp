// engine36: a members' tracker whose result list is drawn by a script from arrays, read by an
// open walk of at most 400 rows. Each row is one "data[" array of quoted texts (category, name,
// size in megabytes without a unit, seeders, leechers) followed by an array element holding the
// torrent's number. The list has no dates and no .torrent links: Description takes the download
// link from the details page.
#include "engineinfo.h"
#include "openwalk.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

#define SITE "http://engine36.zembrax.test/"
constexpr std::string_view kName = "engine36.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::size_t kMaxRows = 400;
constexpr std::string_view kRowStart = "data[";
constexpr std::string_view kQuote = "\"";

// "After "data[" plus one".
void nextArray(WalkCursor &work)
{
    work.skipPast(kRowStart, kRowStart.size() + 1);
}

// Work after the next double quote, `count` times.
void skipQuotes(WalkCursor &work, int count)
{
    for (int i = 0; i < count; ++i)
        work.skipPast(kQuote);
}

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine36.zembrax.test",
                         SITE "szukaj2.php?szukaj=#%szukany_wyraz%#&value=0&type=0", SITE,
                         SITE "login.php", SITE "users/registration.php", ZEMBRAX_AUTHOR_2, "0.7",
                         ZEMBRAX_ABOUT_C)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    ResultSlots out(slots, highIndex, kName);
    WalkCursor work(CutRegion(PageView(page, pageLength), "var cols"));
    nextArray(work);
    WalkOpenRows(out, kMaxRows, [&work](ResultLine &line) {
        skipQuotes(work, 3);
        line.category = TrimBlanks(work.textBefore(kQuote));
        skipQuotes(work, 2);
        line.name = work.textBefore(kQuote);
        skipQuotes(work, 2);
        line.size = Concat({work.textBefore(kQuote), " MB"});
        skipQuotes(work, 2);
        line.seeders = work.textBefore(kQuote);
        skipQuotes(work, 2);
        line.leechers = work.textBefore(kQuote);
        nextArray(work);
        line.detailsUrl = Concat({kSite, "torrent/", work.textAfterUpTo("]=", ";")});
        nextArray(work);
    });
}

ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    // The download link stands within the 100 characters before its "pobierz.php?".
    const std::string_view text = PageView(page, pageLength);
    const std::size_t at = text.find("pobierz.php?");
    if (at == std::string_view::npos)
        return;
    const std::string_view near = text.substr(at >= 100 ? at - 100 : 0);
    const std::string_view start = ";\" href=\"";
    const std::string_view address = TextBefore(TextAfter(near, start), "\">");
    if (Contains(near, start) && !address.empty())
        WriteDetailsAddress(buffer, address);
}
