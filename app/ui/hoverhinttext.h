// The rich hint of a result row: seven lines "label : value", with every occurrence of the
// active tab's caption (A-Z folded) in red bold, and for a row of the link history a last line
// "W historii:" with the day of its last use. Values are escaped, so that a name holding "<" or
// "&" shows as it is.
#pragma once

#include "resultrecord.h"

#include <QString>

#include <optional>

namespace zembrax {

[[nodiscard]] QString hoverHintHtml(const ResultRecord &record, const QString &caption,
                                    const std::optional<QString> &historyLastUse = std::nullopt);

// A value with every occurrence of phrase (A-Z folded) marked, as HTML.
[[nodiscard]] QString highlightedHtml(const QString &value, const QString &phrase);

} // namespace zembrax
