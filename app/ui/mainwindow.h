// The main window: the search box with "Szukaj" and "Zatrzymaj", the menus, the results area with
// its tab strip, the docked plug-in status list, the five status panels and the tray icon. It
// works on the program it is given: its first show runs the program's start-up and its first
// paint has the program start its services; it has the program save its state when it is closed,
// ended or hidden into the tray. What it shows comes from the program; what it decides lives in
// the logic beside it.
#pragma once

#include "enginestatusmodel.h"
#include "languagetexts.h"

#include <QList>
#include <QMainWindow>

#include <utility>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTimer;

namespace zembrax {

namespace torrent {
class AlternativeTrackersWindow;
}

class EngineStatusDock;
class ChatRoomPage;
class HintPanel;
class RssMenu;
class Program;
class ResultsArea;
class SearchSession;
class SearchBox;
class SearchCategoriesDialog;
class SearchOptionsDialog;
class SettingsDialog;
class StatusPanels;
class TrayIcon;

class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    explicit MainWindow(Program &program, QWidget *parent = nullptr);
    ~MainWindow() override;

    [[nodiscard]] Program &program() const { return m_program; }
    [[nodiscard]] ResultsArea *resultsArea() const { return m_results; }
    [[nodiscard]] StatusPanels *statusPanels() const { return m_status; }
    [[nodiscard]] SearchBox *searchBox() const { return m_searchBox; }
    [[nodiscard]] QPushButton *findButton() const { return m_find; }
    [[nodiscard]] QPushButton *stopButton() const { return m_stop; }
    [[nodiscard]] EngineStatusDock *engineDock() const { return m_dock; }
    [[nodiscard]] TrayIcon *trayIcon() const { return m_tray; }
    [[nodiscard]] QMenuBar *menus() const { return m_menuBar; }
    [[nodiscard]] SearchOptionsDialog *searchOptions() const { return m_options; }
    [[nodiscard]] SearchCategoriesDialog *searchCategories() const { return m_categories; }
    // "Ustawienia", made when first wanted and kept from then on.
    [[nodiscard]] SettingsDialog *settingsDialog();
    [[nodiscard]] HintPanel *hintPanel() const { return m_hintPanel; }
    [[nodiscard]] RssMenu *rssMenu() const { return m_rss; }
    [[nodiscard]] ChatRoomPage *chatPage() const { return m_chatPage; }
    [[nodiscard]] QTabWidget *pages() const { return m_pages; }
    // The alternative trackers' list, which lives as long as the program from its first use on:
    // each new wizard uses it.
    [[nodiscard]] torrent::AlternativeTrackersWindow *alternativeTrackers();

    // Brings the window back, also from the tray or when minimised.
    void showFromTray();
    // Shows the torrent details window on a file named from outside (the command line, a later
    // start), modeless: the user may have a modal window open meanwhile.
    void openTorrentFile(const QString &path);
    // "Zakończ": the state is saved and the program ends; also a termination signal's way out.
    void exitProgram();

signals:
    // The program should end (the window has saved its state already).
    void exitRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildMenus();
    QAction *addItem(QMenu *menu, Text caption, const QKeySequence &shortcut = {},
                     bool enabled = true);
    QAction *addFixedItem(QMenu *menu, const QString &caption, const QKeySequence &shortcut = {},
                          bool enabled = true);
    QWidget *buildSearchPanel();
    void connectSession();
    void retranslate();

    void firstShow();
    void applyPlacement(); // where the configuration says the window was
    void recordPlacement();
    void applySettings(); // the settings the window itself shows
    void searchClicked(); // BtnSearchClick
    void stopClicked();
    void upkeep(); // the 100 ms timer: empty tab, status panels, tab strip
    void refreshEngineStatus();
    void onSearchEnded(const QString &phrase, int resultCount);
    void saveState(); // SaveStateOnExit
    void openWebPage(const QString &page);
    void toggleFromTray();
    void showAbout();
    void showCreationWizard(); // "Utwórz nowy plik .torrent"
    void chooseTorrentFile();  // "Otwórz istniejący plik .torrent"
    void showFolderBrowser();  // "Przeglądarka plików torrent"
    void chooseListFile();     // "Zapisz aktualną listę do pliku"
    void saveActiveList(const QString &path);
    void chooseListToLoad(); // "Wczytaj listę z pliku"
    void loadList(const QString &path);
    void showHistory(); // "Historia wyszukiwania"
    void openLinkAgain(const QString &address);
    void openFeedItem(const QString &link);
    // Downloads a .torrent into "~temp.torrent" and shows it, or says why it could not.
    void showDownloadedTorrent(const QUrl &address, bool systemMessage);
    void connectOnlineServices();
    void showNotice(const QString &html);
    void connectChat();
    void showUsersOnline(const QString &counter);

    Program &m_program;
    SearchSession &m_session;
    EngineStatusModel m_engineStatus;

    QMenuBar *m_menuBar = nullptr;
    QList<std::pair<QMenu *, Text>> m_menuCaptions;
    QList<std::pair<QAction *, Text>> m_itemCaptions;
    QAction *m_activeEngines = nullptr;
    QLabel *m_findLabel = nullptr;
    SearchBox *m_searchBox = nullptr;
    HintPanel *m_hintPanel = nullptr;
    RssMenu *m_rss = nullptr;
    ChatRoomPage *m_chatPage = nullptr;
    QLabel *m_usersOnline = nullptr;
    QPushButton *m_find = nullptr;
    QPushButton *m_stop = nullptr;
    ResultsArea *m_results = nullptr;
    QTabWidget *m_pages = nullptr;
    EngineStatusDock *m_dock = nullptr;
    StatusPanels *m_status = nullptr;
    TrayIcon *m_tray = nullptr;
    torrent::AlternativeTrackersWindow *m_alternatives = nullptr;
    SearchOptionsDialog *m_options = nullptr;
    SearchCategoriesDialog *m_categories = nullptr;
    SettingsDialog *m_settings = nullptr;
    QTimer *m_upkeep = nullptr;
    QTimer *m_statusListTimer = nullptr;

    bool m_firstShow = true;
    bool m_servicesDue = true;
    bool m_exiting = false;
};

} // namespace zembrax
