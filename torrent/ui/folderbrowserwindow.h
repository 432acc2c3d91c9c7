// "Przeglądarka plików torrent": the .torrent files of a folder with their main facts, walking
// through folders and into a torrent's own folders, opening a torrent with the desktop's program
// or in the details window, and the list's CSV export.
#pragma once

#include "folderlisting.h"

#include <QDialog>

class QLineEdit;
class QMenu;
class QToolButton;
class QTreeView;

namespace zembrax::torrent {

class BrowserRowsModel;

class FolderBrowserWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FolderBrowserWindow)

public:
    // Lists startFolder (the program folder) at once.
    explicit FolderBrowserWindow(const QString &startFolder, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *locationField() const { return m_location; }
    [[nodiscard]] QTreeView *list() const { return m_list; }
    [[nodiscard]] QMenu *contextMenu() const { return m_menu; }
    [[nodiscard]] QToolButton *exportButton() const { return m_export; }

    // Lists a folder, or says that it does not exist.
    void listFolder(const QString &path);

signals:
    // "Pokaż zawartość pliku torrent" on a torrent row.
    void detailsWanted(const QString &torrentPath);

private:
    void showOutcome(TorrentFolderBrowser::Outcome outcome);
    void activate(const QModelIndex &index);
    void showMenu(const QPoint &at);
    [[nodiscard]] QString selectedTorrent() const;
    void exportCsv(const QString &chosen);

    TorrentFolderBrowser m_browser;
    BrowserRowsModel *m_model;
    QLineEdit *m_location;
    QToolButton *m_chooseFolder;
    QToolButton *m_export;
    QTreeView *m_list;
    QMenu *m_menu;
    QAction *m_openInProgram;
    QAction *m_showContents;
};

} // namespace zembrax::torrent
