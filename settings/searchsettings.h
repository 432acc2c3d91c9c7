// Settings of the search that are not filters.
#pragma once

#include "inifile.h"

#include <chrono>

namespace zembrax {

// How long one engine's request may take before it counts as failed ([Search] Timeout, in
// seconds); a dead site can never hold a search open for ever.
inline constexpr std::chrono::seconds kDefaultRequestTimeout{30};

[[nodiscard]] inline std::chrono::seconds readRequestTimeout(const IniFile &config)
{
    const int seconds = config.readInt(QStringLiteral("Search"), QStringLiteral("Timeout"),
                                       static_cast<int>(kDefaultRequestTimeout.count()));
    return seconds > 0 ? std::chrono::seconds(seconds) : kDefaultRequestTimeout;
}

// The active language ([Inne] Jezyk).
[[nodiscard]] inline QString readLanguageName(const IniFile &config)
{
    return config.readString(QStringLiteral("Inne"), QStringLiteral("Jezyk"),
                             QStringLiteral("polski"));
}

} // namespace zembrax
