#include "toolkit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zembrax::toolkit {

Pieces SplitText(std::string_view text, std::string_view marker, std::size_t capacity)
{
    Pieces pieces;
    pieces.capacity = capacity;
    if (marker.empty()) {
        if (!text.empty() && capacity > 0)
            pieces.items.push_back(text);
        return pieces;
    }
    // With the marker "|", "a|b|" gives a and b, while "a||b" gives a, an empty piece and b, for
    // which CountParts returns 1. Once capacity is reached the loop ends and the remaining text is
    // not stored.
    while (pieces.items.size() < capacity) {
        const std::size_t at = text.find(marker);
        if (at == std::string_view::npos) {
            if (!text.empty())
                pieces.items.push_back(text);
            break;
        }
        pieces.items.push_back(text.substr(0, at));
        text.remove_prefix(at + marker.size());
    }
    return pieces;
}

std::size_t CountParts(const Pieces &pieces)
{
    const auto firstEmpty = std::find_if(pieces.items.begin(), pieces.items.end(),
                                         [](std::string_view piece) { return piece.empty(); });
    return static_cast<std::size_t>(firstEmpty - pieces.items.begin());
}

void SkipPast(std::string_view &cursor, std::string_view marker, std::size_t n)
{
    const std::size_t at = marker.empty() ? std::string_view::npos : cursor.find(marker);
    // Zero-based start: (at + 1) + n - 1 when found, 0 + n - 1 when missing.
    std::size_t start = 0;
    if (at != std::string_view::npos)
        start = at + n;
    else if (n > 0)
        start = n - 1;
    // A missing four-character marker with n = 4 gives start 3, so the cursor still loses three
    // characters; the clamp stops remove_prefix from going past the end.
    cursor.remove_prefix(std::min(start, cursor.size()));
}

std::string_view TextAfter(std::string_view text, std::string_view marker, std::size_t n)
{
    SkipPast(text, marker, n);
    return text;
}

std::string_view TextUpTo(std::string_view text, std::string_view marker, std::size_t n)
{
    const std::size_t at = marker.empty() ? std::string_view::npos : text.find(marker);
    // Zero-based length: (at + 1) + n - 1 when found, 0 + n - 1 when missing.
    std::size_t length = 0;
    // For "12 MB<br>" with marker "<br>" and n = 1, at is 5 and the length 6, giving "12 MB<".
    if (at != std::string_view::npos)
        length = at + n;
    else if (n > 0)
        length = n - 1;
    return text.substr(0, std::min(length, text.size()));
}

std::string_view DropLast(std::string_view text, std::size_t n)
{
    // The comparison comes first because size() - n would wrap around for a text shorter than n.
    return text.size() > n ? text.substr(0, text.size() - n) : std::string_view();
}

std::string_view TextBetween(std::string_view text, std::string_view a, std::string_view b)
{
    const std::size_t atA = a.empty() ? std::string_view::npos : text.find(a);
    std::size_t begin = 0;
    if (atA != std::string_view::npos)
        begin = atA + a.size();
    else if (!a.empty())
        begin = a.size() - 1;
    // b is searched from the start of text, not from begin. In "x]a[b]" with "[" and "]", begin is
    // 4 but the first "]" is at 1, so the result is empty although another "]" follows.
    const std::size_t atB = b.empty() ? std::string_view::npos : text.find(b);
    if (atB == std::string_view::npos || atB <= begin || begin >= text.size())
        return {};
    return text.substr(begin, atB - begin);
}

std::string_view TextBefore(std::string_view text, std::string_view b)
{
    const std::size_t at = b.empty() ? std::string_view::npos : text.find(b);
    return at == std::string_view::npos ? std::string_view() : text.substr(0, at);
}

std::string_view TextFrom(std::string_view text, std::string_view marker)
{
    const std::size_t at = marker.empty() ? std::string_view::npos : text.find(marker);
    return at == std::string_view::npos ? text : text.substr(at);
}

std::string_view CutRegion(std::string_view page, std::string_view start)
{
    const std::size_t at = start.empty() ? std::string_view::npos : page.find(start);
    return at == std::string_view::npos ? page : page.substr(at);
}

std::string_view CutRegion(std::string_view page, std::string_view start, std::string_view end)
{
    const std::string_view fromStart = CutRegion(page, start);
    // The search starts at the start marker itself, so an end text that also occurs inside that
    // marker matches there.
    const std::size_t at = end.empty() ? std::string_view::npos : fromStart.find(end);
    return at == std::string_view::npos ? std::string_view() : fromStart.substr(0, at);
}

bool Contains(std::string_view text, std::string_view part)
{
    return !part.empty() && text.find(part) != std::string_view::npos;
}

std::string Concat(std::initializer_list<std::string_view> parts)
{
    std::size_t size = 0;
    for (std::string_view part : parts)
        size += part.size();
    std::string out;
    out.reserve(size);
    for (std::string_view part : parts)
        out.append(part);
    return out;
}

std::size_t CountRows(std::string_view region, std::string_view marker)
{
    // SplitText runs with its default capacity here, so the count never exceeds kPieceCapacity.
    return CountParts(SplitText(region, marker));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty `from` would be found at 0 each time and remove nothing, and the loop would not
    // end.
    if (from.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t at; (at = text.find(from)) != std::string_view::npos;) {
        // The replacement goes to out and is not searched again, so `to` may contain `from`.
        // Matches do not overlap: "aaa" with "aa" replaced by "b" becomes "ba".
        out.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    out.append(text);
    return out;
}

namespace {

char foldAscii(char c)
{
    // Bytes outside a-z pass unchanged, so accented letters match only in the same case.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::size_t findIgnoreCase(std::string_view text, std::string_view part)
{
    if (part.empty() || part.size() > text.size())
        return std::string_view::npos;
    const auto it = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                [](char x, char y) { return foldAscii(x) == foldAscii(y); });
    return it == text.end() ? std::string_view::npos : static_cast<std::size_t>(it - text.begin());
}

} // namespace

std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t at; (at = findIgnoreCase(text, from)) != std::string_view::npos;) {
        out.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    out.append(text);
    return out;
}

std::string JoinLine(const ResultLine &line)
{
    // This order is the line format. Empty fields keep their separators, so each field stays at
    // its place.
    const std::string_view fields[] = {line.name,     line.size,       line.source,
                                       line.category, line.added,      line.seeders,
                                       line.leechers, line.detailsUrl, line.torrentUrl};
    std::string out;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        if (i > 0)
            out.append(contract::kFieldSeparator);
        out.append(fields[i]);
    }
    return out;
}

void StoreLine(char **lineSlots, int32_t highIndex, std::size_t index, std::string_view line)
{
    // highIndex is the last valid index, not a count. The negative test must precede the cast,
    // which would turn -1 into a huge limit.
    if (!lineSlots || highIndex < 0 || index > static_cast<std::size_t>(highIndex))
        return;
    char *copy = static_cast<char *>(std::malloc(line.size() + 1));
    if (!copy)
        return;
    std::memcpy(copy, line.data(), line.size());
    copy[line.size()] = '\0';
    // The slot must hold null or a malloc pointer. Freeing only after the copy is made keeps the
    // old line when malloc fails.
    std::free(lineSlots[index]);
    lineSlots[index] = copy;
}

void StoreEmptyLine(char **lineSlots, int32_t highIndex, std::string_view engineName)
{
    ResultLine line;
    line.source = engineName;
    // Calls StoreLine directly, since ResultSlots::store drops a line without a name.
    StoreLine(lineSlots, highIndex, 0, JoinLine(line));
}

ResultLine ResultSlots::newLine() const
{
    ResultLine line;
    line.source = m_engineName;
    return line;
}

void ResultSlots::store(std::size_t index, const ResultLine &line)
{
    if (!line.name.empty() && holds(index))
        StoreLine(m_slots, m_highIndex, index, JoinLine(line));
}

void ResultSlots::storeEmptyLine()
{
    StoreEmptyLine(m_slots, m_highIndex, m_engineName);
}

void WriteDetailsAddress(unsigned char *buffer, std::string_view address)
{
    if (!buffer)
        return;
    const std::size_t length = std::min(address.size(), contract::kMaxDetailsLength);
    buffer[0] = static_cast<unsigned char>(length);
    // An address not found is a view of nothing, whose data() may be null.
    if (length > 0)
        std::memcpy(buffer + 1, address.data(), length);
}

} // namespace zembrax::toolkit
