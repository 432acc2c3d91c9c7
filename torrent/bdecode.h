// The bencode reader: the only parser of bencode in the program (metainfo files, tracker
// answers). It is lenient on purpose, because real-world files are often slightly off: it never
// raises for malformed input; a value that cannot begin yields null, trailing bytes are ignored,
// missing terminators at the end of the data are accepted, the length separator of a string and
// the terminator of an integer are not checked, and numbers wrap (string lengths in 32 bits,
// integers in 64). A dictionary that holds "info" also receives "_info_start" and "_info_length",
// where that value's bytes lie in the stream, so that the info-hash covers exactly those bytes.
//
// Two limits keep hostile input harmless: a string never reads past the end of the data (its
// tail is cut), and values nested deeper than kMaxDepth make the whole decode yield null, the same
// as data that is not bencode at all.
//
// Every function starts at the stream's current position and leaves the stream after the last
// byte it consumed. Reading goes through an internal buffer, so a file stream costs one system
// call per block, and a stream over memory is read in place.
#pragma once

#include "bytestream.h"
#include "bvalue.h"
#include "objecthash.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace zembrax::torrent {

inline constexpr int kMaxDepth = 256;

[[nodiscard]] BValuePtr BDecodeValue(ByteStream &stream);

// The branches of BDecodeValue, entered after the type byte was consumed (for a string, after
// its first length digit, given as `firstDigit`).
[[nodiscard]] std::unique_ptr<TIntString> BDecodeString(ByteStream &stream, char firstDigit);
[[nodiscard]] std::unique_ptr<TIntString> BDecodeInteger(ByteStream &stream);
[[nodiscard]] std::unique_ptr<TValueList> BDecodeList(ByteStream &stream);
[[nodiscard]] std::unique_ptr<TObjectHash> BDecodeDictionary(ByteStream &stream);

// Lower-case hex of the first min(bytes.size(), maxCount) bytes.
[[nodiscard]] std::string HexOfBytes(std::string_view bytes, std::size_t maxCount = 999);

} // namespace zembrax::torrent
