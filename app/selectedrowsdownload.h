// The row menu's "Ściągnij plik .torrent" and "Otwórz w domyślnym programie" on several selected
// result rows at once: one folder for all of them (the settings' default folder or, without one,
// the one the user picks when asked once), every .torrent downloaded by one TorrentBatchDownload,
// the progress in the message panel and one summary at the end. A download counts each address
// in the link history; an opening counts nothing and hands each file to the desktop's torrent
// program as soon as it is saved, as for one row.
//
// The rows are followed by persistent indexes, so that sorting or closing their tab meanwhile
// costs nothing: an address read from a row's details page goes back into the row while it is
// there, and a later action on it needs no fetch. One batch runs at a time; a new one ends the
// one running first, which is summed up as stopped.
#pragma once

#include "resultactions.h"
#include "torrentbatchdownload.h"

#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>

namespace zembrax {

// More files or pages than this opened at once from the row menu are asked about first.
inline constexpr int kOpenWithoutAsking = 5;

class Program;
class ResultTab;

class SelectedRowsDownload final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectedRowsDownload)

public:
    explicit SelectedRowsDownload(Program &program, QObject *parent = nullptr);
    ~SelectedRowsDownload() override;

    // action is ResultAction::Download or ResultAction::Open; status rows among rows are passed
    // over. Without a default folder it waits for downloadInto.
    void start(ResultAction action, ResultTab &tab, const QList<int> &rows);
    // Goes on with the folder the user chose after folderWanted.
    void downloadInto(const QString &folder);
    // Ends the running batch: what was saved stays, nothing partial is left.
    void stop();
    [[nodiscard]] bool isRunning() const { return m_batch.isRunning(); }

signals:
    // No default folder: the user picks the one folder of the batch. Answered with downloadInto,
    // or not at all when the user cancels.
    void folderWanted(zembrax::ResultAction action);
    void runningChanged(bool running);
    // How many rows have ended, of how many.
    void progress(int ended, int total);
    // A saved .torrent for the desktop's torrent program.
    void openWanted(const QString &path);
    // The batch has ended: what the user is told.
    void summaryWanted(const QString &text);

private:
    struct Rows
    {
        ResultAction action = ResultAction::Download;
        QPointer<ResultTab> tab;
        QList<QPersistentModelIndex> rows;
    };

    void showProgress(int ended, int total);
    void onLinkFound(int item, const QString &address);
    void onFileEnded(const TorrentBatchFile &file);
    void onFinished(const TorrentBatchSummary &summary);

    Program &m_program;
    TorrentBatchDownload m_batch;
    Rows m_waiting; // for the folder question's answer
    Rows m_running; // by the batch's items
    QStringList m_names;
};

} // namespace zembrax
