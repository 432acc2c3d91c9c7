// Settings of the search that are not filters.
#pragma once

#include <chrono>

namespace zembrax {

// How long one engine's request may take before it counts as failed, unless [Search] Timeout
// says otherwise: a dead site can never hold a search open for ever.
inline constexpr std::chrono::seconds kDefaultRequestTimeout{30};

} // namespace zembrax
