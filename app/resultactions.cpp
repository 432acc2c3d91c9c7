#include "resultactions.h"

#include "enginelist.h"
#include "httpgetter.h"
#include "languagetexts.h"
#include "linkhistoryindex.h"
#include "pluginlibrary.h"
#include "program.h"
#include "programconfig.h"
#include "programfolder.h"
#include "resulttab.h"
#include "torrentfilename.h"

#include <QDir>

namespace zembrax {

ResultActions::ResultActions(Program &program, QObject *parent)
    : QObject(parent), m_program(program),
      m_linkFetch(new HttpGetter(program.network(), QStringLiteral("szczegoly"), this))
{
    m_linkFetch->setUserAgent(kLinkFetchAgent);
    connect(m_linkFetch, &HttpGetter::answered, this, &ResultActions::onLinkPage);
    // A failed fetch ends the action without a word; the message panel keeps its text.
}

ResultActions::~ResultActions() = default;

void ResultActions::run(ResultAction action, ResultTab &tab, int row)
{
    if (row < 0 || row >= tab.model().rowCount() || tab.isStatusRow(row))
        return;
    const ResultRecord &record = tab.model().record(row);
    const QString address = record[ResultRecord::TorrentURL];
    if (address.isEmpty()) {
        fetchTorrentLink(action, tab, row);
        return;
    }
    // An address that is not http or https came from a page: it is never fetched.
    if (FileDownload::webAddress(address).isEmpty())
        return;
    if (action == ResultAction::Content) {
        emit contentWanted(address);
        return;
    }
    if (action == ResultAction::Download)
        addLinkHistory(address);
    const QString name = safeTorrentFileName(record[ResultRecord::Name]);
    const QString folder = m_program.config().defaultTorrentFolder;
    if (folder.isEmpty())
        emit saveNameWanted(action, address, name);
    else
        startDownload(action, address, QDir(folder).filePath(name + kTorrentSuffix));
}

void ResultActions::downloadChosen(ResultAction action, const QString &address, const QString &path)
{
    startDownload(action, address, path);
}

void ResultActions::fetchTorrentLink(ResultAction action, ResultTab &tab, int row)
{
    const ResultRecord &record = tab.model().record(row);
    const QUrl page = FileDownload::webAddress(record[ResultRecord::DetailsURL]);
    if (page.isEmpty())
        return;
    const EngineEntry *engine = m_program.engines().findByCaption(record[ResultRecord::Source]);
    m_pending = {action, engine ? engine->libraryFile : QString(), &tab,
                 QPersistentModelIndex(tab.model().index(row, 0))};
    m_linkFetch->start(page, m_program.config().requestTimeout);
    m_program.showStatus(text(Text::torrent_downloading_url));
}

void ResultActions::onLinkPage(const QByteArray &page)
{
    const PendingFetch pending = std::exchange(m_pending, {});
    // The row's tab may have been closed, or its rows replaced, while the page came.
    if (pending.libraryFile.isEmpty() || !pending.tab || !pending.row.isValid())
        return;
    QString address;
    {
        PluginLibrary library(m_program.folder().engineLibrary(pending.libraryFile));
        const std::optional<QByteArray> found = library.description(page);
        if (!found)
            return;
        address = pluginText(found->constData());
    }
    if (address.isEmpty())
        return;
    const int row = pending.row.row();
    pending.tab->foundTorrentAddress(row, address);
    m_program.showStatus(text(Text::torrent_downloaded_url));
    run(pending.action, *pending.tab, row);
}

void ResultActions::startDownload(ResultAction action, const QString &address, const QString &path)
{
    // Two downloads never write one file: the newer one replaces the older.
    for (FileDownload *running : std::as_const(m_downloads)) {
        if (running->path() == path) {
            m_downloads.removeOne(running);
            delete running;
            break;
        }
    }
    auto *download = new FileDownload(m_program.network(), this);
    m_downloads.append(download);
    connect(download, &FileDownload::statusText, &m_program, &Program::showStatus);
    connect(download, &FileDownload::finished, this,
            [this, download, action](FileDownload::Result result) {
                onDownloadFinished(download, action, result);
            });
    download->start(FileDownload::webAddress(address), path, m_program.config().requestTimeout);
}

void ResultActions::onDownloadFinished(FileDownload *download, ResultAction action,
                                       FileDownload::Result result)
{
    m_downloads.removeOne(download);
    download->deleteLater();
    if (result == FileDownload::Result::Done) {
        if (action == ResultAction::Open)
            emit openWanted(download->path());
    } else if (const QString message = FileDownload::failureMessage(result); !message.isEmpty()) {
        emit messageWanted(message);
    }
}

void ResultActions::addLinkHistory(const QString &address)
{
    // A history that cannot be written costs the count, not the download.
    (void)m_program.linkHistory().add(address);
}

} // namespace zembrax
