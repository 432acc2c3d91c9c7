// The search session against a real HTTP site on loopback, reached through the proxy setting as
// in use: several engines, failures, a slow site, stop, two tabs at once, no engine enabled.
#include "enginefolder.h"
#include "httpgetter.h"
#include "languagetexts.h"
#include "loopbacksite.h"
#include "searchsession.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace zembrax;
using zembrax::testing::EngineFolder;
using zembrax::testing::LoopbackSite;
using zembrax::testing::pageOfLines;
using zembrax::testing::SitePage;

namespace {

QStringList names(const ResultTab &tab)
{
    QStringList out;
    for (const ResultRecord &record : tab.model().records())
        out.append(record[ResultRecord::Name]);
    return out;
}

} // namespace

class TestSearchSession : public QObject
{
    Q_OBJECT

    LoopbackSite m_site;
    std::unique_ptr<EngineFolder> m_folder;
    EngineList m_engines;
    SearchFilters m_filters;
    QNetworkAccessManager m_network;
    std::unique_ptr<SearchSession> m_session;

    void useEngines(const QStringList &testEngines)
    {
        m_folder = std::make_unique<EngineFolder>();
        for (const QString &engine : testEngines)
            QVERIFY(m_folder->addTestEngine(engine));
        m_engines.fill(m_folder->enginesPath());
        m_engines.setAllEnabled(true);
        m_session = std::make_unique<SearchSession>(ProgramFolder(m_folder->path()), m_engines,
                                                    m_filters, m_network);
    }

    // Runs a live search and waits for its end report.
    ResultTab *searchToTheEnd(const QString &phrase)
    {
        QSignalSpy ended(m_session.get(), &SearchSession::searchEnded);
        ResultTab *tab = m_session->startSearch(phrase, SearchSession::Mode::Live);
        if (tab && !m_session->requests().isEmpty())
            [&] { QVERIFY(ended.wait(10000)); }();
        return tab;
    }

    // The pages every test starts from; a test that changes one gets them back in init().
    void setStandardPages()
    {
        m_site.setPage(
            "alpha.test",
            {pageOfLines({"Ubuntu ISO^^^700 MB^^^Alpha^^^Apps^^^2008^^^5^^^1^^^d1^^^t1", "",
                          "Debian^^^1 GB^^^Alpha", "^^^^^^Alpha^^^^^^^^^^^^^^^^^^"})});
        m_site.setPage("beta.test", {pageOfLines({"", "Beta hit^^^1.5 MB^^^Beta^^^TV"})});
        m_site.setPage("slow.test", {pageOfLines({"Slow hit^^^1 KB"}), "text/html", 200,
                                     std::chrono::milliseconds(1500)});
        m_site.setPage("empty.test", {""});
        m_site.setPage("busy.test", {"BUSY"});
    }

private slots:
    void initTestCase() { m_site.serveAsProxy(); }

    void init()
    {
        m_filters = SearchFilters{};
        setStandardPages();
        m_site.clearRequests();
    }

    void severalEnginesMergeTheirRowsIntoOneTab()
    {
        useEngines({"alpha", "beta"});
        QSignalSpy ended(m_session.get(), &SearchSession::searchEnded);
        QSignalSpy answered(m_session.get(), &SearchSession::engineAnswered);
        QSignalSpy animation(m_session.get(), &SearchSession::animationChanged);
        ResultTab *tab =
            m_session->startSearch(QStringLiteral("ubuntu iso"), SearchSession::Mode::Live);
        QVERIFY(tab);
        QCOMPARE(names(*tab), QStringList{text(Text::str_working)});
        QVERIFY(!tab->resultsShown());

        const QList<PendingRequest> &rows = m_session->requests().rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].requestId, 0);
        QCOMPARE(rows[0].libraryFile, QStringLiteral("alpha.so"));
        QCOMPARE(rows[0].listName, QStringLiteral("UBUNTUqISO"));
        QCOMPARE(rows[0].tabName, QStringLiteral("UBUNTUqISO1"));
        QCOMPARE(rows[0].getterName, QStringLiteral("sciagacz0"));
        QCOMPARE(rows[0].phrase, QStringLiteral("ubuntu iso"));
        QCOMPARE(rows[1].getterName, QStringLiteral("sciagacz1"));

        QVERIFY(ended.wait(10000));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].toString(), QStringLiteral("ubuntu iso"));
        QCOMPARE(ended[0][2].toInt(), 3);
        QCOMPARE(answered.size(), 2);
        QVERIFY(tab->resultsShown());
        QCOMPARE(names(*tab).size(), 3);
        QVERIFY(names(*tab).contains(QStringLiteral("Beta hit")));
        QVERIFY(m_session->requests().isEmpty());
        QCOMPARE(animation.size(), 2);
        QCOMPARE(m_session->nextRequestId(), 2);

        const auto requests = m_site.requests();
        QCOMPARE(requests.size(), 2u);
        for (const auto &request : requests)
            QCOMPARE(QString::fromStdString(request.userAgent), QStringLiteral("Zembrax"));
    }

    void phraseReplacesEveryPlaceholderAndIsEncodedOnlyWhereItMust()
    {
        useEngines({"beta"});
        searchToTheEnd(QStringLiteral("zażółć a&b"));
        const auto requests = m_site.requests();
        QCOMPARE(requests.size(), 1u);
        QCOMPARE(QString::fromStdString(requests[0].target),
                 QStringLiteral("http://beta.test/s/za%C5%BC%C3%B3%C5%82%C4%87%20a&b/x?again="
                                "za%C5%BC%C3%B3%C5%82%C4%87%20a&b"));
    }

    void failingAndEmptyEnginesDoNotStopTheOthers()
    {
        useEngines({"alpha", "empty", "refused"});
        QSignalSpy failed(m_session.get(), &SearchSession::engineFailed);
        ResultTab *tab = searchToTheEnd(QStringLiteral("ubuntu"));
        QCOMPARE(failed.size(), 2);
        QStringList failedFiles;
        for (const auto &failure : failed)
            failedFiles.append(failure[0].value<PendingRequest>().libraryFile);
        failedFiles.sort();
        QCOMPARE(failedFiles, QStringList({"empty.so", "refused.so"}));
        for (const auto &failure : failed) {
            const QString message = failure[2].toString();
            QVERIFY2(
                message.startsWith(QStringLiteral("Nie można pobrać wyników z <a href:=\"http://")),
                qPrintable(message));
        }
        QCOMPARE(names(*tab).size(), 2);
    }

    void everyRequestFailingEndsWithNothingFound()
    {
        useEngines({"empty", "refused"});
        QSignalSpy ended(m_session.get(), &SearchSession::searchEnded);
        ResultTab *tab = searchToTheEnd(QStringLiteral("nothing"));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0][2].toInt(), 0);
        QCOMPARE(names(*tab), QStringList{text(Text::str_stop)});
        QVERIFY(!tab->resultsShown());
    }

    void slowSiteTimesOut()
    {
        useEngines({"slow"});
        m_session->setRequestTimeout(std::chrono::milliseconds(300));
        QSignalSpy failed(m_session.get(), &SearchSession::engineFailed);
        ResultTab *tab = searchToTheEnd(QStringLiteral("x"));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][1].toString(), text(Text::str_timeout));
        QCOMPARE(names(*tab), QStringList{text(Text::str_stop)});
    }

    // A site that keeps sending a byte now and then is no quicker for it: the time-out counts
    // from the start of the request.
    void tricklingSiteTimesOutAsAWhole()
    {
        useEngines({"slow"});
        m_site.setPage("slow.test", {pageOfLines({"Slow hit^^^1 KB"}),
                                     "text/html",
                                     200,
                                     {},
                                     std::chrono::milliseconds(100)});
        m_session->setRequestTimeout(std::chrono::milliseconds(600));
        QSignalSpy failed(m_session.get(), &SearchSession::engineFailed);
        ResultTab *tab = searchToTheEnd(QStringLiteral("x"));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][1].toString(), text(Text::str_timeout));
        QCOMPARE(names(*tab), QStringList{text(Text::str_stop)});
    }

    void pageOverTheSizeLimitFails_data()
    {
        QTest::addColumn<qint64>("streamed");
        QTest::addColumn<qint64>("declared");
        QTest::addColumn<bool>("accepted");
        const std::string body = pageOfLines({"Big hit^^^1 KB"});
        const qint64 limit = HttpGetter::kMaxBodyBytes;
        const auto bodySize = static_cast<qint64>(body.size());
        QTest::newRow("streamed up to the limit") << limit - bodySize << qint64(0) << true;
        QTest::newRow("streamed one byte over") << limit - bodySize + 1 << qint64(0) << false;
        QTest::newRow("declared one byte over") << qint64(0) << limit + 1 << false;
    }

    void pageOverTheSizeLimitFails()
    {
        QFETCH(qint64, streamed);
        QFETCH(qint64, declared);
        QFETCH(bool, accepted);
        useEngines({"alpha"});
        // Not a text type, so the site sends it uncompressed and every byte counts.
        SitePage page{pageOfLines({"Big hit^^^1 KB"}), "application/octet-stream"};
        page.streamedBytes = static_cast<std::size_t>(streamed);
        page.declaredLength = static_cast<std::size_t>(declared);
        m_site.setPage("alpha.test", page);
        QSignalSpy failed(m_session.get(), &SearchSession::engineFailed);
        ResultTab *tab = searchToTheEnd(QStringLiteral("big"));
        QCOMPARE(failed.size(), accepted ? 0 : 1);
        if (accepted) {
            QCOMPARE(names(*tab).value(0), QStringLiteral("Big hit"));
        } else {
            QCOMPARE(failed[0][1].toString(), text(Text::str_page_too_large));
            QCOMPARE(names(*tab), QStringList{text(Text::str_stop)});
        }
    }

    // Another language while a search runs: the status row still goes with the first result
    // and the count stays right.
    void languageChangeInTheMiddleOfASearchKeepsItWorking()
    {
        useEngines({"slow", "alpha"});
        QFile language(m_folder->path() + QStringLiteral("/test.lng"));
        QVERIFY(language.open(QIODevice::WriteOnly));
        language.write("[a]\nstr_working=Searching . . .\n");
        language.close();
        QSignalSpy ended(m_session.get(), &SearchSession::searchEnded);
        ResultTab *tab =
            m_session->startSearch(QStringLiteral("ubuntu"), SearchSession::Mode::Live);
        LanguageTexts::instance().applyLanguage(m_folder->path(), QStringLiteral("test"));
        const bool endedInTime = ended.wait(10000);
        LanguageTexts::instance().applyLanguage(m_folder->path(), LanguageTexts::kBuiltinLanguage);
        QVERIFY(endedInTime);
        QCOMPARE(names(*tab), QStringList({"Ubuntu ISO", "Debian", "Slow hit"}));
        QCOMPARE(tab->resultCount(), 3);
        QCOMPARE(ended[0][2].toInt(), 3);
    }

    void stopRightAfterTheStartSendsNothingAndReportsNoEnd()
    {
        useEngines({"slow", "alpha"});
        QSignalSpy ended(m_session.get(), &SearchSession::searchEnded);
        QSignalSpy stopped(m_session.get(), &SearchSession::searchStopped);
        ResultTab *tab = m_session->startSearch(QStringLiteral("x"), SearchSession::Mode::Live);
        m_session->stopTabSearch(m_session->tabs().activeIndex());
        QVERIFY(m_session->requests().isEmpty());
        QVERIFY(!m_session->isAnimating());
        QCOMPARE(stopped.size(), 1);
        QTest::qWait(2000);
        QCOMPARE(ended.size(), 0);
        QCOMPARE(names(*tab), QStringList{text(Text::str_working)});
        // Requests still waiting for their turn are never sent.
        QCOMPARE(m_site.requests().size(), 0u);
    }

    void twoTabsSearchAtOnceAndStopOnlyTheirOwn()
    {
        useEngines({"alpha", "slow"});
        QSignalSpy ended(m_session.get(), &SearchSession::searchEnded);
        ResultTab *first =
            m_session->startSearch(QStringLiteral("first"), SearchSession::Mode::Live);
        ResultTab *second =
            m_session->startSearch(QStringLiteral("second"), SearchSession::Mode::Live);
        QCOMPARE(m_session->tabs().count(), 2);
        QCOMPARE(m_session->tabs().active(), second);
        QCOMPARE(m_session->requests().rows().size(), 4);
        m_session->stopTabSearch(0);
        QCOMPARE(m_session->requests().countForTab(first->tabName()), 0);
        QCOMPARE(m_session->requests().countForTab(second->tabName()), 2);
        QVERIFY(ended.wait(10000));
        QCOMPARE(ended.last()[1].toString(), second->tabName());
        QVERIFY(names(*second).contains(QStringLiteral("Slow hit")));
        QCOMPARE(names(*first), QStringList{text(Text::str_working)});
    }

    void samePhraseNameActivatesItsTabAndSendsNothing()
    {
        useEngines({"alpha"});
        QSignalSpy searched(m_session.get(), &SearchSession::phraseSearched);
        ResultTab *first = searchToTheEnd(QStringLiteral("matrix 2"));
        m_session->startSearch(QStringLiteral("other"), SearchSession::Mode::List);
        QCOMPARE(m_session->tabs().activeIndex(), 1);
        ResultTab *again =
            m_session->startSearch(QStringLiteral("Matrix-2"), SearchSession::Mode::Live);
        QCOMPARE(again, first);
        QCOMPARE(first->listName(), QStringLiteral("MATRIXqq"));
        QCOMPARE(m_session->tabs().activeIndex(), 0);
        QCOMPARE(m_session->nextRequestId(), 1);
        QCOMPARE(searched.size(), 2); // still counted for the history
    }

    void newSearchTabMakesWayForTheNextSearch()
    {
        useEngines({"alpha"});
        m_session->openEmptyTab();
        QCOMPARE(m_session->tabs().count(), 1);
        m_session->closeTab(0); // the empty tab cannot be closed
        QCOMPARE(m_session->tabs().count(), 1);
        searchToTheEnd(QStringLiteral("ubuntu"));
        QCOMPARE(m_session->tabs().count(), 1);
        QCOMPARE(m_session->tabs().at(0)->caption(), QStringLiteral("ubuntu"));
        m_session->closeTab(0);
        QCOMPARE(m_session->tabs().count(), 0);
    }

    // The empty tab is known by its kind: a search for its caption is a search like any other.
    void searchForTheEmptyTabsCaptionKeepsItsTab()
    {
        useEngines({"alpha"});
        searchToTheEnd(text(Text::str_new_search));
        searchToTheEnd(QStringLiteral("ubuntu"));
        QCOMPARE(m_session->tabs().count(), 2);
        QCOMPARE(m_session->tabs().at(0)->caption(), text(Text::str_new_search));
        m_session->closeTab(1);
        QCOMPARE(m_session->tabs().count(), 1);
    }

    void noEngineEnabledSendsNothing()
    {
        useEngines({"alpha"});
        m_engines.setAllEnabled(false);
        ResultTab *tab = m_session->startSearch(QStringLiteral("x"), SearchSession::Mode::Live);
        QCOMPARE(names(*tab), QStringList{text(Text::str_noengines)});
        QVERIFY(m_session->requests().isEmpty());
        QVERIFY(!m_session->isAnimating());
        QTest::qWait(100);
        QCOMPARE(m_site.requests().size(), 0u);
    }

    void pluginWithoutParseRemovesTheNewTab()
    {
        useEngines({"alpha", "noparse"});
        QSignalSpy startFailed(m_session.get(), &SearchSession::searchStartFailed);
        QVERIFY(!m_session->startSearch(QStringLiteral("x"), SearchSession::Mode::Live));
        QCOMPARE(startFailed.size(), 1);
        QCOMPARE(startFailed[0][0].toString(),
                 QStringLiteral("Funkcja \"Parse\" nie istnieje w bibliotece noparse.so"));
        QCOMPARE(m_session->tabs().count(), 0);
        // The request already sent stays; its page finds no tab and its end report nothing.
        QCOMPARE(m_session->requests().rows().size(), 1);
        QSignalSpy answered(m_session.get(), &SearchSession::engineAnswered);
        QVERIFY(answered.wait(10000));
        QCOMPARE(answered[0][1].toInt(), 0);
        QVERIFY(m_session->requests().isEmpty());
    }

    void refreshSearchesTheTabsPhraseAnewInItsPlace()
    {
        useEngines({"alpha", "beta"});
        QSignalSpy searched(m_session.get(), &SearchSession::phraseSearched);
        QSignalSpy stopped(m_session.get(), &SearchSession::searchStopped);
        ResultTab *first = searchToTheEnd(QStringLiteral("ubuntu iso"));
        ResultTab *second = searchToTheEnd(QStringLiteral("other"));
        QCOMPARE(names(*first).size(), 3);
        QVERIFY(first->engineOutcome(QStringLiteral("alpha.so")).answered);
        QCOMPARE(m_session->tabs().active(), second);
        QVERIFY(m_session->canRefreshSearch(0));

        // The engines and filters of now: beta is off, "debian" black-listed, alpha's page new.
        for (EngineEntry &entry : m_engines.entries())
            entry.enabled = entry.libraryFile == u"alpha.so";
        m_filters.blacklist = QStringLiteral("debian");
        m_site.setPage("alpha.test", {pageOfLines({"Ubuntu ISO^^^700 MB", "Debian^^^1 GB",
                                                   "Ubuntu again^^^1 MB^^^Alpha"})});
        m_site.clearRequests();
        QSignalSpy ended(m_session.get(), &SearchSession::searchEnded);
        QVERIFY(m_session->refreshSearch(0));
        QCOMPARE(m_session->tabs().at(0), first);
        QCOMPARE(m_session->tabs().active(), second);
        QCOMPARE(first->caption(), QStringLiteral("ubuntu iso"));
        QVERIFY(!first->resultsShown());
        QCOMPARE(names(*first), QStringList{text(Text::str_working)});
        QVERIFY(!first->engineOutcome(QStringLiteral("alpha.so")).answered);
        QCOMPARE(searched.size(), 3);
        QCOMPARE(searched.last()[0].toString(), QStringLiteral("ubuntu iso"));
        QCOMPARE(stopped.size(), 0);
        QCOMPARE(m_session->requests().countForTab(first->tabName()), 1);
        QCOMPARE(m_session->requests().rows().first().phrase, QStringLiteral("ubuntu iso"));

        QVERIFY(ended.wait(10000));
        QCOMPARE(names(*first), QStringList({"Ubuntu ISO", "Ubuntu again"}));
        QVERIFY(first->resultsShown());
        QCOMPARE(m_site.requests().size(), 1u);
        QCOMPARE(m_site.requests()[0].host, std::string("alpha.test"));
        QCOMPARE(names(*second).size(), 3);
    }

    void refreshStopsTheRunningSearchWithoutAReport()
    {
        useEngines({"slow"});
        QSignalSpy ended(m_session.get(), &SearchSession::searchEnded);
        ResultTab *tab = m_session->startSearch(QStringLiteral("x"), SearchSession::Mode::Live);
        const int firstRequest = m_session->requests().rows().first().requestId;
        QTest::qWait(500);
        QVERIFY(m_session->refreshSearch(0));
        QCOMPARE(m_session->requests().rows().size(), 1);
        QVERIFY(m_session->requests().rows().first().requestId != firstRequest);
        QVERIFY(m_session->isAnimating());
        QVERIFY(ended.wait(10000));
        // The first request was cancelled: one end, one row.
        QTest::qWait(1500);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(names(*tab), QStringList{QStringLiteral("Slow hit")});
        QCOMPARE(tab->engineOutcome(QStringLiteral("slow.so")).acceptedRows, 1);
    }

    void refreshIsOnlyForALiveSearchsTab()
    {
        useEngines({"alpha"});
        m_session->openEmptyTab();
        QVERIFY(!m_session->canRefreshSearch(0));
        QVERIFY(!m_session->refreshSearch(0));
        QCOMPARE(m_session->tabs().at(0)->caption(), text(Text::str_new_search));
        searchToTheEnd(QStringLiteral("ubuntu"));
        ResultTab *list =
            m_session->startSearch(QStringLiteral("/tmp/lista.zbr"), SearchSession::Mode::List);
        list->appendResults(m_session->tabs().at(0)->model().records());
        QCOMPARE(m_session->tabs().count(), 2);
        QSignalSpy searched(m_session.get(), &SearchSession::phraseSearched);
        QVERIFY(m_session->canRefreshSearch(0));
        QVERIFY(!m_session->canRefreshSearch(1));
        QVERIFY(!m_session->refreshSearch(1));
        QVERIFY(!m_session->canRefreshSearch(2));
        QVERIFY(!m_session->canRefreshSearch(-1));
        QVERIFY(!m_session->refreshSearch(2));
        QCOMPARE(names(*list).size(), 2);
        QVERIFY(list->resultsShown());
        QVERIFY(m_session->requests().isEmpty());
        QCOMPARE(searched.size(), 0);

        // With no engine enabled it says so, as a new search does.
        m_engines.setAllEnabled(false);
        QVERIFY(m_session->refreshSearch(0));
        QCOMPARE(names(*m_session->tabs().at(0)), QStringList{text(Text::str_noengines)});
        QCOMPARE(searched.size(), 1);
    }

    void refreshWithAPluginWithoutParseRemovesTheTab()
    {
        useEngines({"alpha"});
        searchToTheEnd(QStringLiteral("ubuntu"));
        QVERIFY(m_folder->addTestEngine(QStringLiteral("noparse")));
        m_engines.fill(m_folder->enginesPath());
        m_engines.setAllEnabled(true);
        QSignalSpy startFailed(m_session.get(), &SearchSession::searchStartFailed);
        QVERIFY(!m_session->refreshSearch(0));
        QCOMPARE(startFailed.size(), 1);
        QCOMPARE(m_session->tabs().count(), 0);
    }

    void filtersApplyToLinesArrivingLater()
    {
        useEngines({"alpha"});
        m_filters.blacklist = QStringLiteral("debian");
        ResultTab *tab = searchToTheEnd(QStringLiteral("a"));
        QCOMPARE(names(*tab), QStringList{QStringLiteral("Ubuntu ISO")});
        m_filters.blacklist.clear();
        ResultTab *other = searchToTheEnd(QStringLiteral("b"));
        QCOMPARE(names(*other).size(), 2);
        QCOMPARE(names(*tab).size(), 1); // rows already shown are not filtered again
    }

    void resultLinesAreDecodedWithThePagesCharset()
    {
        useEngines({"alpha"});
        m_site.setPage("alpha.test", {"Za\xBF\xF3\xB3\xE6^^^1 MB\n", "text/html"});
        ResultTab *cp1250 = searchToTheEnd(QStringLiteral("one"));
        m_site.setPage("alpha.test",
                       {"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87^^^1 MB\n", "text/html; charset=utf-8"});
        ResultTab *utf8 = searchToTheEnd(QStringLiteral("two"));
        m_site.setPage("alpha.test",
                       {"<meta charset=\"iso-8859-2\">\nZa\xBF\xF3\xB3\xE6^^^1 MB\n", "text/html"});
        ResultTab *meta = searchToTheEnd(QStringLiteral("three"));
        initTestCase();
        QCOMPARE(names(*cp1250), QStringList{QStringLiteral("Zażółć")});
        QCOMPARE(names(*utf8), QStringList{QStringLiteral("Zażółć")});
        QCOMPARE(names(*meta), QStringList{QStringLiteral("Zażółć")});
    }

    void pluginMessageIsPassedOn()
    {
        useEngines({"busy"});
        QSignalSpy message(m_session.get(), &SearchSession::pluginMessage);
        searchToTheEnd(QStringLiteral("x"));
        QCOMPARE(message.size(), 1);
        QCOMPARE(message[0][0].toString(), QStringLiteral("Busy"));
        QCOMPARE(message[0][1].toString(), QStringLiteral("Serwer jest przeciążony"));
    }

    void hugePageIsCutLikeAnyOther()
    {
        useEngines({});
        QVERIFY(m_folder->addEngine(QStringLiteral("engine03.so")));
        m_engines.fill(m_folder->enginesPath());
        m_engines.setAllEnabled(true);
        std::string page =
            "<table cellpadding=\"1\" cellspacing=\"0\" width=\"100%\" class=\"tab_results\">"
            "<tr bgcolor=\"#DDDDDD\"><th>head</th></tr>";
        // Rows differ as real ones do; a page of one row repeated would be refused as a
        // compression bomb when the site gzips it.
        for (unsigned n = 1; page.size() < 30u * 1024 * 1024; n = n * 2654435761u + 12345) {
            const std::string id = std::to_string(100000 + n % 900000);
            page += "<tr bgcolor=\"#FFFFFF\"><th><a href=\"t/" + id +
                    ".torrent\"><img src=\"i\"></a>"
                    "<a href=\"c\">0</a></th><th><a href=\"d/" +
                    id + "\" class=\"BlckUnd\">Row " + id +
                    "</a></th><th><b>Music</b></th><th><font style=\"a;\">" + id.substr(0, 3) +
                    " MB</font></th><th><font style=\"a;\">x</font></th><th><font style=\"a;\">" +
                    id.substr(3, 1) + "</font></th><th><font style=\"a;\">6</font></th></tr>";
        }
        // Not declared as text, so the test site sends it as it is: compressing 30 MiB would cost
        // the site far more than the search.
        m_site.setPage("engine03.zembrax.test", {page, "application/octet-stream"});
        QSignalSpy failed(m_session.get(), &SearchSession::engineFailed);
        ResultTab *tab = searchToTheEnd(QStringLiteral("row"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(1).toString()));
        QCOMPARE(names(*tab).size(), 254); // pieces 2 to 255: the piece array holds 256
    }

    void theBalloonNamesThePhraseAndCountCutTo255()
    {
        QCOMPARE(SearchSession::balloonTitle(), QStringLiteral("Wyszukiwanie zakończone"));
        QCOMPARE(SearchSession::balloonText(QStringLiteral("ubuntu"), 0),
                 QStringLiteral("Zostało zakończone wyszukiwanie przy użyciu słowa ubuntu. "
                                "Znaleziono 0 wyników pasujących do zadanych kryteriów.."));
        QCOMPARE(SearchSession::balloonText(QString(400, u'x'), 1).size(), 255);
    }
};

QTEST_GUILESS_MAIN(TestSearchSession)
#include "tst_searchsession.moc"
