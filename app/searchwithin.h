// Search within results: the rows of the active tab whose name holds a text (A-Z folded) are
// copied, with all their fields, into a tab of their own, which sorting and the result actions
// treat like any other. Searching the same text in the same tab again appends to that tab.
#pragma once

#include "resultrecord.h"

#include <QList>
#include <QString>

namespace zembrax {

class ResultTab;
class SearchSession;

// Wyszukiwanie w "caption" - "text"
[[nodiscard]] QString searchWithinCaption(const QString &tabCaption, const QString &text);

// Copies of the rows whose name contains text, letters A-Z compared without case, in order;
// status rows alike.
[[nodiscard]] QList<ResultRecord> rowsNamed(const QList<ResultRecord> &rows, const QString &text);

// Whether "Szukaj" does anything for text with tab active: not for an empty text, not for the
// button's own caption in angle brackets, not in the empty tab or with no tab at all.
[[nodiscard]] bool canSearchWithin(const ResultTab *active, const QString &text);

// Runs the search within the session's active tab; the tab the rows went to, or nullptr when
// nothing was done.
ResultTab *searchWithinResults(SearchSession &session, const QString &text);

} // namespace zembrax
