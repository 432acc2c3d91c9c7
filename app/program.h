// The program: what one run of Zembrax owns and works on, for the main window. It is created
// first and outlives every window, which only ever holds a reference to it: the core a search
// needs (the program folder, the configuration, the engine list, the filters, the search session
// and the one network access manager), and on top of it the maker's online services, the chat
// room and the updates.
#pragma once

#include "chatroom.h"
#include "feedfetcher.h"
#include "hintservice.h"
#include "housekeeping.h"
#include "ircclient.h"
#include "noticefetcher.h"
#include "programcore.h"
#include "updatecheck.h"
#include "updateschedule.h"

#include <QObject>

namespace zembrax {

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

    [[nodiscard]] const ProgramFolder &folder() const { return m_core.folder(); }
    [[nodiscard]] ProgramConfig &config() { return m_core.config(); }
    [[nodiscard]] const ProgramConfig &config() const { return m_core.config(); }
    [[nodiscard]] EngineList &engines() { return m_core.engines(); }
    [[nodiscard]] const EngineList &engines() const { return m_core.engines(); }
    [[nodiscard]] SearchFilters &filters() { return m_core.filters(); }
    [[nodiscard]] const SearchFilters &filters() const { return m_core.filters(); }
    [[nodiscard]] SearchSession &session() { return m_core.session(); }
    [[nodiscard]] QNetworkAccessManager &network() { return m_core.network(); }
    [[nodiscard]] HintService &hints() { return m_hints; }
    [[nodiscard]] NoticeFetcher &notices() { return m_notices; }
    [[nodiscard]] FeedFetcher &feeds() { return m_feeds; }
    [[nodiscard]] ChatRoom &chatRoom() { return m_chatRoom; }
    [[nodiscard]] UpdateCheck &updateCheck() { return m_updateCheck; }
    [[nodiscard]] UpdateSchedule &updateSchedule() { return m_updateSchedule; }
    // One update check against the maker's server; silent for an automatic one.
    void CheckForUpdates(bool silent)
    {
        m_updateCheck.check(silent, QUrl(config().serverAddress), config().requestTimeout);
    }

    // What the windowed program does before anything else: it finishes a past update and tidies
    // the program folder. HandedToApply: the program must end at once, saving nothing.
    [[nodiscard]] HousekeepingResult housekeep();
    // Every feed of the settings fetched anew.
    void fetchFeeds() { m_feeds.fetchAll(config().rssFeeds, config().requestTimeout); }

    // The core's start-up sequence, engine list and language (ProgramCore).
    void start() { m_core.start(); }
    void refillEngines(bool keepMarks = false) { m_core.refillEngines(keepMarks); }
    void setLoginChecks(bool on) { m_core.setLoginChecks(on); }
    [[nodiscard]] bool deleteEngine(const QString &libraryFile)
    {
        return m_core.deleteEngine(libraryFile);
    }
    void applyLanguage(const QString &name) { m_core.applyLanguage(name); }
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
    ProgramCore m_core;
    // After the core, whose network manager and configuration they use.
    HintService m_hints;
    NoticeFetcher m_notices;
    FeedFetcher m_feeds;
    IrcClient m_chatClient;
    ChatRoom m_chatRoom;
    UpdateCheck m_updateCheck;
    UpdateSchedule m_updateSchedule;
};

} // namespace zembrax
