// The .torrent files of several results downloaded into one folder, for the results view's
// download of the selected rows and for `zembrax-cli download`. Each row goes the way one row's
// download goes: a row whose plug-in left the .torrent address empty has it read from its details
// page by the plug-in's Description first, the address counts in the link history where the caller
// says so, and the bytes come through the one file download. At most kMaxRunning rows are worked
// on at a time, link fetch and download alike.
//
// Nothing in the folder is ever replaced. A whole file takes the row's safe name plus ".torrent",
// or the first of "Name (2).torrent", "Name (3).torrent" ... that no entry of the folder and no
// other file of the batch holds, letter case ignored; the name is taken by a rename that fails
// when the name exists, so that another batch or another program saving the same name at the same
// moment keeps its file and this one takes the next number. Until then the bytes stay in a hidden
// folder of the batch inside the target folder, under names without the .torrent suffix: a program
// that watches the folder for .torrent files sees each one only once it is whole, and a stop
// leaves the files already saved and nothing else.
#pragma once

#include "filedownload.h"
#include "programfolder.h"
#include "resultrecord.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>

class QNetworkAccessManager;

namespace zembrax {

class EngineList;
class HttpGetter;
class LinkHistoryIndex;

// How one row of a batch ended.
struct TorrentBatchFile
{
    int item = -1;   // the row's index in the list the batch was started with
    QString path;    // the saved file; empty when it failed
    QString failure; // why it failed, as the user is told

    [[nodiscard]] bool saved() const { return !path.isEmpty(); }
};

struct TorrentBatchSummary
{
    QString folder; // absolute
    int total = 0;
    QList<TorrentBatchFile> files; // every row that ended, in the order they ended
    bool stopped = false;          // rows not in files were never finished

    [[nodiscard]] int savedCount() const;
    [[nodiscard]] int failedCount() const;
};

class TorrentBatchDownload final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TorrentBatchDownload)

public:
    static constexpr int kMaxRunning = 4;
    // The highest number a name is given; a row that finds every name up to it taken fails.
    static constexpr int kMaxNameNumber = 9999;

    enum class LinkHistory {
        Count, // each address is counted in "historylink.zb" as its download starts
        Leave,
    };

    TorrentBatchDownload(const ProgramFolder &programFolder, const EngineList &engines,
                         QNetworkAccessManager &network, QObject *parent = nullptr);
    // A batch still running is stopped without finished.
    ~TorrentBatchDownload() override;

    void setRequestTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    // Addresses are counted through the program's index of the link history, so that the result
    // lists mark their rows at once; without one they go to the file alone.
    void setLinkHistoryIndex(LinkHistoryIndex *index) { m_linkHistoryIndex = index; }

    // Downloads the .torrent of every row into folder, an existing folder. A batch still running
    // is stopped first, with its finished; of the new batch no signal comes from within start,
    // and finished comes once.
    void start(const QList<ResultRecord> &rows, const QString &folder, LinkHistory history);
    // Ends the batch: the rows being worked on are dropped with their bytes, what was saved
    // stays, and finished comes at once with the summary marked stopped.
    void stop();
    [[nodiscard]] bool isRunning() const { return m_active; }

signals:
    // How many rows have ended, of how many.
    void progress(int ended, int total);
    // A row's .torrent address was read from its details page; the row may keep it.
    void linkFound(int item, const QString &address);
    void fileEnded(const zembrax::TorrentBatchFile &file);
    void finished(const zembrax::TorrentBatchSummary &summary);

private:
    struct Job
    {
        HttpGetter *linkFetch = nullptr;
        FileDownload *download = nullptr;
        QString libraryFile;
    };

    void fillSlots();
    void launch(int item);
    void onLinkPage(int item, const QByteArray &page);
    void startDownload(int item, const QString &address);
    void onDownloaded(int item, FileDownload::Result result);
    [[nodiscard]] QString stagedPath(int item) const;
    // Moves a whole file from the batch's folder to the first free name; empty, with failure
    // set, when it cannot.
    [[nodiscard]] QString takeName(const QString &staged, const QString &rowName, QString &failure);
    void endRow(int item, const QString &path, const QString &failure);
    void dropJobs();
    void removeStagingFolder();

    ProgramFolder m_programFolder;
    const EngineList &m_engines;
    QNetworkAccessManager &m_network;
    std::chrono::milliseconds m_timeout;
    LinkHistoryIndex *m_linkHistoryIndex = nullptr;

    QList<ResultRecord> m_rows;
    LinkHistory m_history = LinkHistory::Count;
    QString m_staging; // empty when it could not be made
    // Every name of the folder and of the batch, letter case folded.
    QSet<QString> m_taken;
    QHash<int, Job> m_jobs;
    int m_next = 0;
    bool m_active = false;
    bool m_filling = false;
    quint64 m_generation = 0; // counts starts and stops, so that a stale step is dropped
    TorrentBatchSummary m_summary;
};

} // namespace zembrax

Q_DECLARE_METATYPE(zembrax::TorrentBatchFile)
Q_DECLARE_METATYPE(zembrax::TorrentBatchSummary)
