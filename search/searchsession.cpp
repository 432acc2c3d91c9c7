#include "searchsession.h"

#include "httpgetter.h"
#include "searchaddress.h"
#include "languagetexts.h"
#include "pluginlibrary.h"
#include "resultfilter.h"
#include "textcodec.h"

namespace zembrax {

namespace {

// A plug-in without one of the exports a search needs; the text is the message for it.
struct MissingExport
{
    QString message;
};

std::optional<MissingExport> checkSearchExports(PluginLibrary &library, const QString &file)
{
    const std::pair<const char *, Text> required[] = {{"Parse", Text::function_parse},
                                                      {"SearchURL", Text::function_searchurl},
                                                      {"EngineName", Text::function_enginename}};
    for (const auto &[name, message] : required) {
        if (!library.hasExport(name))
            return MissingExport{formatText(text(message), {file})};
    }
    return std::nullopt;
}

} // namespace

SearchSession::SearchSession(const ProgramFolder &folder, const EngineList &engines,
                             const SearchFilters &filters, QNetworkAccessManager &network,
                             QObject *parent)
    : QObject(parent), m_folder(folder), m_network(network), m_engines(engines), m_filters(filters)
{
    qRegisterMetaType<zembrax::PendingRequest>();
    m_stepTimer.setInterval(0);
    connect(&m_stepTimer, &QTimer::timeout, this, &SearchSession::runNextStep);
}

SearchSession::~SearchSession()
{
    for (HttpGetter *getter : std::as_const(m_getters))
        delete getter;
}

ResultTab *SearchSession::startSearch(const QString &phrase, Mode mode)
{
    if (mode == Mode::Live) {
        if (phrase.isEmpty())
            return nullptr;
        emit phraseSearched(phrase);
    }
    if (ResultTab *active = m_tabs.active(); active && active->isEmptyTab())
        m_tabs.remove(m_tabs.activeIndex());

    const QString tabName = ResultTab::listNameFor(phrase) + u'1';
    if (const int existing = m_tabs.indexOfTabName(tabName); existing >= 0) {
        m_tabs.setActive(existing);
        return m_tabs.at(existing);
    }

    if (mode == Mode::List)
        return m_tabs.add(phrase, true, ResultTab::Kind::List);
    ResultTab *tab = m_tabs.add(phrase, false);
    tab->showStatus(ResultTab::Status::Working);
    return sendRequests(*tab, phrase) ? tab : nullptr;
}

bool SearchSession::sendRequests(ResultTab &tab, const QString &phrase)
{
    if (m_engines.enabledCount() == 0) {
        tab.showStatus(ResultTab::Status::NoEngines);
        return true;
    }

    setAnimation(true);
    for (const EngineEntry &engine : m_engines.entries()) {
        if (!engine.enabled)
            continue;
        PluginLibrary library(m_folder.engineLibrary(engine.libraryFile));
        if (const auto missing = checkSearchExports(library, engine.libraryFile)) {
            // Requests of the engines before this one stay in the table and go out; their
            // pages find no tab.
            m_tabs.remove(m_tabs.indexOfTabName(tab.tabName()));
            if (m_requests.isEmpty())
                setAnimation(false);
            emit searchStartFailed(missing->message);
            return false;
        }
        const QString searchUrl = library.constantText("SearchURL").value_or(QString());
        dispatchEngine(engine, tab, phrase, searchAddress(searchUrl, phrase));
    }
    return true;
}

ResultTab *SearchSession::openEmptyTab()
{
    return m_tabs.add(text(Text::str_new_search), true, ResultTab::Kind::Empty);
}

bool SearchSession::canRefreshSearch(int index) const
{
    const ResultTab *tab = m_tabs.at(index);
    return tab && tab->kind() == ResultTab::Kind::Search;
}

bool SearchSession::refreshSearch(int index)
{
    if (!canRefreshSearch(index))
        return false;
    ResultTab &tab = *m_tabs.at(index);
    // A live tab's caption is its phrase as it was searched.
    const QString phrase = tab.caption();
    emit phraseSearched(phrase);
    cancelRequests(tab.tabName());
    tab.startOver();
    return sendRequests(tab, phrase);
}

void SearchSession::dispatchEngine(const EngineEntry &engine, const ResultTab &tab,
                                   const QString &phrase, const QUrl &address)
{
    const int requestId = m_nextRequestId++;
    const QString getterName = QStringLiteral("sciagacz") + QString::number(requestId);

    auto *getter = new HttpGetter(m_network, getterName, this);
    m_getters.insert(requestId, getter);
    connect(getter, &HttpGetter::answered, this,
            [this, requestId](const QByteArray &page, const QByteArray &contentType) {
                runLater([=, this] { onAnswered(requestId, page, contentType); });
            });
    connect(getter, &HttpGetter::failed, this,
            [this, requestId](const QString &reason) { onFailed(requestId, reason); });
    m_requests.add(
        {requestId, engine.libraryFile, tab.listName(), tab.tabName(), getterName, phrase});
    runLater([this, requestId, address] {
        // A request stopped before its turn has no getter any more.
        if (HttpGetter *unsent = m_getters.value(requestId))
            unsent->start(address, m_timeout);
    });
    emit requestsChanged();
}

void SearchSession::runLater(std::function<void()> step)
{
    m_steps.enqueue(std::move(step));
    if (!m_stepTimer.isActive())
        m_stepTimer.start();
}

void SearchSession::runNextStep()
{
    if (!m_steps.isEmpty())
        m_steps.dequeue()();
    if (m_steps.isEmpty())
        m_stepTimer.stop();
}

int SearchSession::handleEngineAnswer(const PendingRequest &request, const QByteArray &page,
                                      const QByteArray &contentType)
{
    PluginLibrary library(m_folder.engineLibrary(request.libraryFile));
    const std::optional<QList<QByteArray>> lines = library.parse(page);
    if (!lines)
        return 0;

    const QByteArray charset = declaredCharset(contentType, page);
    const auto categoryNames = currentCategoryNames();
    const QString phrase = m_requests.phraseOfList(request.listName);
    QList<ResultRecord> accepted;
    for (const QByteArray &line : *lines) {
        if (line.isEmpty())
            continue;
        const std::optional<ResultRecord> record =
            recordFromLine(decodeCharset(line, charset), categoryNames);
        if (record && AcceptResult(*record, phrase, m_filters, categoryNames))
            accepted.append(*record);
    }

    if (const QString shown = library.message(page); !shown.isEmpty())
        emit pluginMessage(library.constantText("EngineName").value_or(request.libraryFile), shown);

    ResultTab *tab = m_tabs.findByTabName(request.tabName);
    if (!tab || accepted.isEmpty())
        return 0;
    tab->appendResults(accepted);
    return static_cast<int>(accepted.size());
}

void SearchSession::onAnswered(int requestId, const QByteArray &page, const QByteArray &contentType)
{
    const PendingRequest *row = m_requests.find(requestId);
    if (!row)
        return;
    const PendingRequest request = *row;
    const int accepted = handleEngineAnswer(request, page, contentType);
    if (ResultTab *tab = m_tabs.findByTabName(request.tabName))
        tab->recordEngineAnswer(request.libraryFile, accepted);
    finishRequest(requestId);
    emit engineAnswered(request, accepted);
    if (m_requests.countForList(request.listName) == 0)
        reportSearchEnd(request.phrase, request.listName, request.tabName);
}

void SearchSession::onFailed(int requestId, const QString &reason)
{
    HttpGetter *getter = m_getters.value(requestId);
    if (!getter || getter->address().isEmpty())
        return;
    const QString address = getter->address().toString();
    const QString message = formatText(text(Text::searching_error), {address, address});
    if (const PendingRequest *row = m_requests.find(requestId)) {
        if (ResultTab *tab = m_tabs.findByTabName(row->tabName))
            tab->recordEngineFailure(row->libraryFile, reason);
    }
    const std::optional<PendingRequest> request = finishRequest(requestId);
    if (!request)
        return;
    emit engineFailed(*request, reason, message);
    if (m_requests.countForList(request->listName) == 0)
        reportSearchEnd(request->phrase, request->listName, request->tabName);
}

std::optional<PendingRequest> SearchSession::finishRequest(int requestId)
{
    std::optional<PendingRequest> request = m_requests.take(requestId);
    if (m_requests.isEmpty())
        setAnimation(false);
    if (HttpGetter *getter = m_getters.take(requestId))
        getter->deleteLater();
    emit requestsChanged();
    return request;
}

void SearchSession::reportSearchEnd(const QString &phrase, const QString &listName,
                                    const QString &tabName)
{
    ResultTab *tab = m_tabs.findByTabName(tabName);
    if (!tab || tab->listName() != listName)
        return;
    const int count = tab->resultCount();
    if (!tab->resultsShown())
        tab->showStatus(ResultTab::Status::NothingFound);
    emit searchEnded(phrase, tabName, count);
}

void SearchSession::stopTabSearch(int index)
{
    const ResultTab *tab = m_tabs.at(index);
    if (!tab)
        return;
    const QString tabName = tab->tabName();
    cancelRequests(tabName);
    emit searchStopped(tabName);
}

void SearchSession::cancelRequests(const QString &tabName)
{
    const QList<PendingRequest> rows = m_requests.rows();
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        if (rows[i].tabName != tabName)
            continue;
        if (HttpGetter *getter = m_getters.take(rows[i].requestId)) {
            getter->cancel();
            getter->deleteLater();
        }
        m_requests.take(rows[i].requestId);
    }
    if (m_requests.isEmpty())
        setAnimation(false);
    emit requestsChanged();
}

void SearchSession::closeTab(int index)
{
    stopTabSearch(index);
    const ResultTab *active = m_tabs.active();
    if (active && active->isEmptyTab())
        return;
    m_tabs.remove(index);
}

QString SearchSession::balloonTitle()
{
    return text(Text::info_complete).left(63);
}

QString SearchSession::balloonText(const QString &phrase, int resultCount)
{
    const QString body = text(Text::info_text1) + QStringLiteral(". ") + text(Text::info_text2) +
                         QStringLiteral(".");
    return formatText(body, {phrase, QString::number(resultCount)}).left(255);
}

void SearchSession::setAnimation(bool on)
{
    if (m_animating == on)
        return;
    m_animating = on;
    emit animationChanged(on);
}

} // namespace zembrax
