// engine03: one result table, one row per "<tr bgcolor=" piece.
#include "engineinfo.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

namespace {

// A macro, because the literal is joined to the search path at compile time; kSite serves the
// addresses built at run time.
#define SITE "http://engine03.zembrax.test/"
constexpr std::string_view kName = "engine03.zembrax.test";
constexpr std::string_view kSite = SITE;

constexpr std::string_view kRegionStart =
    "<table cellpadding=\"1\" cellspacing=\"0\" width=\"100%\" class=\"tab_results\">";
constexpr std::string_view kResultsPresent = "</tr><tr bgcolor=\"#FFFFFF\"";
// Ends before the colour, so rows of any background are split, while the test for results above
// needs a white one.
constexpr std::string_view kRowMarker = "<tr bgcolor=\"";
constexpr std::string_view kLinkStart = "<a href=\"";
constexpr std::string_view kImageStart = "\"><img src=\"";
constexpr std::string_view kCellText = ";\">";
constexpr std::string_view kCellEnd = "</font></th>";
constexpr std::string_view kNameEnd = "</a></th>";

} // namespace

ZEMBRAX_ENGINE_CONSTANTS("engine03.zembrax.test", SITE "search?q=#%szukany_wyraz%#", SITE, "", "",
                         ZEMBRAX_AUTHOR_1, "1.1", ZEMBRAX_ABOUT_A)

ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    const std::string_view region = CutRegion(PageView(page, pageLength), kRegionStart);
    if (!Contains(region, kResultsPresent)) {
        StoreEmptyLine(slots, highIndex, kName);
        return;
    }
    const Pieces rows = SplitText(region, kRowMarker);
    const std::size_t k = CountParts(rows);
    for (std::size_t i = 0; i < k; ++i) {
        const std::string_view row = rows[i];
        ResultLine line;
        line.source = kName;
        line.torrentUrl = std::string(kSite).append(TextBetween(row, kLinkStart, kImageStart));

        // The first link after the icon is passed over: the three skips leave the cursor inside
        // the second one, at the start of the details address.
        std::string_view cursor = row;
        SkipPast(cursor, kImageStart);
        SkipPast(cursor, kLinkStart);
        SkipPast(cursor, kLinkStart);
        line.detailsUrl = std::string(kSite).append(TextBefore(cursor, "\" class=\""));
        // The colour tags inside the name are taken out, leaving the plain text.
        line.name = ReplaceAll(ReplaceAll(TextBetween(cursor, "class=\"BlckUnd\">", kNameEnd),
                                          "<font color=\"#CC0000\">", ""),
                               "</font>", "");
        SkipPast(cursor, kNameEnd);
        // The category is read without moving the cursor. The four cells after it share the same
        // markers, so each must be skipped before the next is read, or the same cell would be read
        // twice.
        line.category = TextBetween(cursor, "<b>", "</b>");
        line.size = TextBetween(cursor, kCellText, kCellEnd);
        SkipPast(cursor, kCellEnd);
        line.added = TextBetween(cursor, kCellText, kCellEnd);
        SkipPast(cursor, kCellEnd);
        // An X in either letter case is shown as a dash.
        line.seeders = ReplaceAllIgnoreCase(TextBetween(cursor, kCellText, kCellEnd), "X", "-");
        SkipPast(cursor, kCellEnd);
        line.leechers = ReplaceAllIgnoreCase(TextBetween(cursor, kCellText, kCellEnd), "X", "-");

        if (line.name.empty() || Contains(line.name, kName))
            continue;
        // The slot number is the piece's own, so a dropped piece leaves a gap: when piece 0 is
        // dropped, piece 1 still goes to slot 1.
        StoreLine(slots, highIndex, i, JoinLine(line));
    }
}

// Every line carries its .torrent address, so the details page is never needed.
ZEMBRAX_EXPORT void Description(const char *, size_t, unsigned char *) {}
