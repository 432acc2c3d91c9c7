// The part of the program a search needs, without the maker's online services, the chat or the
// updates: the program folder, the configuration, the one network access manager (set up for
// the system proxy), the engine list with its login checks, the filters and the search session,
// and the start-up they share. zembrax-cli searches on it alone; Program builds the rest of the
// program on top of it.
#pragma once

#include "enginelist.h"
#include "enginelogincheck.h"
#include "linkhistoryindex.h"
#include "programconfig.h"
#include "programfolder.h"
#include "searchfilters.h"

#include <QNetworkAccessManager>
#include <QObject>

#include <future>
#include <memory>

namespace zembrax {

class SearchSession;

class ProgramCore final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgramCore)

public:
    explicit ProgramCore(ProgramFolder folder, QObject *parent = nullptr);
    ~ProgramCore() override;

    [[nodiscard]] const ProgramFolder &folder() const { return m_folder; }
    [[nodiscard]] ProgramConfig &config() { return m_config; }
    [[nodiscard]] const ProgramConfig &config() const { return m_config; }
    [[nodiscard]] EngineList &engines() { return m_engines; }
    [[nodiscard]] const EngineList &engines() const { return m_engines; }
    [[nodiscard]] SearchFilters &filters() { return m_config.filters; }
    [[nodiscard]] const SearchFilters &filters() const { return m_config.filters; }
    [[nodiscard]] SearchSession &session() { return *m_session; }
    [[nodiscard]] QNetworkAccessManager &network() { return m_network; }
    // The link history's addresses, read when the windowed program starts.
    [[nodiscard]] LinkHistoryIndex &linkHistory() { return m_linkHistory; }

    // Starts reading the plug-in libraries of the engines folder on a worker thread; the next
    // fill of the engine list takes what it read. The windowed program calls it once the folder
    // is settled, so that loading the libraries overlaps with the making of its windows.
    void readEnginesAhead();
    // The start-up sequence: the engine list from the plug-in libraries (every engine enabled,
    // then engines.fnd applied), the configuration, the interface language. It sends no request:
    // the login checks of this first fill wait for checkLogins().
    void start();
    // Fills the engine list anew from the engines folder and checks the logins. Check marks come
    // from engines.fnd, or stay as they are with keepMarks.
    void refillEngines(bool keepMarks = false);
    // Whether the login checks ask the sites with accounts whether the user is logged in there
    // (the windowed program does; the command line has no use for it).
    void setLoginChecks(bool on) { m_loginChecks = on; }
    // The login checks of the engine list as it is, when they are on.
    void checkLogins();
    // Deletes a plug-in library of the engines folder for good and fills the list again.
    [[nodiscard]] bool deleteEngine(const QString &libraryFile);
    // Makes a language the active one and applies it.
    void applyLanguage(const QString &name);

signals:
    // The engine list was filled anew.
    void enginesChanged();
    // An engine's entry changed (its login was seen).
    void engineChanged(const QString &libraryFile);

private:
    void fillEngines(bool keepMarks);

    ProgramFolder m_folder;
    ProgramConfig m_config;
    EngineList m_engines;
    QNetworkAccessManager m_network;
    // After the network manager, whose replies their requests hold.
    std::unique_ptr<SearchSession> m_session;
    EngineLoginCheck m_loginCheck;
    LinkHistoryIndex m_linkHistory;
    bool m_loginChecks = false;
    std::future<QList<EngineEntry>> m_enginesAhead;
};

} // namespace zembrax
