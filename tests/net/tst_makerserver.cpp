// The maker's server as the program asks it: every address formed below the configured base as
// below a folder, and every kind of request with its own agent, the error-status rule and its
// limit, seen on the wire of a loopback site.
#include "httpgetter.h"
#include "loopbacksite.h"
#include "makerserver.h"
#include "sitenetwork.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using namespace zembrax;
using zembrax::testing::LoopbackSite;
using zembrax::testing::networkThrough;

namespace {

constexpr qint64 kMiB = 1024 * 1024;

} // namespace

class TestMakerServer final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_network = networkThrough(m_site);
        m_site.setPage("maker.test/zbx/answer.txt", {"an answer", "text/plain"});
    }

    void addressesStandBelowTheBaseFolder_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("address");
        QTest::newRow("the host with its slash") << "http://h/"
                                                 << "config.cfg"
                                                 << "http://h/config.cfg";
        QTest::newRow("the host alone") << "http://h"
                                        << "config.cfg"
                                        << "http://h/config.cfg";
        QTest::newRow("a folder with its slash") << "http://h/sub/"
                                                 << "config.cfg"
                                                 << "http://h/sub/config.cfg";
        QTest::newRow("a folder without its slash") << "http://h/sub"
                                                    << "config.cfg"
                                                    << "http://h/sub/config.cfg";
        QTest::newRow("two folders without the slash") << "http://h/a/b"
                                                       << "trackers.txt"
                                                       << "http://h/a/b/trackers.txt";
        QTest::newRow("a path with a folder") << "http://h/sub"
                                              << "beta/config.cfg"
                                              << "http://h/sub/beta/config.cfg";
        QTest::newRow("a path with a query")
            << "http://h/sub"
            << "wyrazy.php?wyraz=a%26b%23%25&start=0&stop=15"
            << "http://h/sub/wyrazy.php?wyraz=a%26b%23%25&start=0&stop=15";
        QTest::newRow("a port and https") << "https://h:8443/sub"
                                          << "htmlinfo.nfo"
                                          << "https://h:8443/sub/htmlinfo.nfo";
        QTest::newRow("an encoded folder") << "http://h/a%20b"
                                           << "media/logo.png"
                                           << "http://h/a%20b/media/logo.png";
        QTest::newRow("the folder itself") << "http://www.h/zbx"
                                           << ""
                                           << "http://www.h/zbx/";
    }
    void addressesStandBelowTheBaseFolder()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QString, address);
        QCOMPARE(makerAddress(base, path).toString(QUrl::FullyEncoded), address);
    }

    void everyRequestKindHasItsPreset_data()
    {
        QTest::addColumn<MakerRequest>("request");
        QTest::addColumn<QString>("agent");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<Deadline>("deadline");
        const QString component = QStringLiteral("UtilMind HTTPGet");
        QTest::newRow("hints") << MakerRequest::Hints << "Zembrax Hinter" << qint64(64 * 1024)
                               << Deadline::WholeRequest;
        QTest::newRow("phrase") << MakerRequest::Phrase << "Zembrax Hinter" << qint64(64 * 1024)
                                << Deadline::WholeRequest;
        QTest::newRow("notice") << MakerRequest::Notice << "Zembrax INFO" << 8 * kMiB
                                << Deadline::WholeRequest;
        QTest::newRow("notice picture")
            << MakerRequest::NoticePicture << component << 2 * kMiB << Deadline::WholeRequest;
        QTest::newRow("update list")
            << MakerRequest::UpdateList << "Zembrax Update" << kMiB << Deadline::WholeRequest;
        QTest::newRow("updater's list")
            << MakerRequest::UpdaterList << component << kMiB << Deadline::WholeRequest;
        QTest::newRow("update file")
            << MakerRequest::UpdateFile << component << 64 * kMiB << Deadline::Silence;
        QTest::newRow("tracker list")
            << MakerRequest::TrackerList << component << 64 * kMiB << Deadline::WholeRequest;
    }
    // Each kind announces its asker on the wire, and an error page of the server is never its
    // answer.
    void everyRequestKindHasItsPreset()
    {
        QFETCH(MakerRequest, request);
        QFETCH(QString, agent);
        QFETCH(qint64, limit);
        QFETCH(Deadline, deadline);
        const HttpOptions options = makerRequest(request);
        QCOMPARE(options.maxBytes, limit);
        QCOMPARE(options.deadline, deadline);

        m_site.clearRequests();
        HttpGetter getter(*m_network, QStringLiteral("maker"), options);
        QSignalSpy answered(&getter, &HttpGetter::answered);
        QSignalSpy failed(&getter, &HttpGetter::failed);
        getter.start(makerAddress(QStringLiteral("http://maker.test/zbx"), "answer.txt"), 10s);
        QVERIFY(answered.wait(10000));
        QCOMPARE(answered.first().first().toByteArray(), QByteArray("an answer"));
        getter.start(makerAddress(QStringLiteral("http://maker.test/zbx"), "missing.txt"), 10s);
        QVERIFY(failed.wait(10000));
        QCOMPARE(answered.size(), 1);

        const auto requests = m_site.requests();
        QCOMPARE(requests.size(), 2u);
        for (const auto &sent : requests)
            QCOMPARE(QString::fromStdString(sent.userAgent), agent);
    }

private:
    LoopbackSite m_site;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

QTEST_GUILESS_MAIN(TestMakerServer)
#include "tst_makerserver.moc"
