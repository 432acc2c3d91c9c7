// The results area of the main window: the tab strip over one list per result tab, kept in step
// with the search session's tabs through their signals. It sorts lists with the shared sort state,
// shows the rich row hint, opens a row's page on double click, and offers the lists' context menu
// with its four actions on the rows it was opened on: the contents on one, the others on every
// selected result row (several .torrent files at once in one batch, which Esc in a list stops).
#pragma once

#include "languagetexts.h"
#include "resultactions.h"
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
    [[nodiscard]] SelectedRowsDownload &rowsDownload() { return m_rowsDownload; }

    void setHoverHintsEnabled(bool enabled);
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
    // The menu's action on the row the menu was opened on, if that row is still there.
    void runOnMenuRow(ResultAction action);
    // Of the rows the menu was opened on, the result rows still there, in the list's order.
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
    bool m_stripFollowsWidth = false;
    SortState m_sort;
    QCollator m_collator;
    QMenu *m_contextMenu;
    QAction *m_openInProgram;
    QAction *m_details;
    QAction *m_download;
    QAction *m_content;
    QPointer<ResultView> m_menuView;
    QPersistentModelIndex m_menuRow;
    QList<QPersistentModelIndex> m_menuRows;
    ResultActions m_actions;
    SelectedRowsDownload m_rowsDownload;
    QAction *m_stopBatch;
    DownloadedTorrentOpener m_contentOpener;
};

} // namespace zembrax
