#include "mainwindow.h"

#include "aboutdialog.h"
#include "alternativetrackerswindow.h"
#include "appicons.h"
#include "apptexts.h"
#include "chatroom.h"
#include "chatroompage.h"
#include "chattexts.h"
#include "creationwizard.h"
#include "enginestatusdock.h"
#include "feedfetcher.h"
#include "filedialogs.h"
#include "folderbrowserwindow.h"
#include "filedownload.h"
#include "hintservice.h"
#include "historyfile.h"
#include "historywindow.h"
#include "hintpanel.h"
#include "housekeeping.h"
#include "languagetexts.h"
#include "mainwindowtexts.h"
#include "makerserver.h"
#include "messagewindow.h"
#include "noticefetcher.h"
#include "noticeimages.h"
#include "noticewindow.h"
#include "program.h"
#include "programfont.h"
#include "questionwindow.h"
#include "resultlistfile.h"
#include "resultsarea.h"
#include "resultview.h"
#include "rssfeed.h"
#include "rssmenu.h"
#include "searchbox.h"
#include "searchcategoriesdialog.h"
#include "searchoptionsdialog.h"
#include "searchphrase.h"
#include "searchsession.h"
#include "searchwithindialog.h"
#include "settingsdialog.h"
#include "sharedtexts.h"
#include "statuspanels.h"
#include "statustexts.h"
#include "torrentdetailsopener.h"
#include "torrenttexts.h"
#include "trayicon.h"
#include "updatecheckreporter.h"
#include "windowbehaviour.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace zembrax {

namespace {

constexpr QSize kInitialSize(716, 587);
constexpr int kUpkeepMs = 100;
constexpr int kStatusListMs = 1000;
// A window maximised before it has settled on the screen keeps its normal size.
constexpr int kMaximiseDelayMs = 100;

} // namespace

MainWindow::MainWindow(Program &program, QWidget *parent)
    : QMainWindow(parent), m_program(program), m_session(program.session()),
      m_upkeep(new QTimer(this)), m_statusListTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setFont(programFont());
    setWindowIcon(applicationIcon());
    m_tray = new TrayIcon(windowIcon(), this);
    setMinimumSize(kInitialSize);
    resize(kInitialSize);
    setDockOptions(QMainWindow::AnimatedDocks);

    buildMenus();
    auto *top = new QWidget(this);
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    topLayout->addWidget(m_menuBar);
    topLayout->addWidget(buildSearchPanel());
    setMenuWidget(top);

    m_results = new ResultsArea(m_program, this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("mainPages"));
    m_pages->setTabPosition(QTabWidget::South);
    m_pages->setDocumentMode(true);
    m_pages->addTab(m_results, kPageSearch);
    m_chatPage = new ChatRoomPage(m_program.chatRoom(), m_pages);
    m_pages->addTab(m_chatPage, kPageChat);
    setCentralWidget(m_pages);

    m_dock = new EngineStatusDock(m_engineStatus, this);
    addDockWidget(Qt::LeftDockWidgetArea, m_dock);

    m_status = new StatusPanels(this);
    setStatusBar(m_status);

    m_options = new SearchOptionsDialog(m_program.filters(), this);
    m_categories = new SearchCategoriesDialog(m_program.filters(), this);
    m_options->setFont(font());
    m_categories->setFont(font());

    connect(m_tray, &TrayIcon::toggleRequested, this, &MainWindow::toggleFromTray);
    connect(m_tray, &TrayIcon::showRequested, this, &MainWindow::showFromTray);
    connect(m_tray, &TrayIcon::aboutRequested, this, &MainWindow::showAbout);
    connect(m_tray, &TrayIcon::exitRequested, this, &MainWindow::exitProgram);

    m_upkeep->setInterval(kUpkeepMs);
    connect(m_upkeep, &QTimer::timeout, this, &MainWindow::upkeep);
    m_statusListTimer->setInterval(kStatusListMs);
    connect(m_statusListTimer, &QTimer::timeout, this, &MainWindow::refreshEngineStatus);

    connectSession();
    connectOnlineServices();
    connectChat();
    connect(&m_program, &Program::enginesChanged, this, &MainWindow::refreshEngineStatus);
    connect(&m_program, &Program::settingsChanged, this, &MainWindow::applySettings);
    connect(&m_program, &Program::statusMessage, this, [this](const QString &message) {
        m_status->setPanelText(StatusPanel::Message, message);
    });
    retranslate();
}

MainWindow::~MainWindow() = default;

QAction *MainWindow::addItem(QMenu *menu, Text caption, const QKeySequence &shortcut, bool enabled)
{
    QAction *action = addFixedItem(menu, text(caption), shortcut, enabled);
    m_itemCaptions.append({action, caption});
    return action;
}

QAction *MainWindow::addFixedItem(QMenu *menu, const QString &caption, const QKeySequence &shortcut,
                                  bool enabled)
{
    QAction *action = menu->addAction(caption);
    action->setShortcut(shortcut);
    action->setEnabled(enabled);
    return action;
}

void MainWindow::buildMenus()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    auto menu = [this](Text caption) {
        QMenu *added = m_menuBar->addMenu(text(caption));
        m_menuCaptions.append({added, caption});
        return added;
    };

    // Items whose windows come later are there, disabled, until they do.
    QMenu *file = menu(Text::menu_file);
    QAction *newTorrent =
        addItem(file, Text::menu_new_torrent_file, QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newTorrent, &QAction::triggered, this, &MainWindow::showCreationWizard);
    QAction *openTorrent =
        addItem(file, Text::menu_open_torrent_file, QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(openTorrent, &QAction::triggered, this, &MainWindow::chooseTorrentFile);
    file->addSeparator();
    QAction *openList = addItem(file, Text::menu_open_list);
    connect(openList, &QAction::triggered, this, &MainWindow::chooseListToLoad);
    QAction *saveList = addItem(file, Text::menu_save_list);
    connect(saveList, &QAction::triggered, this, &MainWindow::chooseListFile);
    file->addSeparator();
    QAction *browser = addFixedItem(file, kMenuTorrentBrowser);
    connect(browser, &QAction::triggered, this, &MainWindow::showFolderBrowser);
    file->addSeparator();
    QAction *exit = addItem(file, Text::btn_exit, QKeySequence(Qt::ALT | Qt::Key_F4));
    exit->setObjectName(QStringLiteral("actionExit"));
    connect(exit, &QAction::triggered, this, &MainWindow::exitProgram);

    QMenu *edit = menu(Text::menu_edycja);
    edit->setObjectName(QStringLiteral("menuEdit"));
    QAction *history = addItem(edit, Text::menu_history, QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(history, &QAction::triggered, this, &MainWindow::showHistory);
    QAction *within = addItem(edit, Text::panels_searching, QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(within, &QAction::triggered, this, [this] {
        auto *dialog = new SearchWithinDialog(m_session, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    edit->addSeparator();
    QAction *options = addItem(edit, Text::panels_options, QKeySequence(Qt::Key_F3));
    options->setObjectName(QStringLiteral("actionSearchOptions"));
    connect(options, &QAction::triggered, this, [this] { m_options->open(); });
    QAction *categories = addItem(edit, Text::panels_categories);
    categories->setObjectName(QStringLiteral("actionSearchCategories"));
    connect(categories, &QAction::triggered, this, [this] { m_categories->open(); });
    edit->addSeparator();
    m_activeEngines = addFixedItem(edit, kMenuActiveEngines);
    m_activeEngines->setObjectName(QStringLiteral("actionActiveEngines"));
    m_activeEngines->setCheckable(true);
    connect(edit, &QMenu::aboutToShow, this,
            [this] { m_activeEngines->setChecked(!m_dock->isHidden()); });
    connect(m_activeEngines, &QAction::triggered, this,
            [this] { m_dock->setVisible(m_dock->isHidden()); });

    QMenu *settings = menu(Text::menu_options2);
    QAction *settingsItem = addItem(settings, Text::menu_options, QKeySequence(Qt::Key_F9));
    settingsItem->setObjectName(QStringLiteral("actionSettings"));
    connect(settingsItem, &QAction::triggered, this, [this] { settingsDialog()->open(); });

    m_rss = new RssMenu(m_menuBar->addMenu(kMenuRss));
    m_rss->menu()->setObjectName(QStringLiteral("menuRss"));
    connect(m_rss, &RssMenu::itemChosen, this, &MainWindow::openFeedItem);

    QMenu *help = menu(Text::menu_help);
    QAction *topics = addItem(help, Text::menu_topics, QKeySequence(Qt::Key_F1));
    connect(topics, &QAction::triggered, this, [this] { openWebPage(QStringLiteral("pomoc")); });
    QAction *faq = addItem(help, Text::menu_faq);
    connect(faq, &QAction::triggered, this,
            [this] { openWebPage(QStringLiteral("forum/viewtopic.php?t=4")); });
    help->addSeparator();
    QAction *update = addItem(help, Text::menu_update, QKeySequence(Qt::Key_F2));
    connect(update, &QAction::triggered, this, [this] { m_program.CheckForUpdates(false); });
    help->addSeparator();
    QAction *site = addItem(help, Text::menu_www);
    connect(site, &QAction::triggered, this, [this] { openWebPage(QString()); });
    QAction *forum = addItem(help, Text::menu_forum);
    connect(forum, &QAction::triggered, this, [this] { openWebPage(QStringLiteral("forum")); });
    help->addSeparator();
    QAction *about = addItem(help, Text::menu_about);
    about->setObjectName(QStringLiteral("actionAbout"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);

    // The chat keeps the count of users on line at the menu bar's right.
    m_usersOnline = new QLabel(m_menuBar);
    m_usersOnline->setObjectName(QStringLiteral("usersOnline"));
    m_usersOnline->setEnabled(false);
    showUsersOnline(m_program.chatRoom().counterText());
    m_menuBar->setCornerWidget(m_usersOnline, Qt::TopRightCorner);
}

QWidget *MainWindow::buildSearchPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("searchPanel"));
    m_findLabel = new QLabel(panel);
    m_searchBox = new SearchBox(panel);
    m_searchBox->setObjectName(QStringLiteral("searchBox"));
    m_findLabel->setBuddy(m_searchBox);
    m_find = new QPushButton(panel);
    m_find->setObjectName(QStringLiteral("findButton"));
    m_find->setDefault(true);
    m_stop = new QPushButton(panel);
    m_stop->setObjectName(QStringLiteral("stopButton"));
    m_stop->setAutoDefault(false);
    connect(m_find, &QPushButton::clicked, this, &MainWindow::searchClicked);
    connect(m_searchBox, &QLineEdit::returnPressed, this, &MainWindow::searchClicked);
    connect(m_stop, &QPushButton::clicked, this, &MainWindow::stopClicked);

    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(m_searchBox, 1);
    row->addWidget(m_find);
    row->addWidget(m_stop);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(3);
    layout->addWidget(m_findLabel);
    layout->addLayout(row);
    return panel;
}

void MainWindow::connectSession()
{
    connect(&m_session, &SearchSession::requestsChanged, this, &MainWindow::refreshEngineStatus);
    connect(&m_session.tabs(), &ResultTabs::activeChanged, this, &MainWindow::refreshEngineStatus);
    connect(&m_session, &SearchSession::engineFailed, this,
            [this](const PendingRequest &, const QString &, const QString &message) {
                m_status->setPanelText(StatusPanel::ResultCount, message);
            });
    connect(&m_session, &SearchSession::searchStopped, this,
            [this] { m_status->setPanelText(StatusPanel::Message, text(Text::str_search_stop)); });
    connect(&m_session, &SearchSession::searchEnded, this,
            [this](const QString &phrase, const QString &, int count) {
                onSearchEnded(phrase, count);
            });
    connect(&m_session, &SearchSession::animationChanged, m_tray, &TrayIcon::setAnimating);
    // Shown once the answer is handled: a modal box inside the handling would let other
    // answers run into it half-way.
    connect(
        &m_session, &SearchSession::pluginMessage, this,
        [this](const QString &engineName, const QString &message) {
            QMessageBox::information(this, engineName, message);
        },
        Qt::QueuedConnection);
}

void MainWindow::retranslate()
{
    setWindowTitle(kProgramTitle);
    for (const auto &[menu, caption] : std::as_const(m_menuCaptions))
        menu->setTitle(text(caption));
    for (const auto &[action, caption] : std::as_const(m_itemCaptions))
        action->setText(text(caption));
    m_findLabel->setText(text(Text::str_find));
    m_find->setText(text(Text::btn_find));
    m_stop->setText(text(Text::btn_stop));
    // The tray is no widget: no language change reaches it but through its window.
    m_tray->retranslate();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_firstShow)
        firstShow();
}

void MainWindow::firstShow()
{
    m_program.start();
    m_options->showValues();
    m_categories->showValues();
    applySettings();
    m_dock->setVisible(m_program.config().toolWindowVisible);
    applyPlacement();

    m_searchBox->setFocus();
    m_status->setPanelText(StatusPanel::SearchState, text(Text::str_ready));
    m_status->setPanelText(StatusPanel::Language, systemLanguageText());

    m_upkeep->start();
    m_statusListTimer->start();
    refreshEngineStatus();
    m_results->setStripFollowsWidth(true);
    m_firstShow = false;
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    // The services' requests and connections wait until the window has been drawn once, so
    // that none of them holds up its first picture; the zero timer lets this paint end first.
    if (std::exchange(m_servicesDue, false))
        QTimer::singleShot(0, this, [this] { m_program.startServices(); });
}

void MainWindow::applyPlacement()
{
    const WindowPlacement &placement = m_program.config().window;
    if (placement.maximized) {
        QTimer::singleShot(kMaximiseDelayMs, this, &QWidget::showMaximized);
        return;
    }
    resize(placement.width.value_or(width()), placement.height.value_or(height()));
    move(placement.left.value_or(x()), placement.top.value_or(y()));
}

void MainWindow::recordPlacement()
{
    ProgramConfig &config = m_program.config();
    config.window = {windowState().testFlag(Qt::WindowMaximized), width(), height(), y(), x()};
    config.toolWindowVisible = !m_dock->isHidden();
}

void MainWindow::applySettings()
{
    const ProgramConfig &config = m_program.config();
    setWindowOpacity(config.transparency.windowOpacity());
    m_results->setHoverHintsEnabled(config.searchHint);
    // Rows take changed colours at their next paint.
    m_results->update();
    if (ResultView *view = m_results->activeView())
        view->viewport()->update();
}

void MainWindow::searchClicked()
{
    const QString boxText = m_searchBox->text();
    if (boxText.isEmpty())
        return;
    const QString phrase = phraseFromBox(boxText);
    m_program.hints().rememberPhrase(phrase);
    m_hintPanel->hide();
    m_searchBox->setText(phrase);
    m_session.startSearch(phrase, SearchSession::Mode::Live);
    m_searchBox->clear();
    m_stop->setFocus();
}

void MainWindow::stopClicked()
{
    m_session.stopTabSearch(m_session.tabs().activeIndex());
}

void MainWindow::upkeep()
{
    ResultTabs &tabs = m_session.tabs();
    if (tabs.count() == 0)
        m_session.openEmptyTab();
    const ResultTab *active = tabs.active();
    m_status->setPanelText(StatusPanel::ResultCount, resultCountText(active));
    m_status->setPanelText(StatusPanel::SearchState, searchStateText(active, m_session.requests()));
    m_status->setPanelText(
        StatusPanel::Progress,
        requestProgressText(active, m_session.requests(), m_program.engines().enabledCount()));
}

void MainWindow::refreshEngineStatus()
{
    if (m_firstShow)
        return;
    m_engineStatus.refresh(m_program.engines(), m_session.requests(), m_session.tabs().active());
}

void MainWindow::onSearchEnded(const QString &phrase, int resultCount)
{
    if (m_program.config().balloonOnEnd)
        m_tray->showBalloon(SearchSession::balloonTitle(),
                            SearchSession::balloonText(phrase, resultCount));
}

void MainWindow::saveState()
{
    recordPlacement();
    if (m_program.saveState())
        return;
    // Without engines.fnd the next start would forget which engines are on: the program ends
    // once the current event is done.
    m_exiting = true;
    QTimer::singleShot(0, this, &MainWindow::exitRequested);
}

void MainWindow::exitProgram()
{
    saveState();
    m_exiting = true;
    emit exitRequested();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_exiting) {
        event->accept();
        return;
    }
    saveState();
    if (!m_exiting && closeAction(m_program.config().minimizeOnClose, TrayIcon::isAvailable()) ==
                          CloseAction::HideToTray) {
        event->ignore();
        hide();
        return;
    }
    m_exiting = true;
    event->accept();
    emit exitRequested();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        minimizeHidesToTray(TrayIcon::isAvailable())) {
        saveState();
        QTimer::singleShot(0, this, &QWidget::hide);
    }
}

void MainWindow::showFromTray()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void MainWindow::toggleFromTray()
{
    if (isVisible() && !isMinimized())
        hide();
    else
        showFromTray();
}

void MainWindow::showAbout()
{
    auto *about = new AboutDialog(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

void MainWindow::openWebPage(const QString &page)
{
    QDesktopServices::openUrl(makerAddress(m_program.config().webSite, page));
}

void MainWindow::chooseTorrentFile()
{
    askFileToOpen(this, kTorrentOpenFilter, this, [this](const QString &path) {
        showTorrentDetails(m_program, path, Qt::ApplicationModal, this);
    });
}

void MainWindow::openTorrentFile(const QString &path)
{
    showTorrentDetails(m_program, path, Qt::NonModal, this);
}

void MainWindow::showCreationWizard()
{
    auto *wizard =
        new torrent::CreationWizard(torrentWindowContext(m_program), *alternativeTrackers(), this);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->open();
}

torrent::AlternativeTrackersWindow *MainWindow::alternativeTrackers()
{
    // It starts empty, so being made when first wanted changes nothing of what it holds.
    if (!m_alternatives)
        m_alternatives =
            new torrent::AlternativeTrackersWindow(torrentWindowContext(m_program), this);
    return m_alternatives;
}

void MainWindow::showFolderBrowser()
{
    auto *window = new torrent::FolderBrowserWindow(m_program.folder().path(), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &torrent::FolderBrowserWindow::detailsWanted, this,
            [this, window](const QString &path) {
                showTorrentDetails(m_program, path, Qt::ApplicationModal, window);
            });
    window->open();
}

void MainWindow::chooseListFile()
{
    const ResultTab *active = m_session.tabs().active();
    if (!active)
        return;
    askFileToSave(this, kListFilter, proposedListName(active->caption()), this,
                  [this](const QString &path) { saveActiveList(path + kListSuffix); });
}

void MainWindow::saveActiveList(const QString &path)
{
    const ResultTab *active = m_session.tabs().active();
    bool rowsLeftOut = false;
    // A list that cannot be written ends the command without a word, as it always has.
    if (active && SaveResultList(active->model().records(), path, &rowsLeftOut) && rowsLeftOut) {
        m_program.showStatus(
            formatText(text(Text::list_rows_left_out), {QString::number(kMaxSavedRows)}));
    }
}

void MainWindow::chooseListToLoad()
{
    askFileToOpen(this, kListFilter, this, [this](const QString &path) { loadList(path); });
}

void MainWindow::loadList(const QString &path)
{
    ResultTab *tab = m_session.startSearch(path, SearchSession::Mode::List);
    if (!tab)
        return;
    const LoadedResultList list = LoadResultList(path);
    if (list.state == LoadedResultList::State::Loaded ||
        list.state == LoadedResultList::State::Damaged) {
        tab->model().clear();
        tab->appendResults(list.rows);
    }
    if (const QString problem = resultListProblem(list.state, path); !problem.isEmpty())
        showSystemMessage(QMessageBox::Critical, text(Text::error_io), problem, this);
}

void MainWindow::showHistory()
{
    auto *window = new HistoryWindow(m_program, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &HistoryWindow::searchAgain, this, [this](const QString &phrase) {
        m_searchBox->setText(phrase);
        searchClicked();
    });
    connect(window, &HistoryWindow::linkAgain, this, &MainWindow::openLinkAgain);
    window->open();
}

void MainWindow::openLinkAgain(const QString &address)
{
    (void)AddLinkHistory(m_program.folder(), address);
    showDownloadedTorrent(FileDownload::webAddress(address), true);
}

void MainWindow::openFeedItem(const QString &link)
{
    switch (feedLinkAction(link)) {
    case FeedLinkAction::DownloadTorrent:
        showDownloadedTorrent(FileDownload::webAddress(link), false);
        break;
    case FeedLinkAction::OpenInBrowser:
        QDesktopServices::openUrl(QUrl(link));
        break;
    case FeedLinkAction::Nothing:
        break;
    }
}

void MainWindow::showDownloadedTorrent(const QUrl &address, bool systemMessage)
{
    auto *download = new FileDownload(m_program.network(), this);
    connect(download, &FileDownload::statusText, &m_program, &Program::showStatus);
    connect(download, &FileDownload::finished, this,
            [this, download, systemMessage](FileDownload::Result result) {
                download->deleteLater();
                const QString message = FileDownload::failureMessage(result);
                if (result == FileDownload::Result::Done)
                    showTorrentDetails(m_program, download->path(), Qt::NonModal, this);
                else if (message.isEmpty())
                    return;
                else if (systemMessage)
                    showSystemMessage(QMessageBox::NoIcon, kProgramName, message, this);
                else
                    ShowMessageWindow(message, this);
            });
    download->start(address, m_program.folder().tempTorrentFile(),
                    m_program.config().requestTimeout);
}

void MainWindow::connectOnlineServices()
{
    m_hintPanel = new HintPanel(m_searchBox, this);
    HintService &hints = m_program.hints();
    connect(m_searchBox, &QLineEdit::textChanged, &hints, &HintService::requestHints);
    connect(&hints, &HintService::hintsArrived, m_hintPanel, &HintPanel::showHints);
    connect(m_hintPanel, &HintPanel::hintPicked, this, [this](const QString &hint) {
        m_searchBox->setText(hint);
        searchClicked();
    });

    connect(&m_program.feeds(), &FeedFetcher::feedArrived, m_rss, &RssMenu::addFeed);

    auto *updates = new UpdateCheckReporter(m_program.updateCheck(), m_program.folder(), this);
    connect(updates, &UpdateCheckReporter::statusText, this,
            [this](const QString &error) { m_status->setPanelText(StatusPanel::Message, error); });
    connect(updates, &UpdateCheckReporter::noticeDue, &m_program.notices(), &NoticeFetcher::fetch);

    connect(&m_program.notices(), &NoticeFetcher::noticeArrived, this, &MainWindow::showNotice);
    connect(&m_program.notices(), &NoticeFetcher::fetchFailed, this,
            [this] { m_status->setPanelText(StatusPanel::Message, text(Text::info_error_info)); });
}

SettingsDialog *MainWindow::settingsDialog()
{
    if (m_settings)
        return m_settings;
    // Its nine pages would be a good part of the start-up; it shows the settings as they are
    // whenever it opens, so being made later changes nothing of what it shows.
    m_settings = new SettingsDialog(m_program, this);
    connect(m_settings, &SettingsDialog::feedsChanged, this, [this] {
        m_rss->clear();
        m_program.fetchFeeds();
    });
    connect(m_settings, &SettingsDialog::checkForUpdatesRequested, this,
            [this] { m_program.CheckForUpdates(false); });
    connect(m_settings, &SettingsDialog::browseUpdatesRequested, this,
            [this] { startUpdater(m_program.folder()); });
    // Ticked in the settings: the names the client has already; cleared: the chat ends.
    connect(m_settings, &SettingsDialog::chatServiceToggled, this, [this](bool on) {
        if (on)
            m_program.chatRoom().connectChat(false);
        else
            m_program.chatRoom().disconnectChat();
    });
    return m_settings;
}

void MainWindow::connectChat()
{
    ChatRoom &room = m_program.chatRoom();
    connect(&room, &ChatRoom::counterChanged, this, &MainWindow::showUsersOnline);
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page != m_pages->indexOf(m_chatPage) || m_program.config().chat.enabled)
            return;
        // The page stays as it was unless the user turns the chat on.
        m_pages->setCurrentWidget(m_results);
        AskYesNo(chat::kServiceOffQuestion, chat::kQuestionCaption, this, this, [this](int answer) {
            if (answer != kAnswerYes)
                return;
            m_program.config().chat.enabled = true;
            m_program.chatRoom().connectChat(true);
            m_pages->setCurrentWidget(m_chatPage);
        });
    });
}

void MainWindow::showUsersOnline(const QString &counter)
{
    m_usersOnline->setText(QStringLiteral("    ") + counter + QStringLiteral("  "));
}

void MainWindow::showNotice(const QString &html)
{
    auto *window = new NoticeWindow(html, m_program.folder().path(), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    const ProgramConfig &config = m_program.config();
    auto *images = new NoticeImages(m_program.network(), config.webSite, m_program.folder().path(),
                                    config.requestTimeout, window);
    connect(images, &NoticeImages::imageArrived, window, &NoticeWindow::reload);
    images->fetch(window->imageSources());
}

} // namespace zembrax
