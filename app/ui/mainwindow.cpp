#include "mainwindow.h"

#include "aboutdialog.h"
#include "appicons.h"
#include "apptexts.h"
#include "batchprogress.h"
#include "enginestatusdock.h"
#include "filedialogs.h"
#include "hintservice.h"
#include "historywindow.h"
#include "hintpanel.h"
#include "languagetexts.h"
#include "mainpages.h"
#include "mainwindowtexts.h"
#include "makerserver.h"
#include "messagewindow.h"
#include "noticefetcher.h"
#include "noticewindow.h"
#include "program.h"
#include "programfont.h"
#include "resultlistfile.h"
#include "resultsarea.h"
#include "resultview.h"
#include "resultviewmodel.h"
#include "rssmenu.h"
#include "searchbox.h"
#include "searchcategoriesdialog.h"
#include "searchoptionsdialog.h"
#include "searchpanel.h"
#include "searchphrase.h"
#include "searchsession.h"
#include "searchwithindialog.h"
#include "settingsdialog.h"
#include "settingsdialog.h"
#include "sharedtexts.h"
#include "statuspanels.h"
#include "statustexts.h"
#include "torrenttexts.h"
#include "torrentwindows.h"
#include "translatedmenubar.h"
#include "trayicon.h"
#include "updatecheckreporter.h"
#include "updateschedule.h"
#include "usersonlinelabel.h"
#include "windowbehaviour.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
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
    auto *panel = new SearchPanel(this);
    m_searchBox = panel->box();
    m_stop = panel->stopButton();
    connect(panel, &SearchPanel::searchClicked, this, &MainWindow::BtnSearchClick);
    connect(panel, &SearchPanel::stopClicked, this, &MainWindow::stopClicked);
    auto *top = new QWidget(this);
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    topLayout->addWidget(m_menuBar);
    topLayout->addWidget(panel);
    setMenuWidget(top);

    m_results = new ResultsArea(m_program, this);
    setCentralWidget(new MainPages(m_program, m_results, this));

    m_dock = new EngineStatusDock(m_engineStatus, this);
    addDockWidget(Qt::LeftDockWidgetArea, m_dock);

    m_status = new StatusPanels(this);
    m_status->follow(m_program);
    m_status->placeBesideMessage(new BatchProgress(m_results->rowsDownload(), m_status));
    setStatusBar(m_status);

    m_torrents = new TorrentWindows(m_program, this);
    m_options =
        new SearchOptionsDialog(m_program.filters(), m_program.config().hideHistoryRows, this);
    connect(m_options, &SearchOptionsDialog::historyRowsHiddenChanged, this,
            [this] { m_results->setHistoryRowsHidden(m_program.config().hideHistoryRows); });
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
    connect(&m_program, &Program::enginesChanged, this, &MainWindow::refreshEngineStatus);
    connect(&m_program, &Program::settingsChanged, this, &MainWindow::applySettings);
    retranslate();
}

// The widget pointers are not deleted here: Qt's parent tree deletes the children of this window.
MainWindow::~MainWindow() = default;

SettingsDialog &MainWindow::settingsDialog()
{
    // Its nine pages are a good part of the start-up; it shows the settings as they are whenever
    // it opens, so being made at the first opening changes nothing of what it shows.
    if (!m_settings)
        m_settings = new SettingsDialog(m_program, this);
    return *m_settings;
}

void MainWindow::buildMenus()
{
    auto *bar = m_menuBar = new TranslatedMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    // The item runs command when chosen; a name lets the tests find it.
    const auto onChosen = [this](QAction *action, auto command, const char *name = nullptr) {
        connect(action, &QAction::triggered, this, command);
        if (name)
            action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    QMenu *file = bar->addMenu(Text::menu_file);
    onChosen(bar->addItem(file, Text::menu_new_torrent_file, QKeySequence(Qt::CTRL | Qt::Key_N)),
             [this] { m_torrents->showCreationWizard(); });
    onChosen(bar->addItem(file, Text::menu_open_torrent_file, QKeySequence(Qt::CTRL | Qt::Key_O)),
             [this] { m_torrents->chooseFile(); });
    file->addSeparator();
    onChosen(bar->addItem(file, Text::menu_open_list), &MainWindow::chooseListToLoad);
    onChosen(bar->addItem(file, Text::menu_save_list), &MainWindow::chooseListFile);
    file->addSeparator();
    onChosen(TranslatedMenuBar::addFixedItem(file, kMenuTorrentBrowser),
             [this] { m_torrents->showFolderBrowser(); });
    file->addSeparator();
    onChosen(bar->addItem(file, Text::btn_exit, QKeySequence(Qt::ALT | Qt::Key_F4)),
             &MainWindow::exitProgram, "actionExit");

    QMenu *edit = bar->addMenu(Text::menu_edycja);
    edit->setObjectName(QStringLiteral("menuEdit"));
    onChosen(bar->addItem(edit, Text::menu_history, QKeySequence(Qt::CTRL | Qt::Key_H)),
             &MainWindow::showHistory);
    onChosen(bar->addItem(edit, Text::panels_searching, QKeySequence(Qt::CTRL | Qt::Key_F)),
             [this] {
                 auto *dialog = new SearchWithinDialog(m_session, this);
                 dialog->setAttribute(Qt::WA_DeleteOnClose);
                 dialog->open();
             });
    edit->addSeparator();
    onChosen(
        bar->addItem(edit, Text::panels_options, QKeySequence(Qt::Key_F3)),
        [this] { m_options->open(); }, "actionSearchOptions");
    onChosen(
        bar->addItem(edit, Text::panels_categories), [this] { m_categories->open(); },
        "actionSearchCategories");
    edit->addSeparator();
    QAction *activeEngines = onChosen(
        TranslatedMenuBar::addFixedItem(edit, kMenuActiveEngines),
        [this] { m_dock->setVisible(m_dock->isHidden()); }, "actionActiveEngines");
    activeEngines->setCheckable(true);
    QAction *hideHistory = onChosen(
        bar->addItem(edit, Text::str_hide_history),
        [this](bool hidden) {
            m_program.config().hideHistoryRows = hidden;
            m_results->setHistoryRowsHidden(hidden);
        },
        "actionHideHistory");
    hideHistory->setCheckable(true);
    connect(edit, &QMenu::aboutToShow, this, [this, activeEngines, hideHistory] {
        activeEngines->setChecked(!m_dock->isHidden());
        hideHistory->setChecked(m_program.config().hideHistoryRows);
    });

    QMenu *settings = bar->addMenu(Text::menu_options2);
    onChosen(
        bar->addItem(settings, Text::menu_options, QKeySequence(Qt::Key_F9)),
        [this] { settingsDialog().open(); }, "actionSettings");

    auto *rss = new RssMenu(bar->addMenu(kMenuRss), m_program.feeds());
    rss->menu()->setObjectName(QStringLiteral("menuRss"));
    connect(rss, &RssMenu::torrentChosen, this,
            [this](const QString &link) { m_torrents->openFeedTorrent(link); });

    QMenu *help = bar->addMenu(Text::menu_help);
    onChosen(bar->addItem(help, Text::menu_topics, QKeySequence(Qt::Key_F1)),
             [this] { openWebPage(QStringLiteral("pomoc")); });
    onChosen(bar->addItem(help, Text::menu_faq),
             [this] { openWebPage(QStringLiteral("forum/viewtopic.php?t=4")); });
    help->addSeparator();
    onChosen(bar->addItem(help, Text::menu_update, QKeySequence(Qt::Key_F2)),
             [this] { m_program.CheckForUpdates(false); });
    help->addSeparator();
    onChosen(bar->addItem(help, Text::menu_www), [this] { openWebPage(QString()); });
    onChosen(bar->addItem(help, Text::menu_forum),
             [this] { openWebPage(QStringLiteral("forum")); });
    help->addSeparator();
    onChosen(bar->addItem(help, Text::menu_about), &MainWindow::showAbout, "actionAbout");

    bar->setCornerWidget(new UsersOnlineLabel(m_program.chatRoom(), bar), Qt::TopRightCorner);
}

void MainWindow::connectSession()
{
    connect(&m_session, &SearchSession::requestsChanged, this, &MainWindow::refreshEngineStatus);
    connect(&m_session.tabs(), &ResultTabs::activeChanged, this, &MainWindow::refreshEngineStatus);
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
    // The tray is no widget: no language change reaches it but through its window.
    m_tray->retranslate();
}

// Show events come again whenever the window returns from the tray, so m_firstShow keeps the
// start-up to a single run.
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

// Each missing value falls back to what the window has now. With a recorded width of 900 and no
// height, the window becomes 900 by 587 and stays at its place in any direction not recorded. A
// recorded width of 500 ends as 716, the minimum.
void MainWindow::applyPlacement()
{
    const WindowPlacement &placement = m_program.config().window;
    // The recorded size and position are passed over here: when maximised, they describe the
    // filled screen and not the size to go back to.
    if (placement.maximized) {
        QTimer::singleShot(kMaximiseDelayMs, this, &QWidget::showMaximized);
        return;
    }
    resize(placement.width.value_or(width()), placement.height.value_or(height()));
    move(placement.left.value_or(x()), placement.top.value_or(y()));
}

// The counterpart of applyPlacement(). It changes the configuration in memory; saveState() has the
// program write it out afterwards.
void MainWindow::recordPlacement()
{
    ProgramConfig &config = m_program.config();
    // The values are positional, with y before x. Swapping two numbers would still compile and
    // bring the window back in the wrong place. The state is tested as a flag because a window can
    // be minimised and maximised at once.
    config.window = {windowState().testFlag(Qt::WindowMaximized), width(), height(), y(), x()};
    // When the main window is hidden in the tray, isVisible() would be false for the dock as well,
    // and the next start would lose it. isHidden() keeps the user's own choice.
    config.toolWindowVisible = !m_dock->isHidden();
}

void MainWindow::applySettings()
{
    const ProgramConfig &config = m_program.config();
    setWindowOpacity(config.transparency.windowOpacity());
    m_results->setHoverHintsEnabled(config.searchHint);
    m_results->setHistoryRowsHidden(config.hideHistoryRows);
    // Rows take changed colours at their next paint.
    m_results->update();
    if (ResultView *view = m_results->activeView())
        view->viewport()->update();
}

void MainWindow::BtnSearchClick()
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

void MainWindow::searchFor(const QString &phrase)
{
    m_searchBox->setText(phrase);
    BtnSearchClick();
}

// Asks for the active tab alone, so stopping one search does not ask the others to stop.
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
    const ResultView *list = m_results->activeView();
    m_status->setPanelText(StatusPanel::ResultCount,
                           resultCountText(list ? &list->viewModel() : nullptr));
    m_status->setPanelText(StatusPanel::SearchState, searchStateText(active, m_session.requests()));
    m_status->setPanelText(
        StatusPanel::Progress,
        requestProgressText(active, m_session.requests(), m_program.engines().enabledCount()));
}

// Builds the list from the present engines, requests and active tab, and keeps nothing from the
// signal that called it. Several signals and the timer can therefore share it, and an extra call
// does no harm.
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

void MainWindow::SaveStateOnExit()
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
    SaveStateOnExit();
    m_exiting = true;
    emit exitRequested();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_exiting) {
        event->accept();
        return;
    }
    SaveStateOnExit();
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
    // Only a tray brings a window hidden there back: without one, minimised stays minimised.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && TrayIcon::isAvailable()) {
        SaveStateOnExit();
        QTimer::singleShot(0, this, &QWidget::hide);
    }
}

// A window minimised into the tray is both hidden and minimised, and show() alone would leave it
// minimised. Raising and activating then bring it in front of other windows, as far as the desktop
// allows.
void MainWindow::showFromTray()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

// Qt counts a minimised window as visible, so both tests are needed: a click on the icon brings a
// minimised window back and does not hide it.
void MainWindow::toggleFromTray()
{
    if (isVisible() && !isMinimized())
        hide();
    else
        showFromTray();
}

// The dialog opens without blocking the caller and deletes itself on closing, so each call makes a
// new one and no pointer is kept.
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

void MainWindow::openTorrentFile(const QString &path)
{
    m_torrents->openFile(path);
}

void MainWindow::chooseListFile()
{
    const ResultTab *active = m_session.tabs().active();
    if (!active)
        return;
    askTargetToSave(this, {kListFilter, kListSuffix, proposedListName(active->caption())}, this,
                    [this](const QString &path) { saveActiveList(path); });
}

void MainWindow::saveActiveList(const QString &path)
{
    // Looked up again and not carried over from chooseListFile(), since the active tab may have
    // changed or gone by the time a file is chosen.
    const ResultTab *active = m_session.tabs().active();
    bool rowsLeftOut = false;
    // A failed write ends the command without a word; only rows a file cannot count are told.
    if (active && SaveResultList(active->model().records(), path, &rowsLeftOut) && rowsLeftOut) {
        // Reached when the file was written but the list was longer than kMaxSavedRows; the
        // message names that limit.
        m_program.showStatus(
            formatText(text(Text::list_rows_left_out), {QString::number(kMaxSavedRows)}));
    }
}

void MainWindow::chooseListToLoad()
{
    askFileToOpen(this, kListFilter, this, [this](const QString &path) {
        if (const QString problem = loadListIntoSession(m_session, path); !problem.isEmpty())
            showSystemMessage(QMessageBox::Critical, text(Text::error_io), problem, this);
    });
}

void MainWindow::showHistory()
{
    auto *window = new HistoryWindow(m_program, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &HistoryWindow::searchAgain, this, &MainWindow::searchFor);
    connect(window, &HistoryWindow::linkAgain, m_torrents, &TorrentWindows::openLinkAgain);
    window->open();
}

void MainWindow::connectOnlineServices()
{
    m_hintPanel = new HintPanel(m_searchBox, this);
    HintService &hints = m_program.hints();
    connect(m_searchBox, &QLineEdit::textChanged, &hints, &HintService::requestHints);
    connect(&hints, &HintService::hintsArrived, m_hintPanel, &HintPanel::showHints);
    connect(m_hintPanel, &HintPanel::hintPicked, this, &MainWindow::searchFor);

    auto *updates = new UpdateCheckReporter(m_program.updateCheck(), m_program.folder(), this);
    connect(updates, &UpdateCheckReporter::statusText, this,
            [this](const QString &error) { m_status->setPanelText(StatusPanel::Message, error); });
    NoticeFetcher &notices = m_program.notices();
    connect(updates, &UpdateCheckReporter::noticeDue, &notices, &NoticeFetcher::fetch);
    connect(&notices, &NoticeFetcher::noticeArrived, this, [this](const QString &html) {
        NoticeWindow::showNotice(html, m_program.notices(), this);
    });
}

} // namespace zembrax
