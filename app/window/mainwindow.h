// The main window: the search box with "Szukaj" and "Zatrzymaj", the menus, the results area with
// its tab strip, the docked plug-in status list, the five status panels and the tray icon. It
// owns the search session and the filter dialogs, runs the first-show sequence, and saves the
// state when it is closed, ended or hidden into the tray. What it shows comes from the session;
// what it decides lives in the logic beside it.
#pragma once

#include "enginelist.h"
#include "enginestatusmodel.h"
#include "programconfig.h"
#include "programfolder.h"
#include "searchfilters.h"
#include "searchsession.h"

#include <QDateTime>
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

class EngineStatusDock;
class ResultsArea;
class SearchBox;
class SearchCategoriesDialog;
class SearchOptionsDialog;
class StatusPanels;
class TrayIcon;

class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    explicit MainWindow(const ProgramFolder &folder, QWidget *parent = nullptr);
    ~MainWindow() override;

    [[nodiscard]] SearchSession &session() { return m_session; }
    [[nodiscard]] const EngineList &engines() const { return m_engines; }
    [[nodiscard]] const SearchFilters &filters() const { return m_filters; }
    [[nodiscard]] const ProgramConfig &config() const { return m_config; }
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

    // Brings the window back, also from the tray or when minimised.
    void showFromTray();

signals:
    // The program should end (the window has saved its state already).
    void exitRequested();

protected:
    void showEvent(QShowEvent *event) override;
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
    void searchClicked(); // BtnSearchClick
    void stopClicked();
    void upkeep(); // the 100 ms timer: empty tab, status panels, tab strip
    void refreshEngineStatus();
    void onSearchEnded(const QString &phrase, int resultCount);
    void saveState(); // SaveStateOnExit
    void exitProgram();
    void openWebPage(const QString &page);
    void toggleFromTray();
    void showAbout();

    ProgramFolder m_folder;
    EngineList m_engines;
    SearchFilters m_filters;
    ProgramConfig m_config;
    SearchSession m_session;
    EngineStatusModel m_engineStatus;

    QMenuBar *m_menuBar = nullptr;
    QList<std::pair<QMenu *, Text>> m_menuCaptions;
    QList<std::pair<QAction *, Text>> m_itemCaptions;
    QAction *m_activeEngines = nullptr;
    QLabel *m_findLabel = nullptr;
    SearchBox *m_searchBox = nullptr;
    QPushButton *m_find = nullptr;
    QPushButton *m_stop = nullptr;
    ResultsArea *m_results = nullptr;
    QTabWidget *m_pages = nullptr;
    EngineStatusDock *m_dock = nullptr;
    StatusPanels *m_status = nullptr;
    TrayIcon *m_tray = nullptr;
    SearchOptionsDialog *m_options = nullptr;
    SearchCategoriesDialog *m_categories = nullptr;
    QTimer *m_upkeep = nullptr;
    QTimer *m_statusListTimer = nullptr;

    bool m_firstShow = true;
    bool m_exiting = false;
    QDateTime m_startTime;
};

} // namespace zembrax
