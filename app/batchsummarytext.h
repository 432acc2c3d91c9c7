// What the user is told when a download of several results' .torrent files has ended: how many
// were saved of how many and where, and which rows failed and why. A batch of thousands of rows
// lists only the first failures by name, so that the message stays a window's height.
#pragma once

#include "torrentbatchdownload.h"

#include <QString>
#include <QStringList>

namespace zembrax {

inline constexpr int kMaxListedFailures = 10;

// names: the batch's rows' names, by item.
[[nodiscard]] QString batchSummaryText(const TorrentBatchSummary &summary,
                                       const QStringList &names);

} // namespace zembrax
