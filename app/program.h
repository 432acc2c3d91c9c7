// The program: what one run of Zembrax owns and works on, for the main window and zembrax-cli
// alike. It is created first and outlives every window, which only ever holds a reference to
// it: the program folder, the configuration, the engine list, the filters, the search session,
// the maker's online services, the chat room and the one network access manager, set up for the
// system proxy.
#pragma once

#include "chatroom.h"
#include "enginelist.h"
#include "enginelogincheck.h"
#include "feedfetcher.h"
#include "hintservice.h"
#include "housekeeping.h"
#include "ircclient.h"
#include "noticefetcher.h"
#include "programconfig.h"
#include "programfolder.h"
#include "searchfilters.h"
#include "updatecheck.h"
#include "updateschedule.h"

#include <QNetworkAccessManager>
#include <QObject>

#include <memory>

namespace zembrax {

class SearchSession;

class Program final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Program)

public:
    explicit Program(ProgramFolder folder, QObject *parent = nullptr);
    explicit Program(const QString &folderPath, QObject *parent = nullptr)
        : Program(ProgramFolder(folderPath), parent)
    {
    }
    ~Program() override;

    [[nodiscard]] const ProgramFolder &folder() const { return m_folder; }
    [[nodiscard]] ProgramConfig &config() { return m_config; }
    [[nodiscard]] const ProgramConfig &config() const { return m_config; }
    [[nodiscard]] EngineList &engines() { return m_engines; }
    [[nodiscard]] const EngineList &engines() const { return m_engines; }
    [[nodiscard]] SearchFilters &filters() { return m_config.filters; }
    [[nodiscard]] const SearchFilters &filters() const { return m_config.filters; }
    [[nodiscard]] SearchSession &session() { return *m_session; }
    [[nodiscard]] QNetworkAccessManager &network() { return m_network; }
    [[nodiscard]] HintService &hints() { return m_hints; }
    [[nodiscard]] NoticeFetcher &notices() { return m_notices; }
    [[nodiscard]] FeedFetcher &feeds() { return m_feeds; }
    [[nodiscard]] ChatRoom &chatRoom() { return m_chatRoom; }
    [[nodiscard]] UpdateCheck &updateCheck() { return m_updateCheck; }
    [[nodiscard]] UpdateSchedule &updateSchedule() { return m_updateSchedule; }
    // One update check against the maker's server; silent for an automatic one.
    void CheckForUpdates(bool silent)
    {
        m_updateCheck.check(silent, QUrl(m_config.serverAddress), m_config.requestTimeout);
    }

    // What the windowed program does before anything else: it finishes a past update and tidies
    // the program folder. HandedToApply: the program must end at once, saving nothing.
    [[nodiscard]] HousekeepingResult housekeep();
    // Every feed of the settings fetched anew.
    void fetchFeeds() { m_feeds.fetchAll(m_config.rssFeeds, m_config.requestTimeout); }

    // The start-up sequence: the engine list from the plug-in libraries (every engine enabled,
    // then engines.fnd applied), the configuration, the interface language.
    void start();
    // Fills the engine list anew from the engines folder. Check marks come from engines.fnd, or
    // stay as they are with keepMarks.
    void refillEngines(bool keepMarks = false);
    // Whether every fill of the engine list asks the sites with accounts whether the user is
    // logged in there (the windowed program does; the command line has no use for it).
    void setLoginChecks(bool on) { m_loginChecks = on; }
    // Deletes a plug-in library of the engines folder for good and fills the list again.
    [[nodiscard]] bool deleteEngine(const QString &libraryFile);

    // Makes a language the active one and applies it.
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
    ProgramFolder m_folder;
    ProgramConfig m_config;
    EngineList m_engines;
    QNetworkAccessManager m_network;
    // After the network manager, whose replies their requests hold.
    std::unique_ptr<SearchSession> m_session;
    EngineLoginCheck m_loginCheck;
    HintService m_hints;
    NoticeFetcher m_notices;
    FeedFetcher m_feeds;
    IrcClient m_chatClient;
    ChatRoom m_chatRoom;
    UpdateCheck m_updateCheck;
    UpdateSchedule m_updateSchedule;
    bool m_loginChecks = false;
};

} // namespace zembrax
