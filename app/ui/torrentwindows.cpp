#include "torrentwindows.h"

#include "alternativetrackerswindow.h"
#include "creationwizard.h"
#include "filedialogs.h"
#include "folderbrowserwindow.h"
#include "mainwindowtexts.h"
#include "program.h"
#include "programfolder.h"
#include "torrentdetailsopener.h"

namespace zembrax {

TorrentWindows::TorrentWindows(Program &program, QWidget *window)
    : QObject(window), m_program(program), m_window(window),
      m_linkTorrents(new DownloadedTorrentOpener(
          program,
          {Qt::NonModal, DownloadedTorrentOpener::FailureBox::SystemMessage,
           TempTorrentDownload::LinkHistory::Count},
          window)),
      m_feedTorrents(new DownloadedTorrentOpener(
          program,
          {Qt::NonModal, DownloadedTorrentOpener::FailureBox::MessageWindow,
           TempTorrentDownload::LinkHistory::Leave},
          window))
{
}

void TorrentWindows::showCreationWizard()
{
    // The list starts empty, so being made when the first wizard wants it changes nothing of
    // what it holds; from then on it outlives every wizard.
    if (!m_alternatives)
        m_alternatives =
            new torrent::AlternativeTrackersWindow(torrentWindowContext(m_program), m_window);
    auto *wizard =
        new torrent::CreationWizard(torrentWindowContext(m_program), *m_alternatives, m_window);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->open();
}

void TorrentWindows::chooseFile()
{
    askFileToOpen(m_window, kTorrentOpenFilter, this, [this](const QString &path) {
        showTorrentDetails(m_program, path, Qt::ApplicationModal, m_window);
    });
}

void TorrentWindows::openFile(const QString &path)
{
    showTorrentDetails(m_program, path, Qt::NonModal, m_window);
}

void TorrentWindows::showFolderBrowser()
{
    auto *browser = new torrent::FolderBrowserWindow(m_program.folder().path(), m_window);
    browser->setAttribute(Qt::WA_DeleteOnClose);
    connect(browser, &torrent::FolderBrowserWindow::detailsWanted, this,
            [this, browser](const QString &path) {
                showTorrentDetails(m_program, path, Qt::ApplicationModal, browser);
            });
    browser->open();
}

void TorrentWindows::openLinkAgain(const QString &address)
{
    m_linkTorrents->open(address);
}

void TorrentWindows::openFeedTorrent(const QString &link)
{
    m_feedTorrents->open(link);
}

} // namespace zembrax
