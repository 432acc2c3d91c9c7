// The main window's torrent windows and how each opens: the creation wizard, modal, with the
// alternative trackers' list that outlives every wizard; the details window on a file the user
// chooses (modal), on one named from outside (modeless) or on a download for the link history or
// an RSS item (modeless); the torrent folder browser, modal, whose files open in the details
// window over it.
#pragma once

#include <QObject>

class QWidget;

namespace zembrax {

namespace torrent {
class AlternativeTrackersWindow;
}

class DownloadedTorrentOpener;
class Program;

class TorrentWindows final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TorrentWindows)

public:
    // The windows open over window, which owns them.
    TorrentWindows(Program &program, QWidget *window);

    void showCreationWizard(); // "Utwórz nowy plik .torrent"
    void chooseFile();         // "Otwórz istniejący plik .torrent"
    void openFile(const QString &path);
    void showFolderBrowser(); // "Przeglądarka plików torrent"
    // "Wyszukaj ponownie" on an address of the link history.
    void openLinkAgain(const QString &address);
    // An RSS item whose link is a .torrent file.
    void openFeedTorrent(const QString &link);

private:
    Program &m_program;
    QWidget *m_window;
    torrent::AlternativeTrackersWindow *m_alternatives = nullptr;
    DownloadedTorrentOpener *m_linkTorrents;
    DownloadedTorrentOpener *m_feedTorrents;
};

} // namespace zembrax
