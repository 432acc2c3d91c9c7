// The actions of a result row's context menu that need the .torrent file: download it, download
// it and hand it to the desktop's torrent program, show what it holds. A row whose plug-in left
// the .torrent address empty has it fetched first: its details page goes to the plug-in's
// Description, and the action runs again with the address found.
//
// What needs a window (the save dialog, messages, the details window with its download, starting
// the torrent program) is asked for with signals; the results area answers them.
#pragma once

#include "filedownload.h"

#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

namespace zembrax {

class Program;
class ResultTab;
class TorrentLinkFetch;

enum class ResultAction {
    Open = 0,     // "Otwórz w domyślnym programie"
    Download = 1, // "Ściągnij plik .torrent"
    Content = 2,  // "Zawartość pliku .torrent"
};

class ResultActions final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultActions)

public:
    explicit ResultActions(Program &program, QObject *parent = nullptr);
    ~ResultActions() override;

    // Runs action for row of tab. A link fetch still waiting for another row is dropped: the
    // newest action wins.
    void run(ResultAction action, ResultTab &tab, int row);
    // Goes on after the save dialog: downloads address into path, the file the user agreed to.
    void downloadChosen(ResultAction action, const QString &address, const QString &path);

signals:
    // No default folder: the user picks a file name for the download, proposed from the row's
    // name; the file is that name with kTorrentSuffix unless it ends with it. Answered with
    // downloadChosen, or not at all when the user cancels or keeps an existing file.
    void saveNameWanted(zembrax::ResultAction action, const QString &address,
                        const QString &proposedName);
    // A downloaded .torrent for the desktop's torrent program.
    void openWanted(const QString &path);
    // The row's .torrent at address for the details window, counted in the link history.
    void contentWanted(const QString &address);
    // A message for the user (the download failed).
    void messageWanted(const QString &text);

private:
    void fetchTorrentLink(ResultAction action, ResultTab &tab, int row);
    void onLinkFound();
    void startDownload(ResultAction action, const QString &address, const QString &path);
    void onDownloadFinished(FileDownload *download, ResultAction action,
                            FileDownload::Result result);
    void addLinkHistory(const QString &address);

    Program &m_program;
    TorrentLinkFetch *m_linkFetch;
    // The link fetch waiting for its page: what it is for.
    struct PendingFetch
    {
        ResultAction action = ResultAction::Download;
        QPointer<ResultTab> tab;
        QPersistentModelIndex row;
    } m_pending;
    QList<FileDownload *> m_downloads;
};

} // namespace zembrax
