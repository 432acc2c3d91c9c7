#include "resultsarea.h"

#include "browseforfolder.h"
#include "contextmenustate.h"
#include "filedialogs.h"
#include "hoverhinttext.h"
#include "hoverhintwindow.h"
#include "languagetexts.h"
#include "mainwindowtexts.h"
#include "messagewindow.h"
#include "program.h"
#include "questionwindow.h"
#include "resultview.h"
#include "resultviewmodel.h"
#include "searchsession.h"
#include "sharedtexts.h"
#include "tabstrip.h"
#include "torrentfilename.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace zembrax {

namespace {

void openInTorrentProgram(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

ResultsArea::ResultsArea(Program &program, QWidget *parent)
    : QWidget(parent), m_program(program), m_session(program.session()),
      m_strip(new TabStrip(this)), m_pages(new QStackedWidget(this)),
      m_hint(new HoverHintWindow(this)), m_collator(resultCollator()),
      m_contextMenu(new QMenu(this)), m_openInProgram(m_contextMenu->addAction(QString())),
      m_details(m_contextMenu->addAction(QString())),
      m_download(m_contextMenu->addAction(QString())),
      m_content(m_contextMenu->addAction(QString())), m_tabMenu(new QMenu(this)),
      m_refreshTab(m_tabMenu->addAction(QString())), m_refreshActive(new QAction(this)),
      m_actions(program), m_copy(program), m_rowsDownload(program), m_stopBatch(new QAction(this)),
      m_contentOpener(program,
                      {Qt::ApplicationModal, DownloadedTorrentOpener::FailureBox::MessageWindow,
                       TempTorrentDownload::LinkHistory::Count},
                      this)
{
    setObjectName(QStringLiteral("resultsArea"));
    m_contextMenu->setObjectName(QStringLiteral("resultMenu"));
    m_details->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    m_pages->setObjectName(QStringLiteral("resultPages"));
    connect(m_openInProgram, &QAction::triggered, this,
            [this] { downloadMenuRows(ResultAction::Open); });
    connect(m_details, &QAction::triggered, this, &ResultsArea::openMenuRowPages);
    connect(m_download, &QAction::triggered, this,
            [this] { downloadMenuRows(ResultAction::Download); });
    connect(m_content, &QAction::triggered, this, &ResultsArea::runOnContentRow);

    m_contextMenu->addSeparator();
    m_copyName = m_contextMenu->addAction(QString());
    m_copyPage = m_contextMenu->addAction(QString());
    m_copyTorrent = m_contextMenu->addAction(QString());
    // Shown in the menu; the lists take Ctrl+C themselves.
    m_copyName->setShortcut(QKeySequence::Copy);
    m_copyName->setShortcutContext(Qt::WidgetShortcut);
    connect(m_copyName, &QAction::triggered, this, [this] { copyFromMenu(CopiedField::Name); });
    connect(m_copyPage, &QAction::triggered, this,
            [this] { copyFromMenu(CopiedField::DetailsPage); });
    connect(m_copyTorrent, &QAction::triggered, this,
            [this] { copyFromMenu(CopiedField::TorrentFile); });
    connect(&m_copy, &ResultCopy::textReady, this,
            [](const QString &copied) { QGuiApplication::clipboard()->setText(copied); });

    m_tabMenu->setObjectName(QStringLiteral("tabMenu"));
    m_refreshTab->setShortcut(QKeySequence(Qt::Key_F5));
    m_refreshTab->setShortcutContext(Qt::WidgetShortcut);
    connect(m_refreshTab, &QAction::triggered, this, [this] { refreshSearch(m_tabMenuIndex); });
    m_refreshActive->setShortcut(QKeySequence(Qt::Key_F5));
    addAction(m_refreshActive);
    connect(m_refreshActive, &QAction::triggered, this,
            [this] { refreshSearch(m_session.tabs().activeIndex()); });
    connect(&m_actions, &ResultActions::saveNameWanted, this, &ResultsArea::askSaveName);
    connect(&m_actions, &ResultActions::openWanted, this, &openInTorrentProgram);
    connect(&m_actions, &ResultActions::contentWanted, &m_contentOpener,
            &DownloadedTorrentOpener::open);
    connect(&m_actions, &ResultActions::messageWanted, this,
            [this](const QString &message) { ShowMessageWindow(message, window()); });
    connect(&m_rowsDownload, &SelectedRowsDownload::folderWanted, this,
            &ResultsArea::askBatchFolder);
    connect(&m_rowsDownload, &SelectedRowsDownload::openWanted, this, &openInTorrentProgram);
    connect(&m_rowsDownload, &SelectedRowsDownload::summaryWanted, this,
            [this](const QString &summary) { ShowMessageWindow(summary, window()); });
    // Esc in a list stops the batch. Enabled only while one runs, so that Esc is not taken from
    // whatever else wants it.
    m_stopBatch->setShortcut(QKeySequence(Qt::Key_Escape));
    m_stopBatch->setShortcutContext(Qt::WidgetShortcut);
    m_stopBatch->setEnabled(false);
    connect(m_stopBatch, &QAction::triggered, &m_rowsDownload, &SelectedRowsDownload::stop);
    connect(&m_rowsDownload, &SelectedRowsDownload::runningChanged, m_stopBatch,
            &QAction::setEnabled);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    layout->addWidget(m_pages, 1);

    ResultTabs &tabs = m_session.tabs();
    connect(&tabs, &ResultTabs::tabAdded, this, &ResultsArea::onTabAdded);
    connect(&tabs, &ResultTabs::tabAboutToBeRemoved, this, &ResultsArea::onTabAboutToBeRemoved);
    connect(&tabs, &ResultTabs::tabRemoved, this, &ResultsArea::rebuildTabStrip);
    connect(&tabs, &ResultTabs::activeChanged, this, &ResultsArea::onActiveChanged);
    connect(m_strip, &TabStrip::tabClicked, this, &ResultsArea::ZakladkaKlikniecie);
    connect(m_strip, &TabStrip::closeClicked, this, &ResultsArea::ZamknijClick);
    connect(m_strip, &TabStrip::menuWanted, this, &ResultsArea::showTabMenu);
    connect(m_strip, &TabStrip::widthChanged, this, [this] {
        if (m_stripFollowsWidth)
            rebuildTabStrip();
    });
    // A new tab is always made the active one, so activeChanged rebuilds the strip after it.
    for (int i = 0; i < tabs.count(); ++i)
        onTabAdded(i);
    rebuildTabStrip();
    retranslate();
}

ResultsArea::~ResultsArea() = default;

ResultView *ResultsArea::activeView() const
{
    const int active = m_session.tabs().activeIndex();
    // Null when no tab is active or when the list for the active index is not in m_views, so
    // callers must check the result.
    return active >= 0 && active < m_views.size() ? m_views[active] : nullptr;
}

void ResultsArea::setHoverHintsEnabled(bool enabled)
{
    m_hintsEnabled = enabled;
    // A visible hint has to go now: with hints disabled onRowHovered() returns before it reaches
    // its own withdrawHint().
    if (!enabled)
        withdrawHint();
}

void ResultsArea::setHistoryRowsHidden(bool hidden)
{
    withdrawHint();
    m_historyRowsHidden = hidden;
    // The other lists follow when they are shown: a list of thousands of rows takes a few
    // milliseconds, and the choice should not cost that for every tab open.
    if (ResultView *view = activeView())
        view->viewModel().setHistoryRowsHidden(hidden);
}

void ResultsArea::setStripFollowsWidth(bool follows)
{
    m_stripFollowsWidth = follows;
}

void ResultsArea::rebuildTabStrip()
{
    const ResultTabs &tabs = m_session.tabs();
    QStringList captions;
    for (int i = 0; i < tabs.count(); ++i)
        captions.append(tabs.at(i)->caption());
    m_strip->rebuild(captions, tabs.activeIndex());
}

void ResultsArea::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ResultsArea::retranslate()
{
    m_openInProgram->setText(text(Text::popup_default_program));
    m_details->setText(text(Text::popup_desctiption));
    m_download->setText(text(Text::popup_download));
    m_content->setText(text(Text::popup_content));
    m_copyName->setText(text(Text::popup_copy_name));
    m_copyPage->setText(text(Text::popup_copy_page));
    m_copyTorrent->setText(text(Text::popup_copy_torrent));
    m_refreshTab->setText(text(Text::popup_refresh_search));
}

void ResultsArea::onTabAdded(int index)
{
    ResultTab *tab = m_session.tabs().at(index);
    auto *view = new ResultView(*tab, m_program.config(), m_program.linkHistory(), m_pages);
    connect(view, &ResultView::headerClicked, this,
            [this, view](int column) { sortList(view, column); });
    connect(view, &ResultView::columnResized, this, [this, view](int column, int width) {
        m_program.config().columnWidths[column] = width;
        view->viewport()->update();
    });
    connect(view, &ResultView::rowHovered, this,
            [this, view](int row, const QPoint &at) { onRowHovered(view, row, at); });
    connect(view, &ResultView::contextMenuWanted, this,
            [this, view](const QPoint &at) { showContextMenu(view, at); });
    connect(view, &ResultView::rowDoubleClicked, this,
            [this, view](int row) { openDetails(view, row); });
    connect(view, &ResultView::copyWanted, this,
            [this, view] { m_copy.copy(CopiedField::Name, view->tab(), view->selectedRows()); });
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &ResultsArea::withdrawHint);
    view->addAction(m_stopBatch);
    m_pages->insertWidget(index, view);
    m_views.insert(index, view);
}

void ResultsArea::onTabAboutToBeRemoved(int index)
{
    if (index < 0 || index >= m_views.size())
        return;
    ResultView *view = m_views.takeAt(index);
    // m_hintView is a plain pointer and must be cleared before the delete, or a later hover would
    // compare against a destroyed list. m_menuView needs no such step, since a QPointer becomes
    // null by itself.
    if (view == m_hintView)
        withdrawHint();
    // removeWidget() takes the page out of the stack without destroying it, hence the separate
    // delete.
    m_pages->removeWidget(view);
    delete view;
}

void ResultsArea::onActiveChanged(int index)
{
    withdrawHint();
    if (index >= 0 && index < m_views.size()) {
        m_views[index]->viewModel().setHistoryRowsHidden(m_historyRowsHidden);
        m_pages->setCurrentWidget(m_views[index]);
    }
    rebuildTabStrip();
}

bool ResultsArea::activeIsNewSearch() const
{
    const ResultTab *active = m_session.tabs().active();
    return active && active->isEmptyTab();
}

void ResultsArea::ZakladkaKlikniecie(int index)
{
    if (activeIsNewSearch())
        return;
    m_session.tabs().setActive(index);
    rebuildTabStrip();
}

void ResultsArea::ZamknijClick(int index)
{
    m_session.closeTab(index);
    rebuildTabStrip();
}

void ResultsArea::sortList(ResultView *view, int column)
{
    withdrawHint();
    // The click must be recorded first, because the sort below reads the new field and direction
    // from m_sort.
    m_sort.columnClicked(column);
    ResultListModel &model = view->tab().model();
    // Only the clicked list is reordered. Other tabs keep their order and their arrow, although
    // the next click on any of them continues from this shared direction.
    model.reorder(sortedOrder(model.records(), m_sort.field, m_sort.descending, m_collator));
    QHeaderView *header = view->horizontalHeader();
    header->setSortIndicatorShown(true);
    // This just draws the arrow: the view's own sorting is not enabled, so Qt does not sort a
    // second time.
    header->setSortIndicator(column, m_sort.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void ResultsArea::onRowHovered(ResultView *view, int row, const QPoint &globalPos)
{
    if (!m_hintsEnabled)
        return;
    const ResultTab &tab = view->tab();
    if (row < 0 || row >= tab.model().rowCount() || tab.isStatusRow(row)) {
        withdrawHint();
        return;
    }
    if (view == m_hintView && row == m_hintRow && m_hint->isVisible())
        return;
    withdrawHint();
    const ResultTab *active = m_session.tabs().active();
    const QString caption = active ? active->caption() : QString();
    m_hint->showHint(
        hoverHintHtml(tab.model().record(row), caption, view->viewModel().lastUse(row)), globalPos);
    m_hintView = view;
    m_hintRow = row;
}

void ResultsArea::withdrawHint()
{
    m_hint->withdraw();
    // Forgetting the row makes the next hover over it count as a new one.
    m_hintView = nullptr;
    m_hintRow = -1;
}

void ResultsArea::showContextMenu(ResultView *view, const QPoint &globalPos)
{
    withdrawHint();
    const ResultTab &tab = view->tab();
    const QList<int> selected = view->selectedRows();
    const ContextMenuState state = contextMenuState(&tab, selected);
    m_openInProgram->setEnabled(state.openInProgram);
    m_details->setEnabled(state.details);
    m_download->setEnabled(state.download);
    m_content->setEnabled(state.content);
    m_copyName->setEnabled(state.copyName);
    m_copyPage->setEnabled(state.copyPage);
    m_copyTorrent->setEnabled(state.copyTorrent);
    const auto persistent = [&tab](int row) {
        return QPersistentModelIndex(row < 0 ? QModelIndex() : tab.model().index(row, 0));
    };
    m_menuView = view;
    m_menuRows.clear();
    for (const int row : tab.resultRows(selected))
        m_menuRows.append(persistent(row));
    m_contentRow = persistent(contentRow(tab, selected));
    // popup, not exec: the actions run from the window's own event loop, never a nested one.
    m_contextMenu->popup(globalPos);
}

void ResultsArea::runOnContentRow()
{
    if (m_menuView && m_contentRow.isValid())
        m_actions.run(ResultAction::Content, m_menuView->tab(), m_contentRow.row());
}

void ResultsArea::copyFromMenu(CopiedField field)
{
    // The menu held the input while it was open: the selection is the one it was opened on.
    if (m_menuView)
        m_copy.copy(field, m_menuView->tab(), m_menuView->selectedRows());
}

void ResultsArea::showTabMenu(int index, const QPoint &globalPos)
{
    m_tabMenuIndex = index;
    m_refreshTab->setEnabled(m_session.canRefreshSearch(index));
    m_tabMenu->popup(globalPos);
}

void ResultsArea::refreshSearch(int index)
{
    if (!m_session.canRefreshSearch(index))
        return;
    withdrawHint();
    m_session.refreshSearch(index);
}

QList<int> ResultsArea::menuResultRows() const
{
    QList<int> rows;
    if (!m_menuView)
        return rows;
    for (const QPersistentModelIndex &row : m_menuRows) {
        if (row.isValid())
            rows.append(row.row());
    }
    return m_menuView->tab().resultRows(rows);
}

void ResultsArea::downloadMenuRows(ResultAction action)
{
    const QList<int> rows = menuResultRows();
    if (rows.size() == 1) {
        m_actions.run(action, m_menuView->tab(), rows.first());
        return;
    }
    if (action == ResultAction::Download) {
        startOnMenuRows(action);
        return;
    }
    // The question is modal: the menu's rows are the same when it is answered.
    askWhenMany(rows.size(), Text::batch_open_files, [this, action] { startOnMenuRows(action); });
}

void ResultsArea::startOnMenuRows(ResultAction action)
{
    const QList<int> rows = menuResultRows();
    if (rows.size() > 1)
        m_rowsDownload.start(action, m_menuView->tab(), rows);
}

QList<QUrl> ResultsArea::menuRowPages() const
{
    QList<QUrl> pages;
    for (const int row : menuResultRows()) {
        if (const QUrl page = detailsPageAddress(m_menuView->tab().model().record(row));
            !page.isEmpty())
            pages.append(page);
    }
    return pages;
}

void ResultsArea::openMenuRowPages()
{
    askWhenMany(menuRowPages().size(), Text::batch_open_pages, [this] {
        for (const QUrl &page : menuRowPages())
            QDesktopServices::openUrl(page);
    });
}

void ResultsArea::askWhenMany(qsizetype count, Text question, std::function<void()> go)
{
    if (count <= kOpenWithoutAsking) {
        go();
        return;
    }
    AskYesNo(formatText(text(question), {QString::number(count)}), kProgramTitle, window(), this,
             [go = std::move(go)](int answer) {
                 if (answer == kAnswerYes)
                     go();
             });
}

void ResultsArea::askBatchFolder(ResultAction action)
{
    const QString title =
        text(action == ResultAction::Open ? Text::popup_default_program : Text::popup_download);
    BrowseForFolder(title, kBrowseFileSystemOnly, window(), this,
                    [this](const QString &folder) { m_rowsDownload.downloadInto(folder); });
}

void ResultsArea::askSaveName(ResultAction action, const QString &address,
                              const QString &proposedName)
{
    askTargetToSave(window(), {kTorrentSaveFilter, kTorrentSuffix, proposedName}, this,
                    [this, action, address](const QString &path) {
                        m_actions.downloadChosen(action, address, path);
                    });
}

void ResultsArea::openDetails(ResultView *view, int row)
{
    const ResultTab &tab = view->tab();
    // The row comes from the double click itself, not from the selection, and is checked against
    // the current count before its record is read.
    if (row < 0 || row >= tab.model().rowCount())
        return;
    const QUrl address = doubleClickAddress(tab.model().record(row));
    if (!address.isEmpty())
        QDesktopServices::openUrl(address);
}

} // namespace zembrax
