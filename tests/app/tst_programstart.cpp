// The program's start without a window: the engine list read ahead on a worker is the one the
// start reads itself; the start sends nothing; the services that follow it ask the sites with
// accounts whether the user is logged in and every feed of the list, and a second later the
// update list (automatic checks) or the server notice (without them); the periodic check
// begins its count, and the chat connects only when it is on.
#include "enginefolder.h"
#include "enginelist.h"
#include "loopbacksite.h"
#include "program.h"
#include "updateschedule.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace zembrax;
using zembrax::testing::EngineFolder;
using zembrax::testing::LoopbackSite;
using zembrax::testing::RecordedRequest;

namespace {

constexpr int kStartupCheckMs = 1000;
const std::string kMakerHost = "maker.test";

bool requested(const LoopbackSite &site, const std::string &host, const std::string &path = {})
{
    const std::vector<RecordedRequest> requests = site.requests();
    return std::any_of(requests.begin(), requests.end(), [&](const RecordedRequest &request) {
        return request.host == host &&
               (path.empty() || request.target.find(path) != std::string::npos);
    });
}

} // namespace

class TestProgramStart final : public QObject
{
    Q_OBJECT

    // A folder of one plain engine and two with accounts, one feed, the maker's server on the
    // loopback site and the given lines of config.ini.
    bool makeFolder(const QByteArray &moreConfig = {})
    {
        m_folder = std::make_unique<EngineFolder>();
        return m_folder->addTestEngine(QStringLiteral("alpha")) &&
               m_folder->addTestEngine(QStringLiteral("member")) &&
               m_folder->addTestEngine(QStringLiteral("guest")) &&
               m_folder->writeFile(QStringLiteral("rssfeeds.txt"),
                                   "http://feeds.test/news.xml\r\n") &&
               m_folder->writeFile(QStringLiteral("config.ini"),
                                   "[Serwer]\r\nAdres=http://maker.test/\r\n"
                                   "Strona=http://www.maker.test/\r\n" +
                                       moreConfig);
    }

private slots:
    void initTestCase()
    {
        // Before the first request: the network layer reads the proxy then.
        qputenv("http_proxy", QByteArray::fromStdString(m_site.proxyUrl()));
        qputenv("no_proxy", "127.0.0.1,localhost");
        m_site.setPage("member.test",
                       {"<html><body>Witaj! <a href=\"x\">WYLOGUJ</a></body></html>"});
        m_site.setPage("guest.test",
                       {"<html><body><a href=\"login.php\">Zaloguj</a></body></html>"});
    }

    void init() { m_site.clearRequests(); }

    void theStartAsksNothing()
    {
        QVERIFY(makeFolder());
        Program program(m_folder->path());
        program.start();
        QCOMPARE(program.engines().entries().size(), 3);
        QTest::qWait(300);
        QCOMPARE(m_site.requests().size(), std::size_t(0));
        QVERIFY(!program.updateSchedule().lastCheck().isValid());
    }

    // Read on a worker while the windows are made, the list is the one the start reads itself,
    // engines.fnd applied.
    void enginesReadAheadListAsTheStartDoes()
    {
        QVERIFY(makeFolder());
        QVERIFY(m_folder->writeFile(QStringLiteral("engines.fnd"), "member.so^^||^^0\r\n"));
        Program readingItself(m_folder->path());
        readingItself.start();
        Program readingAhead(m_folder->path());
        readingAhead.readEnginesAhead();
        readingAhead.start();
        const auto listed = [](const Program &program) {
            QStringList out;
            for (const EngineEntry &entry : program.engines().entries())
                out.append(entry.libraryFile + u' ' + entry.caption + u' ' +
                           (entry.enabled ? u'+' : u'-'));
            return out;
        };
        QCOMPARE(listed(readingAhead), listed(readingItself));
        QCOMPARE(listed(readingAhead),
                 QStringList({"alpha.so Alpha +", "guest.so Guest +", "member.so Member -"}));
    }

    void theServicesCheckLoginsAndFetchTheFeeds()
    {
        QVERIFY(makeFolder());
        Program program(m_folder->path());
        program.start();
        program.startServices();
        QVERIFY(program.updateSchedule().lastCheck().isValid());
        QTRY_VERIFY(requested(m_site, "member.test") && requested(m_site, "guest.test"));
        QTRY_VERIFY(requested(m_site, "feeds.test", "/news.xml"));
        QVERIFY(!requested(m_site, "alpha.test"));
        // The member's site shows a logged-in user; the guest's does not.
        QTRY_COMPARE(program.engines().findByLibrary(QStringLiteral("member.so"))->loginFlag,
                     QStringLiteral("a"));
        QCOMPARE(program.engines().findByLibrary(QStringLiteral("guest.so"))->loginFlag, QString());
    }

    void laterFillsCheckLoginsToo()
    {
        QVERIFY(makeFolder());
        Program program(m_folder->path());
        program.start();
        program.startServices();
        QTRY_VERIFY(requested(m_site, "member.test"));
        m_site.clearRequests();
        program.refillEngines(true);
        QTRY_VERIFY(requested(m_site, "member.test") && requested(m_site, "guest.test"));
    }

    void aSecondLaterTheUpdateListOrTheNotice_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("notAsked");
        QTest::newRow("automatic checks: the update list")
            << QByteArray("[Update]\r\nAutomatycznie=1\r\n") << QStringLiteral("/config.cfg")
            << QStringLiteral("/htmlinfo.nfo");
        QTest::newRow("without them: the notice")
            << QByteArray("[Update]\r\nAutomatycznie=0\r\n") << QStringLiteral("/htmlinfo.nfo")
            << QStringLiteral("/config.cfg");
    }

    void aSecondLaterTheUpdateListOrTheNotice()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, asked);
        QFETCH(QString, notAsked);
        QVERIFY(makeFolder(config));
        Program program(m_folder->path());
        program.start();
        QElapsedTimer sinceStart;
        sinceStart.start();
        program.startServices();
        QTRY_VERIFY_WITH_TIMEOUT(requested(m_site, kMakerHost, asked.toStdString()), 5000);
        const qint64 seen = sinceStart.elapsed();
        QVERIFY2(seen >= kStartupCheckMs, qPrintable(QString::number(seen)));
        QVERIFY(!requested(m_site, kMakerHost, notAsked.toStdString()));
    }

    void theChatConnectsOnlyWhenOn_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void theChatConnectsOnlyWhenOn()
    {
        QFETCH(bool, on);
        QTcpServer chatServer;
        QVERIFY(chatServer.listen(QHostAddress::LocalHost));
        const QByteArray chat =
            "[Czat]\r\nCzat=" + QByteArray(on ? "1" : "0") +
            "\r\nSerwer=127.0.0.1\r\nPort=" + QByteArray::number(chatServer.serverPort()) + "\r\n";
        QVERIFY(makeFolder(chat + "[Update]\r\nAutomatycznie=0\r\n"));
        Program program(m_folder->path());
        program.start();
        QTest::qWait(200);
        QVERIFY(!chatServer.hasPendingConnections());
        program.startServices();
        // By the time the notice is asked for, a second on, the chat would have connected.
        QTRY_VERIFY_WITH_TIMEOUT(requested(m_site, kMakerHost, "/htmlinfo.nfo"), 5000);
        QCOMPARE(chatServer.hasPendingConnections(), on);
    }

private:
    LoopbackSite m_site;
    std::unique_ptr<EngineFolder> m_folder;
};

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
