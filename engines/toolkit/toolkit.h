// The text toolkit every plug-in is cut from. A page is one string; fields are found with
// literal, case-sensitive markers. Everything works on views into the page, so cutting a page
// is linear in its size and nothing reads outside it.
#pragma once

#include "contract.h"

#include <cstddef>
#include <cstdint>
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

// The text right after the first a up to the first b; empty when b is missing or comes before
// the end of a; a missing a starts the text at position length(a).
[[nodiscard]] std::string_view TextBetween(std::string_view text, std::string_view a,
                                           std::string_view b);

// The text before the first b; empty when b is missing.
[[nodiscard]] std::string_view TextBefore(std::string_view text, std::string_view b);

// The page from its first start marker to its end; the whole page when the marker is missing.
[[nodiscard]] std::string_view CutRegion(std::string_view page, std::string_view start);
// The page from its first start marker up to the first end marker after it; empty when the end
// marker is missing.
[[nodiscard]] std::string_view CutRegion(std::string_view page, std::string_view start,
                                         std::string_view end);

[[nodiscard]] bool Contains(std::string_view text, std::string_view part);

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

// Stores a copy of line in slots[index] with malloc, never past highIndex.
void StoreLine(char **slots, int32_t highIndex, std::size_t index, std::string_view line);

// The line of a special page: every field empty but the source, in slot 0. The host ignores
// it because its name is empty.
void StoreEmptyLine(char **slots, int32_t highIndex, std::string_view engineName);

// Writes address, cut to 255 bytes, as the length-prefixed text of a details buffer.
void WriteDetailsAddress(unsigned char *buffer, std::string_view address);

// The page handed to Parse or Description as a view.
[[nodiscard]] inline std::string_view PageView(const char *page, std::size_t pageLength)
{
    return page ? std::string_view(page, pageLength) : std::string_view();
}

} // namespace zembrax::toolkit
