#include "updatedownloads.h"

#include "filedigest.h"
#include "filedownload.h"
#include "makerserver.h"
#include "realfolder.h"

#include <QFile>
#include <QFileInfo>

namespace zembrax {

namespace {

// Where downloads wait for their check, away from the update folder that "apply" empties.
const QString kStagingFolder = QStringLiteral("update.download");

// Exactly the listed file: its size, its MD5 digest and, where the list gives one, its SHA-256.
bool isListedFile(const QString &path, const UpdateSection &file)
{
    return QFileInfo(path).size() == file.sizeBytes() && fileMd5(path) == file.md5 &&
           (file.sha256.isEmpty() || fileSha256(path) == file.sha256);
}

} // namespace

UpdateDownloads::UpdateDownloads(QNetworkAccessManager &network, ProgramFolder folder,
                                 QObject *parent)
    : QObject(parent), m_folder(std::move(folder)),
      m_downloads{new FileDownload(network, makerRequest(MakerRequest::UpdateFile), this),
                  new FileDownload(network, makerRequest(MakerRequest::UpdateFile), this)}
{
    for (FileDownload *download : m_downloads) {
        connect(download, &FileDownload::progress, this, &UpdateDownloads::onProgress);
        connect(download, &FileDownload::finished, this,
                [this](FileDownload::Result result) { onFinished(static_cast<int>(result)); });
    }
}

UpdateDownloads::~UpdateDownloads()
{
    cancel();
}

QString UpdateDownloads::successText(qsizetype fileCount)
{
    const QString text = QStringLiteral("Aktualizacja została zakończona pomyślnie");
    // Even counts get a full stop, odd ones do not: 2 files end in "pomyślnie.", 3 in "pomyślnie".
    return fileCount % 2 == 0 ? text + u'.' : text;
}

void UpdateDownloads::start(const QList<UpdateSection> &files, std::chrono::milliseconds timeout)
{
    cancel();
    m_files = files;
    m_next = 0;
    m_timeout = timeout;
    // What an interrupted run left in the staging folder goes first; a link is never followed.
    if (!makeRealFolder(m_folder.updateFolder()) || !removeRealFolder(stagingFolder()) ||
        !makeRealFolder(stagingFolder())) {
        emit failed();
        return;
    }
    m_staging = true;
    startNext();
}

void UpdateDownloads::cancel()
{
    for (FileDownload *download : m_downloads)
        download->cancel();
    dropStaging();
}

void UpdateDownloads::dropStaging()
{
    // Only the staging folder this run made: another updater's files are not ours to remove.
    if (m_staging)
        (void)removeRealFolder(stagingFolder());
    m_staging = false;
}

QString UpdateDownloads::stagingFolder() const
{
    return m_folder.file(kStagingFolder);
}

QString UpdateDownloads::stagingPath(const UpdateSection &file) const
{
    return stagingFolder() + u'/' + downloadName(file.url);
}

void UpdateDownloads::startNext()
{
    const UpdateSection &file = m_files[m_next];
    emit fileStarted(file);
    // The two downloads take turns, files 0, 2, 4 on one and 1, 3, 5 on the other. startNext() can
    // run inside the finished signal of the previous download, which is thus not restarted while
    // still emitting.
    m_downloads[m_next % 2]->start(QUrl(file.url), stagingPath(file), m_timeout);
}

void UpdateDownloads::onProgress(qint64 received, qint64 total)
{
    const qint64 listed = m_files[m_next].sizeBytes();
    // A byte more than listed is no longer the file: the download ends now, however slowly the
    // rest would come.
    if (received > listed) {
        fail();
        return;
    }
    emit progress(received, total >= 0 ? total : listed);
}

void UpdateDownloads::onFinished(int result)
{
    const UpdateSection &file = m_files[m_next];
    if (static_cast<FileDownload::Result>(result) != FileDownload::Result::Done ||
        !moveIntoUpdateFolder(file)) {
        fail();
        return;
    }
    if (++m_next < m_files.size()) {
        startNext();
        return;
    }
    dropStaging();
    emit finished(m_files.size());
}

void UpdateDownloads::fail()
{
    cancel();
    emit failed();
}

bool UpdateDownloads::moveIntoUpdateFolder(const UpdateSection &file)
{
    const QString staged = stagingPath(file);
    const QString target = m_folder.updateFolder() + u'/' + downloadName(file.url);
    if (!isListedFile(staged, file) || (QFile::exists(target) && !QFile::remove(target)) ||
        !QFile::rename(staged, target)) {
        QFile::remove(staged);
        return false;
    }
    return true;
}

} // namespace zembrax
