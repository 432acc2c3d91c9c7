#include "datetime.h"

#include <cmath>
#include <ctime>

namespace zembrax::torrent {

namespace {
constexpr double kSecondsPerDay = 86400.0;
} // namespace

std::int64_t DateTimeToUnixTime(TDateTime value)
{
    const double seconds = (value - kUnixEpochDays) * kSecondsPerDay;
    constexpr double kLimit = 9.2e18; // inside the 64-bit range, far beyond any real date
    if (!(std::fabs(seconds) < kLimit))
        return 0;
    // A whole second that went through days comes back a hair off; truncating that would lose a
    // second on every load-and-save, so values within a rounding error count as whole.
    const double nearest = std::round(seconds);
    if (std::fabs(seconds - nearest) < 1e-4)
        return static_cast<std::int64_t>(nearest);
    return static_cast<std::int64_t>(std::trunc(seconds));
}

TDateTime UnixTimeToDateTime(std::int32_t seconds)
{
    return kUnixEpochDays + static_cast<double>(seconds) / kSecondsPerDay;
}

TDateTime nowLocal()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // The local wall-clock time, read as if it were UTC.
    const std::int64_t wallSeconds = static_cast<std::int64_t>(now.tv_sec) + local.tm_gmtoff;
    return kUnixEpochDays +
           (static_cast<double>(wallSeconds) + static_cast<double>(now.tv_nsec) / 1e9) /
               kSecondsPerDay;
}

} // namespace zembrax::torrent
