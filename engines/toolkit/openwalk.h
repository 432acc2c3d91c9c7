// The open walk: the shape of Parse for pages whose rows are not split apart but read one after
// another by a cursor that moves on from row to row, until a row comes out without a name.
#pragma once

#include "toolkit.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zembrax::toolkit {

// The work text of an open walk: one text that the walk only ever moves forward over. Its
// operations cut as the toolkit's functions of the same names do over text(); what differs is
// that the cursor remembers where it found each marker last. A walk runs up to 449 rows, and a
// marker missing from the rest of the page (a truncated or foreign page) would otherwise be
// searched for to the end of the page on every one of them. Markers are the recipe's constants:
// the cursor keeps views of them, so they must outlive it.
class WalkCursor final
{
public:
    explicit WalkCursor(std::string_view text) : m_text(text) {}

    // The work text: from the cursor to the end.
    [[nodiscard]] std::string_view text() const { return m_text.substr(m_at); }
    [[nodiscard]] bool contains(std::string_view marker);

    // SkipPast over the work text.
    void skipPast(std::string_view marker, std::size_t n);
    void skipPast(std::string_view marker) { skipPast(marker, marker.size()); }
    // The work text becomes empty.
    void clear() { m_at = m_text.size(); }

    // TextBefore, TextUpTo over the work text.
    [[nodiscard]] std::string_view textBefore(std::string_view marker);
    [[nodiscard]] std::string_view textUpTo(std::string_view marker, std::size_t n);
    // The work text after `after` up to the next `upTo`: TextBefore(TextAfter(text(), after),
    // upTo), without moving the cursor.
    [[nodiscard]] std::string_view textAfterUpTo(std::string_view after, std::string_view upTo);

private:
    // Where a marker was found last: its first occurrence at or after `from` is `at` (npos: none).
    // That still holds for any later `from` up to `at`, which is what a forward walk asks.
    struct Found
    {
        std::string_view marker;
        std::size_t from = 0;
        std::size_t at = std::string_view::npos;
    };
    static constexpr std::size_t kRemembered = 8;

    // The first occurrence of marker at or after position `from` of the whole text, or npos.
    [[nodiscard]] std::size_t findFrom(std::string_view marker, std::size_t from);
    // SkipPast's new start for a search from `from`, positions in the whole text.
    [[nodiscard]] std::size_t startPast(std::string_view marker, std::size_t n, std::size_t from);

    std::string_view m_text;
    std::size_t m_at = 0;
    std::array<Found, kRemembered> m_found{};
    std::size_t m_foundCount = 0;
    std::size_t m_nextToReplace = 0;
};

// No limit on the rows of an open walk but the slots.
inline constexpr std::size_t kAllRows = static_cast<std::size_t>(-1);

// The open-walk shape: rows are read one after another, row r into slot r from 1 on, so slot 0
// stays empty. cut(line) cuts the next row's fields and moves its own cursor on to the row
// after. The walk ends at the first row whose name comes out empty, which writes nothing; after
// maxRows rows; and at the last slot.
template <typename Cut> void WalkOpenRows(ResultSlots &out, std::size_t maxRows, Cut cut)
{
    for (std::size_t row = 1; row <= maxRows && out.holds(row); ++row) {
        ResultLine line = out.newLine();
        cut(line);
        if (line.name.empty())
            return;
        out.store(row, line);
    }
}

// The text without the blanks and control characters at either end.
[[nodiscard]] std::string_view TrimBlanks(std::string_view text);

} // namespace zembrax::toolkit
