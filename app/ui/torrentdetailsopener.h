// The main window's way into the torrent windows: they get the program's folder, network and
// the maker's tracker list, and the details window's tracker texts reach the message panel
// through the program. A .torrent from the web is downloaded first and then shown; how, the
// caller chooses.
#pragma once

#include "temptorrentdownload.h"
#include "torrentwindowcontext.h"

#include <QObject>
#include <Qt>

class QString;
class QWidget;

namespace zembrax {

class Program;

namespace torrent {
class TorrentDetailsWindow;
}

[[nodiscard]] torrent::TorrentWindowContext torrentWindowContext(Program &program);

// The details window on the file at path; nullptr when the file holds no torrent (the user was
// told).
torrent::TorrentDetailsWindow *showTorrentDetails(Program &program, const QString &path,
                                                  Qt::WindowModality modality, QWidget *parent);

// Shows .torrent files from the web in the details window once they are in "~temp.torrent":
// a result's contents, an address of the link history, an RSS item. Each caller has one, with
// its own choices; a newer address replaces one still downloading.
class DownloadedTorrentOpener final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadedTorrentOpener)

public:
    // Where a failed download is told.
    enum class FailureBox {
        MessageWindow,
        SystemMessage, // the desktop's own message box
    };
    struct Choices
    {
        Qt::WindowModality modality;
        FailureBox failureBox;
        TempTorrentDownload::LinkHistory linkHistory;
    };

    // The windows open over parent's window.
    DownloadedTorrentOpener(Program &program, const Choices &choices, QWidget *parent);

    void open(const QString &address);

private:
    void showFailure(const QString &message);

    Program &m_program;
    Choices m_choices;
    QWidget *m_parent;
    TempTorrentDownload m_download;
};

} // namespace zembrax
