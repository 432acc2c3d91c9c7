// The program: what one run of Zembrax owns and works on, for the main window. It is created
// first and outlives every window, which only ever holds a reference to it: the core a search
// needs (the program folder, the configuration, the engine list, the filters, the search session
// and the one network access manager), and on top of it the maker's online services, the chat
// room and the updates. The services are declared here, not included: every window sees this
// header.
#pragma once

#include <QObject>

#include <memory>

class QNetworkAccessManager;

namespace zembrax {

class ChatRoom;
class EngineList;
class FeedFetcher;
class HintService;
class LinkHistoryIndex;
class NoticeFetcher;
class ProgramCore;
class ProgramFolder;
class SearchSession;
class UpdateCheck;
class UpdateSchedule;
struct ProgramConfig;
struct SearchFilters;
struct TorrentLinkSources;
enum class HousekeepingResult;

class Program final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Program)

public:
    explicit Program(ProgramFolder folder, QObject *parent = nullptr);
    explicit Program(const QString &folderPath, QObject *parent = nullptr);
    ~Program() override;

    [[nodiscard]] const ProgramFolder &folder() const;
    [[nodiscard]] ProgramConfig &config();
    [[nodiscard]] const ProgramConfig &config() const;
    [[nodiscard]] EngineList &engines();
    [[nodiscard]] const EngineList &engines() const;
    [[nodiscard]] SearchFilters &filters();
    [[nodiscard]] const SearchFilters &filters() const;
    [[nodiscard]] SearchSession &session();
    [[nodiscard]] QNetworkAccessManager &network();
    // What reading a result's .torrent address from its details page needs.
    [[nodiscard]] TorrentLinkSources torrentLinkSources();
    // Every .torrent address counted in the link history goes through it, so that the result
    // lists mark its rows at once.
    [[nodiscard]] LinkHistoryIndex &linkHistory();
    [[nodiscard]] HintService &hints();
    [[nodiscard]] NoticeFetcher &notices();
    [[nodiscard]] FeedFetcher &feeds();
    [[nodiscard]] ChatRoom &chatRoom();
    [[nodiscard]] UpdateCheck &updateCheck();
    [[nodiscard]] UpdateSchedule &updateSchedule();
    // One update check against the maker's server; silent for an automatic one.
    void CheckForUpdates(bool silent);

    // What the windowed program does before anything else: it finishes a past update and tidies
    // the program folder. HandedToApply: the program must end at once, saving nothing.
    // afterStalledApply: apply started the program after leaving the update where it was.
    // UpdateStalled: the start goes on, and start() tells the user where the update waits.
    [[nodiscard]] HousekeepingResult housekeep(bool afterStalledApply = false);
    // Every feed of the settings fetched anew.
    void fetchFeeds();

    // The core's start-up sequence, engine list and language (ProgramCore), and the link
    // history's addresses read on a worker.
    void readEnginesAhead();
    void start();
    // What follows the start once the main window is on the screen, in this order: the login
    // checks (from now on after every fill of the engine list too), the feeds, the periodic
    // update check, a second later the automatic update check or, without it, the server
    // notice, and the chat when it is on.
    void startServices();
    void refillEngines(bool keepMarks = false);
    [[nodiscard]] bool deleteEngine(const QString &libraryFile);
    void applyLanguage(const QString &name);
    // Windows that show settings take changed values from here.
    void notifySettingsChanged() { emit settingsChanged(); }

    // What is kept when the program ends or hides: engines.fnd, config.ini and rssfeeds.txt,
    // then "~temp.torrent" goes. False when engines.fnd could not be written.
    [[nodiscard]] bool saveState();

    // A progress or error text for the main window's message panel ("" clears it). Every part
    // of the program reports there through this, windows that know nothing of the main window
    // included.
    void showStatus(const QString &text) { emit statusMessage(text); }

signals:
    // The engine list was filled anew.
    void enginesChanged();
    // An engine's entry changed (its login was seen).
    void engineChanged(const QString &libraryFile);
    void settingsChanged();
    void statusMessage(const QString &text);

private:
    struct Services;

    std::unique_ptr<ProgramCore> m_core;
    // After the core, whose network manager and configuration they use.
    std::unique_ptr<Services> m_services;
    bool m_updateStalled = false;
};

} // namespace zembrax
