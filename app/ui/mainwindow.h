// The main window: the search box with "Szukaj" and "Zatrzymaj", the menus, the results area with
// its tab strip, the docked plug-in status list, the five status panels and the tray icon. It
// works on the program it is given: its first show runs the program's start-up and its first
// paint has the program start its services; it has the program save its state when it is closed,
// ended or hidden into the tray. What it shows comes from the program; what it decides lives in
// the logic beside it.
#pragma once

#include "enginestatusmodel.h"

#include <QMainWindow>

class QPushButton;
class QTimer;

namespace zembrax {

class EngineStatusDock;
class HintPanel;
class Program;
class ResultsArea;
class SearchSession;
class SearchBox;
class SearchCategoriesDialog;
class SearchOptionsDialog;
class SettingsDialog;
class StatusPanels;
class TorrentWindows;
class TranslatedMenuBar;
class TrayIcon;

class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    explicit MainWindow(Program &program, QWidget *parent = nullptr);
    ~MainWindow() override;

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
    // "Ustawienia", made when first wanted and kept from then on.
    SettingsDialog &settingsDialog();
    void connectSession();
    void retranslate();

    void firstShow();
    void applyPlacement(); // where the configuration says the window was
    void recordPlacement();
    void applySettings(); // the settings the window itself shows
    void BtnSearchClick();
    // The phrase in the search box, searched (a hint picked, a phrase of the history).
    void searchFor(const QString &phrase);
    void stopClicked();
    void upkeep(); // the 100 ms timer: empty tab, status panels, tab strip
    void refreshEngineStatus();
    void onSearchEnded(const QString &phrase, int resultCount);
    void SaveStateOnExit();
    void openWebPage(const QString &page);
    void toggleFromTray();
    void showAbout();
    void chooseListFile(); // "Zapisz aktualną listę do pliku"
    void saveActiveList(const QString &path);
    void chooseListToLoad(); // "Wczytaj listę z pliku"
    void showHistory();      // "Historia wyszukiwania"
    void connectOnlineServices();

    Program &m_program;
    SearchSession &m_session;
    EngineStatusModel m_engineStatus;

    TranslatedMenuBar *m_menuBar = nullptr;
    SearchBox *m_searchBox = nullptr;
    HintPanel *m_hintPanel = nullptr;
    QPushButton *m_stop = nullptr;
    ResultsArea *m_results = nullptr;
    EngineStatusDock *m_dock = nullptr;
    StatusPanels *m_status = nullptr;
    TrayIcon *m_tray = nullptr;
    TorrentWindows *m_torrents = nullptr;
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
