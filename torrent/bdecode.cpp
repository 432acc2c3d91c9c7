#include "bdecode.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zembrax::torrent {

namespace {

constexpr std::size_t kBlock = 64 * 1024;

// Serves the stream's bytes one at a time without a virtual call each: in place when the stream
// lies in memory, else through a block buffer. Gives the stream back its position at the end.
class Reader final
{
public:
    // In place, m_pos is the absolute offset and m_base stays 0. Otherwise m_base takes the start
    // offset and m_pos equals m_end, so the first get() triggers a fill.
    explicit Reader(ByteStream &stream) : m_stream(stream)
    {
        const std::string_view all = stream.contiguous();
        const std::int64_t start = stream.position();
        if (!all.empty()) {
            m_data = all.data();
            m_base = 0;
            m_pos = static_cast<std::size_t>(start);
            m_end = all.size();
            m_inPlace = true;
        } else {
            m_base = start;
        }
    }
    // A filled block usually reaches past the last byte consumed, so the stream must be moved back
    // to the logical position.
    ~Reader() { m_stream.seek(tell()); }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    int get()
    {
        if (m_pos == m_end && !fill())
            return -1;
        return static_cast<unsigned char>(m_data[m_pos++]);
    }
    // Only right after a get() that returned a byte.
    void back() { --m_pos; }
    [[nodiscard]] std::int64_t tell() const { return m_base + static_cast<std::int64_t>(m_pos); }

    // Appends up to `count` bytes to `out`; fewer at the end of the data.
    void readBlock(std::string &out, std::size_t count)
    {
        while (count > 0) {
            if (m_pos == m_end && !fill())
                return;
            const std::size_t n = std::min(count, m_end - m_pos);
            out.append(m_data + m_pos, n);
            m_pos += n;
            count -= n;
        }
    }

private:
    bool fill()
    {
        if (m_inPlace)
            return false;
        if (m_buffer.empty())
            m_buffer.resize(kBlock);
        // The block just used up is added to the base; on the first call m_end is 0 and the base
        // stays at the start. At the end of the data m_end becomes 0 again, so tell() keeps
        // reporting the end however often this is retried.
        m_base += static_cast<std::int64_t>(m_end);
        m_stream.seek(m_base);
        m_end = m_stream.read(m_buffer.data(), m_buffer.size());
        m_pos = 0;
        m_data = m_buffer.data();
        return m_end > 0;
    }

    ByteStream &m_stream;
    std::vector<char> m_buffer;
    const char *m_data = nullptr;
    std::int64_t m_base = 0;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_inPlace = false;
};

// Thrown from any depth and caught in decodeWith, so the partly built tree is freed and the caller
// gets null instead of a truncated value.
struct TooDeep
{
};

class Decoder final
{
public:
    explicit Decoder(Reader &reader) : m_in(reader) {}

    // Null means the data ended, the type byte was unknown or a dictionary was malformed. The
    // bytes read up to then stay consumed, and list() relies on this to move forward.
    BValuePtr value(int depth)
    {
        const int c = m_in.get();
        if (c < 0)
            return nullptr;
        if (c >= '0' && c <= '9')
            return string(static_cast<char>(c));
        if (c == 'i')
            return integer();
        if (c == 'l' || c == 'd') {
            // The root has depth 0, so 256 containers may nest and the 257th throws. This also
            // bounds the recursion of the decoder.
            if (depth >= kMaxDepth)
                throw TooDeep{};
            if (c == 'l')
                return list(depth + 1);
            return dictionary(depth + 1);
        }
        return nullptr;
    }

    std::unique_ptr<TIntString> string(char firstDigit)
    {
        auto result = std::make_unique<TIntString>();
        readString(firstDigit, result->Text);
        return result;
    }

    std::unique_ptr<TIntString> integer()
    {
        std::uint64_t value = 0;
        bool negative = false;
        // Any byte other than a digit or "-" ends the number and is consumed. Unsigned arithmetic
        // makes overflow wrap instead of being undefined: "-42e" collects 42 and then becomes 0 -
        // 42. No digits at all give 0.
        for (int c; (c = m_in.get()) >= 0;) {
            if (c >= '0' && c <= '9')
                value = value * 10 + static_cast<std::uint64_t>(c - '0');
            else if (c == '-')
                negative = true;
            else
                break;
        }
        if (negative)
            value = 0 - value;
        auto result = std::make_unique<TIntString>();
        result->Value = static_cast<std::int64_t>(value);
        result->IsInteger = true;
        return result;
    }

    std::unique_ptr<TValueList> list(int depth)
    {
        auto result = std::make_unique<TValueList>();
        for (int c; (c = m_in.get()) >= 0 && c != 'e';) {
            m_in.back();
            if (BValuePtr item = value(depth)) {
                if (result->items.empty())
                    result->items.reserve(4);
                result->items.push_back(std::move(item));
            }
        }
        return result;
    }

    std::unique_ptr<TObjectHash> dictionary(int depth)
    {
        auto result = std::make_unique<TObjectHash>();
        std::string key;
        for (;;) {
            const int c = m_in.get();
            if (c < 0 || c == 'e')
                return result;
            // A key must be a string; anything else discards the whole dictionary, including the
            // entries already read.
            if (c < '0' || c > '9')
                return nullptr;
            // readString appends, so the previous key has to be emptied first.
            key.clear();
            readString(static_cast<char>(c), key);
            const std::int64_t start = m_in.tell();
            BValuePtr item = value(depth);
            // An entry with an empty key or without a decodable value is dropped, but its bytes
            // are consumed and reading continues.
            if (item && !key.empty())
                result->Put(key, std::move(item));
            // The two offsets enclose the value exactly, type byte and terminator included. In
            // "d4:infod1:ai1eee" the value starts at 7 and is 8 bytes long.
            if (key == "info") {
                result->Put("_info_start", makeInteger(static_cast<std::int32_t>(start)));
                result->Put("_info_length", makeInteger(m_in.tell() - start));
            }
        }
    }

private:
    // The first non-digit is consumed as the separator: "4:spam" gives length 4, skips ":" and
    // appends "spam". A length that is negative as a signed 32-bit number reads nothing.
    void readString(char firstDigit, std::string &out)
    {
        std::uint32_t length = static_cast<std::uint32_t>(firstDigit - '0');
        for (int c; (c = m_in.get()) >= 0;) {
            if (c < '0' || c > '9')
                break;
            length = length * 10 + static_cast<std::uint32_t>(c - '0');
        }
        const auto count = static_cast<std::int32_t>(length);
        if (count > 0)
            m_in.readBlock(out, static_cast<std::size_t>(count));
    }

    static BValuePtr makeInteger(std::int64_t value)
    {
        auto result = std::make_unique<TIntString>();
        result->Value = value;
        result->IsInteger = true;
        return result;
    }

    Reader &m_in;
};

// The Reader lives exactly as long as this call, so its destructor repositions the stream after a
// normal result and after TooDeep alike.
template <typename Result, typename F> Result decodeWith(ByteStream &stream, F &&run)
{
    Reader reader(stream);
    Decoder decoder(reader);
    try {
        return run(decoder);
    } catch (const TooDeep &) {
        return nullptr;
    }
}

} // namespace

BValuePtr BDecodeValue(ByteStream &stream)
{
    return decodeWith<BValuePtr>(stream, [](Decoder &d) { return d.value(0); });
}

std::unique_ptr<TIntString> BDecodeString(ByteStream &stream, char firstDigit)
{
    return decodeWith<std::unique_ptr<TIntString>>(
        stream, [firstDigit](Decoder &d) { return d.string(firstDigit); });
}

std::unique_ptr<TIntString> BDecodeInteger(ByteStream &stream)
{
    return decodeWith<std::unique_ptr<TIntString>>(stream, [](Decoder &d) { return d.integer(); });
}

std::unique_ptr<TValueList> BDecodeList(ByteStream &stream)
{
    // The container whose type byte the caller consumed counts as depth 0, so its elements start
    // at 1, just as when value(0) opens it.
    return decodeWith<std::unique_ptr<TValueList>>(stream, [](Decoder &d) { return d.list(1); });
}

std::unique_ptr<TObjectHash> BDecodeDictionary(ByteStream &stream)
{
    return decodeWith<std::unique_ptr<TObjectHash>>(stream,
                                                    [](Decoder &d) { return d.dictionary(1); });
}

std::string HexOfBytes(std::string_view bytes, std::size_t maxCount)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    const std::size_t n = std::min(bytes.size(), maxCount);
    std::string hex(n * 2, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        // Without the cast, a byte from 0x80 up could be negative and index outside the digits.
        // 0xaf gives "a" from the high half and "f" from the low one.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        hex[2 * i] = kDigits[byte >> 4];
        hex[2 * i + 1] = kDigits[byte & 0x0f];
    }
    return hex;
}

} // namespace zembrax::torrent
