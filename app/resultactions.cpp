#include "resultactions.h"

#include "languagetexts.h"
#include "linkhistoryindex.h"
#include "program.h"
#include "programconfig.h"
#include "programfolder.h"
#include "resulttab.h"
#include "torrentfilename.h"
#include "torrentlinkfetch.h"

#include <QDir>

namespace zembrax {

ResultActions::ResultActions(Program &program, QObject *parent)
    : QObject(parent), m_program(program),
      m_linkFetch(new TorrentLinkFetch(program.torrentLinkSources(), this))
{
    connect(m_linkFetch, &TorrentLinkFetch::found, this, &ResultActions::onLinkFound);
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
    if (!m_linkFetch->start(tab, row))
        return;
    m_pending = {action, &tab, QPersistentModelIndex(tab.model().index(row, 0))};
    m_program.showStatus(text(Text::torrent_downloading_url));
}

void ResultActions::onLinkFound()
{
    const PendingFetch pending = std::exchange(m_pending, {});
    if (!pending.tab || !pending.row.isValid())
        return;
    m_program.showStatus(text(Text::torrent_downloaded_url));
    run(pending.action, *pending.tab, pending.row.row());
}

void ResultActions::startDownload(ResultAction action, const QString &address, const QString &path)
{
    // Two downloads never write one file: the newer one replaces the older.
    for (FileDownload *running : std::as_const(m_downloads)) {
        if (running->path() == path) {
            // The list is changed while being walked, so the loop has to stop right here. Nothing
            // is missed, as this very check keeps paths in the list unique.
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
    // Started last, so that no signal can be sent before it is connected.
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
