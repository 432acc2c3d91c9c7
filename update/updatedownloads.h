// The updater's downloads: the chosen files, one after another, into the update folder. Each
// file arrives under a temporary name in a folder of its own and gets its real name in the
// update folder only once it has exactly the list's size and MD5 digest (and SHA-256 where the
// list gives one), so the update folder holds nothing but verified files. A file that fails, or
// does not match, stops the chain; the files verified before it stay. Cancelling leaves no
// partial file.
//
// A download fails after a stretch of silence as long as the time-out, not after a fixed time,
// so that large files arrive on slow links; more bytes than the list's size end it at once.
// Either folder being a link, or no folder, fails the downloads before a byte is written. Only
// the updater that holds the updater's lock may start downloads: starting empties the staging
// folder, which no other run touches.
#pragma once

#include "programfolder.h"
#include "updatelist.h"

#include <QList>
#include <QObject>

#include <array>
#include <chrono>

class QNetworkAccessManager;

namespace zembrax {

class FileDownload;

class UpdateDownloads final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateDownloads)

public:
    UpdateDownloads(QNetworkAccessManager &network, ProgramFolder folder,
                    QObject *parent = nullptr);
    ~UpdateDownloads() override;

    void start(const QList<UpdateSection> &files, std::chrono::milliseconds timeout);
    void cancel();

    // What the user is told when all went well. The two downloaders take turns and the second
    // one's text ends with a full stop, so the text ends with one exactly when the number of
    // files is even.
    [[nodiscard]] static QString successText(qsizetype fileCount);

signals:
    void fileStarted(const zembrax::UpdateSection &file);
    // Bytes of the current file received so far, and its whole size.
    void progress(qint64 received, qint64 total);
    void finished(qsizetype fileCount);
    void failed();

private:
    void startNext();
    void onProgress(qint64 received, qint64 total);
    void onFinished(int result);
    void fail();
    void dropStaging();
    [[nodiscard]] bool moveIntoUpdateFolder(const UpdateSection &file);
    [[nodiscard]] QString stagingFolder() const;
    [[nodiscard]] QString stagingPath(const UpdateSection &file) const;

    ProgramFolder m_folder;
    // Two downloaders take turns, so that a new download never starts inside the handling of
    // the same downloader's end.
    std::array<FileDownload *, 2> m_downloads;
    QList<UpdateSection> m_files;
    qsizetype m_next = 0;
    std::chrono::milliseconds m_timeout{};
    bool m_staging = false; // this run made the staging folder
};

} // namespace zembrax
