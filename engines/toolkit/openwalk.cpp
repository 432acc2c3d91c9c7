/*
 * Moves a cursor forward over one text and cuts views out of it, answering repeated marker
 * searches from a small memory. Every search goes through findFrom, and startPast turns its answer
 * into a new position that skipPast stores and textAfterUpTo only uses. Positions count from the
 * start of the whole text, not from the cursor, so remembered ones stay valid when the cursor
 * moves.
 */
#include "openwalk.h"

#include <algorithm>

namespace zembrax::toolkit {

std::size_t WalkCursor::findFrom(std::string_view marker, std::size_t from)
{
    if (marker.empty() || from > m_text.size())
        return std::string_view::npos;
    Found *entry = nullptr;
    for (std::size_t i = 0; i < m_foundCount && !entry; ++i) {
        if (m_found[i].marker == marker)
            entry = &m_found[i];
    }
    // An entry with from 100 and at 250 answers a search from 180 with 250; a search from 251, or
    // from 90, has to scan again.
    if (entry && from >= entry->from && (entry->at == std::string_view::npos || entry->at >= from))
        return entry->at;
    if (!entry) {
        // With all eight entries taken, they are overwritten in turn, the first one first.
        const std::size_t slot =
            m_foundCount < kRemembered ? m_foundCount++ : m_nextToReplace++ % kRemembered;
        entry = &m_found[slot];
        entry->marker = marker;
    }
    entry->from = from;
    entry->at = m_text.find(marker, from);
    return entry->at;
}

std::size_t WalkCursor::startPast(std::string_view marker, std::size_t n, std::size_t from)
{
    // As SkipPast: (at + 1) + n - 1 when found, 0 + n - 1 when missing, zero-based.
    const std::size_t at = findFrom(marker, from);
    std::size_t start = from;
    if (at != std::string_view::npos)
        start = at + n;
    else if (n > 0)
        start = from + n - 1;
    // The clamp keeps m_at within the text; substr throws for a start beyond the end.
    return std::min(start, m_text.size());
}

bool WalkCursor::contains(std::string_view marker)
{
    return findFrom(marker, m_at) != std::string_view::npos;
}

void WalkCursor::skipPast(std::string_view marker, std::size_t n)
{
    m_at = startPast(marker, n, m_at);
}

std::string_view WalkCursor::textBefore(std::string_view marker)
{
    const std::size_t at = findFrom(marker, m_at);
    return at == std::string_view::npos ? std::string_view() : m_text.substr(m_at, at - m_at);
}

std::string_view WalkCursor::textUpTo(std::string_view marker, std::size_t n)
{
    // As TextUpTo: (at + 1) + n - 1 characters when found, n - 1 when missing.
    const std::size_t at = findFrom(marker, m_at);
    std::size_t end = m_at;
    if (at != std::string_view::npos)
        end = at + n;
    else if (n > 0)
        end = m_at + n - 1;
    end = std::min(end, m_text.size());
    return m_text.substr(m_at, end - m_at);
}

std::string_view WalkCursor::textAfterUpTo(std::string_view after, std::string_view upTo)
{
    // The cursor stays, but the entry for upTo now starts at `start`, so a later search from
    // before it scans again.
    const std::size_t start = startPast(after, after.size(), m_at);
    const std::size_t end = findFrom(upTo, start);
    return end == std::string_view::npos ? std::string_view() : m_text.substr(start, end - start);
}

std::string_view TrimBlanks(std::string_view text)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
    // blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace zembrax::toolkit
