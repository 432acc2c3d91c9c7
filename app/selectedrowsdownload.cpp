#include "selectedrowsdownload.h"

#include "batchsummarytext.h"
#include "languagetexts.h"
#include "program.h"
#include "programconfig.h"
#include "programfolder.h"
#include "resulttab.h"

#include <utility>

namespace zembrax {

SelectedRowsDownload::SelectedRowsDownload(Program &program, QObject *parent)
    : QObject(parent), m_program(program),
      m_batch(program.folder(), program.engines(), program.network(), this)
{
    m_batch.setLinkHistoryIndex(&program.linkHistory());
    connect(&m_batch, &TorrentBatchDownload::progress, this, &SelectedRowsDownload::showProgress);
    connect(&m_batch, &TorrentBatchDownload::linkFound, this, &SelectedRowsDownload::onLinkFound);
    connect(&m_batch, &TorrentBatchDownload::fileEnded, this, &SelectedRowsDownload::onFileEnded);
    connect(&m_batch, &TorrentBatchDownload::finished, this, &SelectedRowsDownload::onFinished);
}

// The batch goes with its rows' bytes and without a summary: the window that would show it is
// going too.
SelectedRowsDownload::~SelectedRowsDownload() = default;

void SelectedRowsDownload::start(ResultAction action, ResultTab &tab, const QList<int> &rows)
{
    Rows wanted{action, &tab, {}};
    for (const int row : rows) {
        if (row >= 0 && row < tab.model().rowCount() && !tab.isStatusRow(row))
            wanted.rows.append(QPersistentModelIndex(tab.model().index(row, 0)));
    }
    m_waiting = {};
    if (wanted.rows.isEmpty())
        return;
    m_waiting = std::move(wanted);
    const QString folder = m_program.config().defaultTorrentFolder;
    if (folder.isEmpty())
        emit folderWanted(action);
    else
        downloadInto(folder);
}

void SelectedRowsDownload::downloadInto(const QString &folder)
{
    Rows batch = std::exchange(m_waiting, {});
    if (!batch.tab)
        return;
    // Rows gone while the user was asked are left out.
    batch.rows.removeIf([](const QPersistentModelIndex &row) { return !row.isValid(); });
    if (batch.rows.isEmpty())
        return;
    stop();
    QList<ResultRecord> records;
    m_names.clear();
    for (const QPersistentModelIndex &row : std::as_const(batch.rows)) {
        records.append(batch.tab->model().record(row.row()));
        m_names.append(records.last()[ResultRecord::Name]);
    }
    m_running = std::move(batch);
    m_batch.setRequestTimeout(m_program.config().requestTimeout);
    m_batch.start(records, folder,
                  m_running.action == ResultAction::Download
                      ? TorrentBatchDownload::LinkHistory::Count
                      : TorrentBatchDownload::LinkHistory::Leave);
    emit runningChanged(true);
    showProgress(0, static_cast<int>(records.size()));
}

void SelectedRowsDownload::stop()
{
    m_batch.stop();
}

void SelectedRowsDownload::showProgress(int ended, int total)
{
    // The row being counted is the next one to end, not the last one that did.
    if (ended < total) {
        m_program.showStatus(formatText(text(Text::batch_progress),
                                        {QString::number(ended + 1), QString::number(total)}));
    }
    emit progress(ended, total);
}

void SelectedRowsDownload::onLinkFound(int item, const QString &address)
{
    const QPersistentModelIndex row = m_running.rows.value(item);
    if (m_running.tab && row.isValid())
        m_running.tab->foundTorrentAddress(row.row(), address);
}

void SelectedRowsDownload::onFileEnded(const TorrentBatchFile &file)
{
    if (file.saved() && m_running.action == ResultAction::Open)
        emit openWanted(file.path);
}

void SelectedRowsDownload::onFinished(const TorrentBatchSummary &summary)
{
    m_running = {};
    m_program.showStatus(QString());
    emit runningChanged(false);
    emit summaryWanted(batchSummaryText(summary, m_names));
}

} // namespace zembrax
