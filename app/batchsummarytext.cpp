#include "batchsummarytext.h"

#include "languagetexts.h"

#include <algorithm>

namespace zembrax {

QString batchSummaryText(const TorrentBatchSummary &summary, const QStringList &names)
{
    QStringList lines;
    if (summary.stopped)
        lines.append(text(Text::batch_stopped));
    lines.append(formatText(text(Text::batch_saved), {QString::number(summary.savedCount()),
                                                      QString::number(summary.total)}));
    lines.append(formatText(text(Text::batch_folder), {summary.folder}));

    QList<TorrentBatchFile> failed;
    std::copy_if(summary.files.begin(), summary.files.end(), std::back_inserter(failed),
                 [](const TorrentBatchFile &file) { return !file.saved(); });
    if (failed.isEmpty())
        return lines.join(u'\n');
    // In the list's order, not in the order the rows happened to end.
    std::sort(failed.begin(), failed.end(),
              [](const TorrentBatchFile &a, const TorrentBatchFile &b) { return a.item < b.item; });
    lines.append(text(Text::batch_failed));
    const qsizetype listed = std::min<qsizetype>(failed.size(), kMaxListedFailures);
    for (qsizetype i = 0; i < listed; ++i)
        lines.append(names.value(failed[i].item) + QStringLiteral(": ") + failed[i].failure);
    if (failed.size() > listed)
        lines.append(
            formatText(text(Text::batch_failed_more), {QString::number(failed.size() - listed)}));
    return lines.join(u'\n');
}

} // namespace zembrax
