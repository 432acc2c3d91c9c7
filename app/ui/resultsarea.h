// The results area of the main window: the tab strip over one list per result tab, kept in step
// with the search session's tabs through their signals. It sorts lists with the shared sort state,
// shows the rich row hint, opens a row's page on double click, offers the lists' context menu
// with its actions on the rows it was opened on (the contents on one, the others on every
// selected result row: several .torrent files at once in one batch, which Esc in a list stops)
// and its copies (Ctrl+C copies the names), and
// the tabs' menu, whose "Odśwież wyszukiwanie" F5 runs for the active tab; it leaves the rows of
// the link history out of the lists when asked.
#pragma once

#include "languagetexts.h"
#include "resultactions.h"
#include "resultcopy.h"
#include "resultsorting.h"
#include "selectedrowsdownload.h"
#include "torrentdetailsopener.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QStackedWidget;

namespace zembrax {

class HoverHintWindow;
class Program;
class ResultView;
class SearchSession;
class TabStrip;

class ResultsArea final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultsArea)

public:
    explicit ResultsArea(Program &program, QWidget *parent = nullptr);
    ~ResultsArea() override;

    [[nodiscard]] TabStrip *tabStrip() const { return m_strip; }
    [[nodiscard]] ResultView *activeView() const;
    [[nodiscard]] QMenu *contextMenu() const { return m_contextMenu; }
    [[nodiscard]] QMenu *tabMenu() const { return m_tabMenu; }
    [[nodiscard]] SelectedRowsDownload &rowsDownload() { return m_rowsDownload; }

    void setHoverHintsEnabled(bool enabled);
    // "Ukryj wyniki z historii" in every list, those of later tabs too.
    void setHistoryRowsHidden(bool hidden);
    // From now on a change of width rebuilds the strip (after the main window's first show).
    void setStripFollowsWidth(bool follows);
    void rebuildTabStrip();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void onTabAdded(int index);
    void onTabAboutToBeRemoved(int index);
    void onActiveChanged(int index);
    void ZakladkaKlikniecie(int index);
    void ZamknijClick(int index);
    void sortList(ResultView *view, int column);
    void onRowHovered(ResultView *view, int row, const QPoint &globalPos);
    void withdrawHint();
    void showContextMenu(ResultView *view, const QPoint &globalPos);
    void openDetails(ResultView *view, int row);
    void runOnContentRow();
    void copyFromMenu(CopiedField field);
    void showTabMenu(int index, const QPoint &globalPos);
    void refreshSearch(int index);
    // Of the result rows the menu was opened on, those still there, in the list's order.
    [[nodiscard]] QList<int> menuResultRows() const;
    // Download or Open on the menu's rows: one row as ever, several in one batch.
    void downloadMenuRows(ResultAction action);
    void startOnMenuRows(ResultAction action);
    [[nodiscard]] QList<QUrl> menuRowPages() const;
    void openMenuRowPages();
    // Runs go at once for a few files or pages, after a "Tak" for more.
    void askWhenMany(qsizetype count, Text question, std::function<void()> go);
    void askSaveName(ResultAction action, const QString &address, const QString &proposedName);
    void askBatchFolder(ResultAction action);
    [[nodiscard]] bool activeIsNewSearch() const;

    Program &m_program;
    SearchSession &m_session;
    TabStrip *m_strip;
    QStackedWidget *m_pages;
    QList<ResultView *> m_views;
    HoverHintWindow *m_hint;
    ResultView *m_hintView = nullptr;
    int m_hintRow = -1;
    bool m_hintsEnabled = true;
    bool m_historyRowsHidden = false;
    bool m_stripFollowsWidth = false;
    SortState m_sort;
    QCollator m_collator;
    QMenu *m_contextMenu;
    QAction *m_openInProgram;
    QAction *m_details;
    QAction *m_download;
    QAction *m_content;
    QAction *m_copyName;
    QAction *m_copyPage;
    QAction *m_copyTorrent;
    QPointer<ResultView> m_menuView;
    QList<QPersistentModelIndex> m_menuRows;
    QPersistentModelIndex m_contentRow;
    QMenu *m_tabMenu;
    QAction *m_refreshTab;
    int m_tabMenuIndex = -1;
    QAction *m_refreshActive;
    ResultActions m_actions;
    ResultCopy m_copy;
    SelectedRowsDownload m_rowsDownload;
    QAction *m_stopBatch;
    DownloadedTorrentOpener m_contentOpener;
};

} // namespace zembrax
