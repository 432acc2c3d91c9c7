// The search: turns a phrase into one request per enabled engine, keeps the request table,
// hands every answered page to its plug-in, turns the result lines into accepted records of the
// search's tab, and decides when a search has ended. The main window and zembrax-cli both drive
// it; it shows nothing itself.
#pragma once

#include "enginelist.h"
#include "programfolder.h"
#include "requesttable.h"
#include "resulttabs.h"
#include "searchfilters.h"
#include "searchsettings.h"

#include <QHash>
#include <QObject>
#include <QQueue>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>

class QNetworkAccessManager;

namespace zembrax {

class HttpGetter;

class SearchSession final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchSession)

public:
    enum class Mode {
        Live, // a real search: a tab in status mode and one request per enabled engine
        List, // only an empty tab in result mode, for loaded lists and the empty tab
    };

    SearchSession(const ProgramFolder &folder, const EngineList &engines,
                  const SearchFilters &filters, QNetworkAccessManager &network,
                  QObject *parent = nullptr);
    ~SearchSession() override;

    [[nodiscard]] ResultTabs &tabs() { return m_tabs; }
    [[nodiscard]] const RequestTable &requests() const { return m_requests; }
    [[nodiscard]] int nextRequestId() const { return m_nextRequestId; }
    [[nodiscard]] bool isAnimating() const { return m_animating; }

    void setRequestTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // Opens (or activates) the tab of the phrase and, in live mode, sends the requests. Returns
    // the tab, or nullptr when nothing was opened (an empty phrase, a plug-in without a required
    // export).
    ResultTab *startSearch(const QString &phrase, Mode mode);
    // Opens "Nowe wyszukiwanie", the tab shown while no other is open; the next search
    // replaces it.
    ResultTab *openEmptyTab();

    // Whether the tab at index has a phrase to search anew: a live search's tab, not a loaded
    // list, rows searched within or the empty tab.
    [[nodiscard]] bool canRefreshSearch(int index) const;
    // Searches the tab's phrase anew in its place, with the engines and filters of now: its
    // running search stops without a report, its rows give way to the working row, the history
    // counts the phrase. The tab stays where it is, active or not. False when the tab cannot be
    // searched anew, or when a plug-in lacks an export (the tab is then removed, as for a start).
    bool refreshSearch(int index);

    // Cancels every outstanding request of the tab at index, without an end report.
    void stopTabSearch(int index);
    // Stops the tab's search and frees the tab, unless the active tab is the empty one.
    void closeTab(int index);

    // The tray balloon of a reported end: its title and text, cut to what the tray holds.
    [[nodiscard]] static QString balloonTitle();
    [[nodiscard]] static QString balloonText(const QString &phrase, int resultCount);

signals:
    // A live search started for phrase (also when its tab was already open).
    void phraseSearched(const QString &phrase);
    void searchStartFailed(const QString &message);
    void animationChanged(bool on);
    void requestsChanged();
    // An engine's page was handled: how many of its rows the tab accepted.
    void engineAnswered(const zembrax::PendingRequest &request, int acceptedRows);
    // An engine's request failed; message is the status text for it.
    void engineFailed(const zembrax::PendingRequest &request, const QString &reason,
                      const QString &message);
    // The last request of a tab's search answered or failed.
    void searchEnded(const QString &phrase, const QString &tabName, int resultCount);
    void searchStopped(const QString &tabName);
    // A plug-in has something to tell the user about its page.
    void pluginMessage(const QString &engineName, const QString &message);

private:
    // Sends one request per enabled engine for the tab, which shows the working row. False when
    // a plug-in lacks an export: the tab is removed.
    bool sendRequests(ResultTab &tab, const QString &phrase);
    // Cancels the tab's outstanding requests; their answers are never handled.
    void cancelRequests(const QString &tabName);
    // Adds the request to the table at once (the search counts as running from here) and
    // queues it for sending.
    void dispatchEngine(const EngineEntry &engine, const ResultTab &tab, const QString &phrase,
                        const QUrl &address);
    // Sending a request (the system is asked for its proxy) and handling a page (hundreds of
    // rows) are steps taken one per turn of the event loop, so that 37 engines starting or
    // answering together never hold the window for long.
    void runLater(std::function<void()> step);
    void runNextStep();
    int handleEngineAnswer(const PendingRequest &request, const QByteArray &page,
                           const QByteArray &contentType);
    void onAnswered(int requestId, const QByteArray &page, const QByteArray &contentType);
    void onFailed(int requestId, const QString &reason);
    std::optional<PendingRequest> finishRequest(int requestId);
    void reportSearchEnd(const QString &phrase, const QString &listName, const QString &tabName);
    void setAnimation(bool on);

    ProgramFolder m_folder;
    QNetworkAccessManager &m_network;
    const EngineList &m_engines;
    const SearchFilters &m_filters;
    ResultTabs m_tabs;
    RequestTable m_requests;
    QHash<int, HttpGetter *> m_getters;
    QQueue<std::function<void()>> m_steps;
    QTimer m_stepTimer;
    int m_nextRequestId = 0;
    bool m_animating = false;
    std::chrono::milliseconds m_timeout = kDefaultRequestTimeout;
};

} // namespace zembrax
