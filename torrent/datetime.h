// The metainfo model's date-time: days since 1899-12-30 00:00:00 as a floating-point number,
// the fraction being the time of day; 0 means "unknown". Conversions to and from Unix seconds
// apply no time zone: a local date-time is written as if it were UTC, and read back the same way.
#pragma once

#include <cstdint>

namespace zembrax::torrent {

using TDateTime = double;

inline constexpr TDateTime kUnixEpochDays = 25569.0; // 1970-01-01 as a TDateTime

[[nodiscard]] std::int64_t DateTimeToUnixTime(TDateTime value);
[[nodiscard]] TDateTime UnixTimeToDateTime(std::int32_t seconds);
// The current local date-time.
[[nodiscard]] TDateTime nowLocal();

} // namespace zembrax::torrent
