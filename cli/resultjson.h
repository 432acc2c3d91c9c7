// `zembrax-cli search --json`: the accepted results as one JSON array of objects, for scripts.
// Each object holds the record's twelve fields under camelCase keys ("name" as in `show --json`),
// the three sort keys as numbers, and "engine", the plug-in library that found the row.
#pragma once

#include "resultrecord.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace zembrax::cli {

// One object a line, in the order of rows; engines[i] is the library of rows[i]. Ends with a line
// feed.
[[nodiscard]] QByteArray resultsToJson(const QList<ResultRecord> &rows, const QStringList &engines);

} // namespace zembrax::cli
