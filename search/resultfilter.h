// The user's filters over result records: search method, size, black list, categories and the
// minimum seeds and peers.
#pragma once

#include "resultrecord.h"
#include "searchfilters.h"

namespace zembrax {

// True when the name contains one of the ";"-separated black-list pieces (A-Z folded).
[[nodiscard]] bool IsBlacklisted(const QString &name, const QString &blacklist);

// True when every space-separated word of the phrase occurs in the name (A-Z folded); a one-word
// phrase passes every name, an empty one none.
[[nodiscard]] bool ContainsAllWords(const QString &phrase, const QString &name);

// Whether a cleaned record of a search for phrase is shown. A filter box that holds no number
// rejects the record.
[[nodiscard]] bool AcceptResult(const ResultRecord &record, const QString &phrase,
                                const SearchFilters &filters,
                                const std::array<QString, kCategoryCount> &categoryNames);

} // namespace zembrax
