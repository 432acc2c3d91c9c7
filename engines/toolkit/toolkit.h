// The text toolkit every plug-in is cut from. A page is one string; fields are found with
// literal, case-sensitive markers. Everything works on views into the page, so cutting a page
// is linear in its size and nothing reads outside it.
#pragma once

#include "contract.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zembrax::toolkit {

// The usual capacity of a piece array; three plug-ins use kLargePieceCapacity.
inline constexpr std::size_t kPieceCapacity = 256;
inline constexpr std::size_t kLargePieceCapacity = 1000;

// A piece array of fixed capacity. Pieces past the capacity are dropped by the split.
struct Pieces
{
    std::vector<std::string_view> items;
    std::size_t capacity = kPieceCapacity;

    [[nodiscard]] std::string_view operator[](std::size_t i) const
    {
        return i < items.size() ? items[i] : std::string_view();
    }
};

// Splits text at every marker: the text before each marker is a piece (possibly empty); a
// non-empty rest is one more piece. Stores at most `capacity` pieces.
[[nodiscard]] Pieces SplitText(std::string_view text, std::string_view marker,
                               std::size_t capacity = kPieceCapacity);

// Number of pieces before the first empty one.
[[nodiscard]] std::size_t CountParts(const Pieces &pieces);

// Cursor := its text from (position of marker + n) on, positions counted from 1 and a missing
// marker counting as position 0 (the cursor then loses its first n - 1 characters).
void SkipPast(std::string_view &cursor, std::string_view marker, std::size_t n);
inline void SkipPast(std::string_view &cursor, std::string_view marker)
{
    SkipPast(cursor, marker, marker.size());
}
// "After the marker plus one": also skips the character after it, usually a line break.
inline void SkipPastPlusOne(std::string_view &cursor, std::string_view marker)
{
    SkipPast(cursor, marker, marker.size() + 1);
}

// What SkipPast leaves of text, as a value: "after the marker" (n = its length) or "from n
// characters after the start of the marker". A missing one-character marker changes nothing,
// which is what recipes mean by "after the first ">" if one remains".
[[nodiscard]] std::string_view TextAfter(std::string_view text, std::string_view marker,
                                         std::size_t n);
[[nodiscard]] inline std::string_view TextAfter(std::string_view text, std::string_view marker)
{
    return TextAfter(text, marker, marker.size());
}

// The first (position of marker + n - 1) characters of text, positions counted as for SkipPast:
// n = 1 is "up to and including the first character of the marker".
[[nodiscard]] std::string_view TextUpTo(std::string_view text, std::string_view marker,
                                        std::size_t n);

// Text without its last n characters; empty when it is not longer than n.
[[nodiscard]] std::string_view DropLast(std::string_view text, std::size_t n);

// The text right after the first a up to the first b; empty when b is missing or comes before
// the end of a; a missing a starts the text at position length(a).
[[nodiscard]] std::string_view TextBetween(std::string_view text, std::string_view a,
                                           std::string_view b);

// The text before the first b; empty when b is missing.
[[nodiscard]] std::string_view TextBefore(std::string_view text, std::string_view b);

// The text from the first marker on, the marker itself included. A missing marker counts as
// position 0, as everywhere in the toolkit, which keeps the whole text.
[[nodiscard]] std::string_view TextFrom(std::string_view text, std::string_view marker);

// The page from its first start marker to its end; the whole page when the marker is missing.
[[nodiscard]] std::string_view CutRegion(std::string_view page, std::string_view start);
// The page from its first start marker up to the first end marker after it; empty when the end
// marker is missing.
[[nodiscard]] std::string_view CutRegion(std::string_view page, std::string_view start,
                                         std::string_view end);

[[nodiscard]] bool Contains(std::string_view text, std::string_view part);

// The pieces in one text, such as the site address and a cut link.
[[nodiscard]] std::string Concat(std::initializer_list<std::string_view> parts);

// Every occurrence of `from` replaced by `to`; the IgnoreCase form folds only A-Z.
[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view from,
                                     std::string_view to);
[[nodiscard]] std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view from,
                                               std::string_view to);

// The nine fields of one result line, in line order.
struct ResultLine
{
    std::string name;
    std::string size;
    std::string source;
    std::string category;
    std::string added;
    std::string seeders;
    std::string leechers;
    std::string detailsUrl;
    std::string torrentUrl;
};

// The nine fields joined by "^^^", always all nine.
[[nodiscard]] std::string JoinLine(const ResultLine &line);

// The result slots are never named "slots" here: Qt defines that word as an empty macro, and in a
// file of Qt's that includes this header after Qt's own, the code below would silently lose them.

// Stores a copy of line in lineSlots[index] with malloc, never past highIndex.
void StoreLine(char **lineSlots, int32_t highIndex, std::size_t index, std::string_view line);

// The line of a special page: every field empty but the source, in slot 0. The host ignores
// it because its name is empty.
void StoreEmptyLine(char **lineSlots, int32_t highIndex, std::string_view engineName);

// Writes address, cut to 255 bytes, as the length-prefixed text of a details buffer.
void WriteDetailsAddress(unsigned char *buffer, std::string_view address);

// The host's result slots as one Parse sees them, with the plug-in's EngineName for field 2.
class ResultSlots final
{
public:
    ResultSlots(char **lineSlots, int32_t highIndex, std::string_view engineName)
        : m_slots(lineSlots), m_highIndex(highIndex), m_engineName(engineName)
    {
    }

    // Whether slot index exists: nothing is ever written past the highest index.
    [[nodiscard]] bool holds(std::size_t index) const
    {
        return m_slots && m_highIndex >= 0 && index <= static_cast<std::size_t>(m_highIndex);
    }
    // A fresh line whose source is the engine's name and whose other fields are empty.
    [[nodiscard]] ResultLine newLine() const;
    // Stores the joined line in slot index; a line without a name is a dropped row and leaves
    // the slot empty.
    void store(std::size_t index, const ResultLine &line);
    // The special-page line (see StoreEmptyLine).
    void storeEmptyLine();

private:
    char **m_slots;
    int32_t m_highIndex;
    std::string_view m_engineName;
};

// Which pieces of a row split a plug-in reads: 0 to k - 1, 1 to k - 1 (the text before the
// first row is never a row) or 0 to k - 2 (the text after the last row marker is not a row).
enum class PiecesRead { All, FromSecond, AllButLast };

struct RowSplit
{
    std::string_view marker;
    PiecesRead read = PiecesRead::All;
    std::size_t capacity = kPieceCapacity;
};

// The row-piece shape: splits region at the row marker, k = CountParts, and for every piece
// read calls cut(row, line) on a fresh line; the line goes into the piece's own slot unless its
// name came out empty. Rows beyond the last slot are not cut at all.
template <typename Cut>
void ParseRowPieces(std::string_view region, const RowSplit &split, ResultSlots &out, Cut cut)
{
    const Pieces rows = SplitText(region, split.marker, split.capacity);
    const std::size_t k = CountParts(rows);
    const std::size_t first = split.read == PiecesRead::FromSecond ? 1 : 0;
    const std::size_t end = split.read == PiecesRead::AllButLast ? (k > 0 ? k - 1 : 0) : k;
    for (std::size_t i = first; i < end && out.holds(i); ++i) {
        ResultLine line = out.newLine();
        cut(rows[i], line);
        out.store(i, line);
    }
}

// The number of rows a counted walk reads: CountParts over a split that only counts.
[[nodiscard]] std::size_t CountRows(std::string_view region, std::string_view marker);

// The counted-walk shape: `rounds` rows read one after another from the cursor, each by
// cut(cursor, line), which advances the cursor and returns false for a row it drops; the slot
// index advances for every row read, stored or dropped. A row without a name is dropped too.
template <typename Cut>
void WalkCountedRows(std::string_view cursor, std::size_t rounds, ResultSlots &out, Cut cut)
{
    for (std::size_t i = 0; i < rounds && out.holds(i); ++i) {
        ResultLine line = out.newLine();
        if (cut(cursor, line))
            out.store(i, line);
    }
}

// The page handed to Parse or Description as a view.
[[nodiscard]] inline std::string_view PageView(const char *page, std::size_t pageLength)
{
    return page ? std::string_view(page, pageLength) : std::string_view();
}

} // namespace zembrax::toolkit
