#include "torrentbatchdownload.h"

#include "asciicase.h"
#include "atomicfile.h"
#include "enginelist.h"
#include "historyfile.h"
#include "httpgetter.h"
#include "languagetexts.h"
#include "linkhistoryindex.h"
#include "searchsettings.h"
#include "torrentlinkfetch.h"
#include "torrentfilename.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <unistd.h>

namespace zembrax {

namespace {

// Hidden, so that file managers and folder listings pass it over while it lives.
constexpr char kStagingTemplate[] = "/.zembrax-download-XXXXXX";

QByteArray localPath(const QString &path)
{
    return QFile::encodeName(path);
}

QString cannotSave(const QString &path)
{
    return formatText(text(Text::file_cannot_save), {path});
}

} // namespace

int TorrentBatchSummary::savedCount() const
{
    return static_cast<int>(std::count_if(files.begin(), files.end(),
                                          [](const TorrentBatchFile &f) { return f.saved(); }));
}

int TorrentBatchSummary::failedCount() const
{
    return static_cast<int>(files.size()) - savedCount();
}

TorrentBatchDownload::TorrentBatchDownload(const ProgramFolder &programFolder,
                                           const EngineList &engines,
                                           QNetworkAccessManager &network, QObject *parent)
    : QObject(parent), m_programFolder(programFolder), m_engines(engines), m_network(network),
      m_timeout(kDefaultRequestTimeout)
{
}

TorrentBatchDownload::~TorrentBatchDownload()
{
    dropJobs();
    removeStagingFolder();
}

void TorrentBatchDownload::start(const QList<ResultRecord> &rows, const QString &folder,
                                 LinkHistory history)
{
    stop();
    ++m_generation;
    m_rows = rows;
    m_history = history;
    m_next = 0;
    m_active = true;
    m_summary = {};
    m_summary.folder = QDir(folder).absolutePath();
    m_summary.total = static_cast<int>(rows.size());

    m_taken.clear();
    const QStringList present =
        QDir(m_summary.folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : present)
        m_taken.insert(asciiLower(name));

    QByteArray staging = localPath(m_summary.folder) + kStagingTemplate;
    m_staging = ::mkdtemp(staging.data()) ? QFile::decodeName(staging) : QString();

    QTimer::singleShot(0, this, [this, generation = m_generation] {
        if (generation == m_generation)
            fillSlots();
    });
}

void TorrentBatchDownload::stop()
{
    if (!m_active)
        return;
    ++m_generation;
    m_active = false;
    dropJobs();
    removeStagingFolder();
    m_summary.stopped = true;
    emit finished(m_summary);
}

void TorrentBatchDownload::fillSlots()
{
    // A row that fails at once ends inside this loop, which goes on by itself.
    if (m_filling)
        return;
    m_filling = true;
    const quint64 generation = m_generation;
    while (generation == m_generation && m_jobs.size() < kMaxRunning && m_next < m_rows.size())
        launch(m_next++);
    m_filling = false;
    if (generation == m_generation && m_jobs.isEmpty() && m_next >= m_rows.size()) {
        m_active = false;
        removeStagingFolder();
        emit finished(m_summary);
    }
}

void TorrentBatchDownload::launch(int item)
{
    if (m_staging.isEmpty()) {
        endRow(item, {}, cannotSave(m_summary.folder));
        return;
    }
    const ResultRecord &record = m_rows[item];
    if (const QString address = record[ResultRecord::TorrentURL]; !address.isEmpty()) {
        startDownload(item, address);
        return;
    }
    // The address is on the details page, which only the row's own plug-in reads.
    const QUrl page = FileDownload::webAddress(record[ResultRecord::DetailsURL]);
    const EngineEntry *engine = m_engines.findByCaption(record[ResultRecord::Source]);
    if (page.isEmpty() || !engine) {
        endRow(item, {}, text(Text::torrent_url_not_found));
        return;
    }
    Job &job = m_jobs[item];
    job.libraryFile = engine->libraryFile;
    job.linkFetch = new HttpGetter(m_network, QStringLiteral("szczegoly"), this);
    job.linkFetch->setUserAgent(TorrentLinkFetch::kUserAgent);
    connect(job.linkFetch, &HttpGetter::answered, this,
            [this, item](const QByteArray &body) { onLinkPage(item, body); });
    connect(job.linkFetch, &HttpGetter::failed, this, [this, item](const QString &reason) {
        endRow(item, {}, formatText(text(Text::torrent_url_failed), {reason}));
    });
    job.linkFetch->start(page, m_timeout);
}

void TorrentBatchDownload::onLinkPage(int item, const QByteArray &page)
{
    const QString address =
        torrentLinkOnPage(m_programFolder, m_jobs.value(item).libraryFile, page);
    if (address.isEmpty()) {
        endRow(item, {}, text(Text::torrent_url_not_found));
        return;
    }
    m_rows[item][ResultRecord::TorrentURL] = address;
    emit linkFound(item, address);
    startDownload(item, address);
}

void TorrentBatchDownload::startDownload(int item, const QString &address)
{
    // An address that is not http or https came from a page: it is never fetched.
    const QUrl url = FileDownload::webAddress(address);
    if (url.isEmpty()) {
        endRow(item, {}, text(Text::torrent_url_not_found));
        return;
    }
    // A history that cannot be written costs the count, not the download.
    if (m_history == LinkHistory::Count)
        (void)(m_linkHistoryIndex ? m_linkHistoryIndex->add(address)
                                  : AddLinkHistory(m_programFolder, address));
    Job &job = m_jobs[item];
    job.download = new FileDownload(m_network, this);
    connect(job.download, &FileDownload::finished, this,
            [this, item](FileDownload::Result result) { onDownloaded(item, result); });
    job.download->start(url, stagedPath(item), m_timeout);
}

void TorrentBatchDownload::onDownloaded(int item, FileDownload::Result result)
{
    const QString name = m_rows[item][ResultRecord::Name];
    switch (result) {
    case FileDownload::Result::Done: {
        QString failure;
        const QString path = takeName(stagedPath(item), name, failure);
        endRow(item, path, failure);
        break;
    }
    case FileDownload::Result::FileNotCreated:
        endRow(item, {},
               cannotSave(
                   QDir(m_summary.folder).filePath(safeTorrentFileName(name) + kTorrentSuffix)));
        break;
    case FileDownload::Result::TransferFailed:
    case FileDownload::Result::NoConnection:
        endRow(item, {}, FileDownload::failureMessage(result));
        break;
    }
}

QString TorrentBatchDownload::stagedPath(int item) const
{
    // No .torrent suffix: a watcher of the folder that looks into hidden folders too must not
    // take a file that is not yet saved.
    return m_staging + u'/' + QString::number(item);
}

QString TorrentBatchDownload::takeName(const QString &staged, const QString &rowName,
                                       QString &failure)
{
    const QByteArray from = localPath(staged);
    const QString base = safeTorrentFileName(rowName);
    const QDir folder(m_summary.folder);
    QString target;
    for (int number = 1; number <= kMaxNameNumber; ++number) {
        const QString name = number == 1 ? base + kTorrentSuffix
                                         : base + QStringLiteral(" (") + QString::number(number) +
                                               u')' + kTorrentSuffix;
        if (m_taken.contains(asciiLower(name)))
            continue;
        m_taken.insert(asciiLower(name));
        target = folder.filePath(name);
        const int refusal =
            renameWithoutReplacing(from.toStdString(), localPath(target).toStdString());
        if (refusal == 0)
            return target;
        // Someone else took the name since the folder was read.
        if (refusal != EEXIST)
            break;
    }
    ::unlink(from.constData());
    failure = cannotSave(target.isEmpty() ? folder.filePath(base + kTorrentSuffix) : target);
    return {};
}

void TorrentBatchDownload::endRow(int item, const QString &path, const QString &failure)
{
    if (const auto job = m_jobs.constFind(item); job != m_jobs.constEnd()) {
        // Deleted later: the row may end inside one of their own signals.
        if (job->linkFetch)
            job->linkFetch->deleteLater();
        if (job->download)
            job->download->deleteLater();
        m_jobs.erase(job);
    }
    const TorrentBatchFile file{item, path, failure};
    m_summary.files.append(file);
    const quint64 generation = m_generation;
    emit fileEnded(file);
    if (generation != m_generation)
        return;
    emit progress(static_cast<int>(m_summary.files.size()), m_summary.total);
    if (generation == m_generation)
        fillSlots();
}

void TorrentBatchDownload::dropJobs()
{
    for (const Job &job : std::as_const(m_jobs)) {
        if (job.linkFetch) {
            job.linkFetch->cancel();
            job.linkFetch->deleteLater();
        }
        if (job.download) {
            // Its bytes go with it.
            job.download->cancel();
            job.download->deleteLater();
        }
    }
    m_jobs.clear();
}

void TorrentBatchDownload::removeStagingFolder()
{
    if (m_staging.isEmpty())
        return;
    // Every file in it was moved out or dropped; anything else keeps it.
    (void)::rmdir(localPath(m_staging).constData());
    m_staging.clear();
}

} // namespace zembrax
