// The binary contract between Zembrax and a search-engine plug-in (engines/engineNN.so).
//
// Every export is extern "C" with default visibility. Constant texts are static,
// NUL-terminated and never NULL. Parse receives highIndex + 1 slots, all NULL on entry, and
// stores each result line as a malloc'ed string; the host frees every non-NULL slot with free().
// Description writes a length-prefixed address (length 0..255 in buffer[0]) into 256 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#define ZEMBRAX_EXPORT extern "C" __attribute__((visibility("default")))

namespace zembrax::contract {

inline constexpr char kPhrasePlaceholder[] = "#%szukany_wyraz%#";
inline constexpr char kFieldSeparator[] = "^^^";
inline constexpr int kFieldCount = 9;
inline constexpr int kResultSlotCount = 450;
inline constexpr int32_t kHighestSlotIndex = kResultSlotCount - 1;
inline constexpr std::size_t kDetailsBufferSize = 256;
inline constexpr std::size_t kMaxDetailsLength = kDetailsBufferSize - 1;
inline constexpr char kLibrarySuffix[] = ".so";

using ConstantTextFn = const char *(*)();
using SearchMethodFn = int32_t (*)();
using ParseFn = void (*)(const char *page, std::size_t pageLength, char **resultSlots,
                         int32_t highIndex);
using DescriptionFn = void (*)(const char *page, std::size_t pageLength, unsigned char *buffer);
// Optional: the text to show the user for this page ("" when there is none).
using MessageFn = const char *(*)(const char *page, std::size_t pageLength);

} // namespace zembrax::contract
