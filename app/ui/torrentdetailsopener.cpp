#include "torrentdetailsopener.h"

#include "makerserver.h"
#include "messagewindow.h"
#include "program.h"
#include "programconfig.h"
#include "programfolder.h"
#include "sharedtexts.h"
#include "torrentdetailswindow.h"

namespace zembrax {

torrent::TorrentWindowContext torrentWindowContext(Program &program)
{
    return {program.folder().path(), &program.network(),
            makerAddress(program.config().serverAddress, QStringLiteral("trackers.txt"))};
}

torrent::TorrentDetailsWindow *showTorrentDetails(Program &program, const QString &path,
                                                  Qt::WindowModality modality, QWidget *parent)
{
    torrent::TorrentDetailsWindow *window =
        torrent::openTorrentDetails(path, torrentWindowContext(program), modality, parent);
    // The window may be null, and the caller then gets null too.
    if (window) {
        QObject::connect(window, &torrent::TorrentDetailsWindow::statusText, &program,
                         &Program::showStatus);
    }
    return window;
}

DownloadedTorrentOpener::DownloadedTorrentOpener(Program &program, const Choices &choices,
                                                 QWidget *parent)
    : QObject(parent), m_program(program), m_choices(choices), m_parent(parent),
      m_download(program, choices.linkHistory)
{
    connect(&m_download, &TempTorrentDownload::downloaded, this, [this](const QString &path) {
        showTorrentDetails(m_program, path, m_choices.modality, m_parent->window());
    });
    connect(&m_download, &TempTorrentDownload::failed, this, &DownloadedTorrentOpener::showFailure);
}

void DownloadedTorrentOpener::open(const QString &address)
{
    m_download.start(address);
}

void DownloadedTorrentOpener::showFailure(const QString &message)
{
    QWidget *window = m_parent->window();
    if (m_choices.failureBox == FailureBox::SystemMessage)
        showSystemMessage(QMessageBox::NoIcon, kProgramName, message, window);
    else
        ShowMessageWindow(message, window);
}

} // namespace zembrax
