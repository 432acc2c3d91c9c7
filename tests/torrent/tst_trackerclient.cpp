// The scrape and reachability checks against a real opentracker on loopback.
#include "serverprocesses.h"
#include "torrentcreation.h"
#include "torrenttestsupport.h"
#include "trackerclient.h"

#include "languagetexts.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;
using namespace zembrax::torrent;
using namespace zembrax::torrent::test;
using zembrax::testing::freeLoopbackPort;
using zembrax::testing::TrackerProcess;

namespace {

using Kind = SeedsPeersOutcome::Kind;

// A hash whose bytes need every kind of escaping: a slash, a space, a high byte.
const QByteArray kOddHash = QByteArray("/ \xab"
                                       "bcdefghijklmnopq",
                                       20);
const QByteArray kUntrackedHash = QByteArray(20, '\x11');

// Answers every connection with the same bytes, then closes it: a tracker that answers oddly.
class CannedServer final : public QObject
{
public:
    explicit CannedServer(QByteArray answer) : m_answer(std::move(answer))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    socket->write(m_answer);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString announceUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1/announce").arg(m_server.serverPort());
    }

private:
    QTcpServer m_server;
    QByteArray m_answer;
};

} // namespace

class TestTrackerClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void countsSeedsOfATrackedTorrent();
    void escapedHashReachesTheTracker();
    void untrackedTorrentIsNotOnTracker();
    void trackerThatIsDownFails();
    void refusesAddressesWithoutAnnounce_data();
    void refusesAddressesWithoutAnnounce();
    void oddAnswersShowTheirText_data();
    void oddAnswersShowTheirText();
    void reachability_data();
    void reachability();

private:
    TrackerProcess m_tracker;
    QTemporaryDir m_dir;
    TTorrentFile m_torrent;
};

void TestTrackerClient::initTestCase()
{
    // A torrent made the way users make them, so that its info-hash is a real one.
    writeBytes(m_dir.filePath("data/file.bin"), patternBytes(100000, 5));
    CreationSettings settings;
    settings.Tracker = "http://127.0.0.1:1/announce";
    TorrentCreation creation(settings);
    const QString torrent = m_dir.filePath("t.torrent");
    QVERIFY(creation.MakeFolderTorrent(m_dir.filePath("data").toStdString(), torrent.toStdString())
                .Status == CreationStatus::Written);
    QVERIFY(loadTorrent(torrent, m_torrent));
    const QByteArray hash = QByteArray::fromStdString(m_torrent.InfoHash);
    QVERIFY2(m_tracker.start({hash, kOddHash}, false), qPrintable(m_tracker.error()));
    QVERIFY(m_tracker.announceSeed(hash, 6881));
    QVERIFY(m_tracker.announceSeed(kOddHash, 6882));
}

void TestTrackerClient::countsSeedsOfATrackedTorrent()
{
    TrackerClient client;
    QSignalSpy status(&client, &TrackerClient::statusText);
    const SeedsPeersOutcome outcome = client.CheckSeedsPeers(
        m_tracker.announceUrl(), QByteArray::fromStdString(m_torrent.InfoHash),
        QString::fromStdString(m_torrent.InfoHashHex));
    QCOMPARE(int(outcome.kind), int(Kind::Counts));
    QCOMPARE(outcome.seeds, QStringLiteral("1"));
    QCOMPARE(outcome.peers, QStringLiteral("0"));
    QVERIFY(outcome.message.isEmpty());
    QCOMPARE(status.size(), 2);
    QCOMPARE(status[0][0].toString(), text(Text::str_check));
    QCOMPARE(status[1][0].toString(), QString());
}

void TestTrackerClient::escapedHashReachesTheTracker()
{
    TrackerClient client;
    const SeedsPeersOutcome outcome =
        client.CheckSeedsPeers(m_tracker.announceUrl(), kOddHash, kOddHash.toHex());
    QCOMPARE(int(outcome.kind), int(Kind::Counts));
    QCOMPARE(outcome.seeds, QStringLiteral("1"));
}

void TestTrackerClient::untrackedTorrentIsNotOnTracker()
{
    TrackerClient client;
    const SeedsPeersOutcome outcome =
        client.CheckSeedsPeers(m_tracker.announceUrl(), kUntrackedHash, kUntrackedHash.toHex());
    QCOMPARE(int(outcome.kind), int(Kind::NotOnTracker));
    QCOMPARE(outcome.message, text(Text::torrent_exists_server));
}

void TestTrackerClient::trackerThatIsDownFails()
{
    TrackerClient client;
    const QString down =
        QStringLiteral("http://127.0.0.1:%1/announce").arg(freeLoopbackPort());
    const SeedsPeersOutcome outcome = client.CheckSeedsPeers(down, kOddHash, kOddHash.toHex());
    QCOMPARE(int(outcome.kind), int(Kind::RequestFailed));
    QCOMPARE(outcome.message, text(Text::torrent_error_server));
}

void TestTrackerClient::refusesAddressesWithoutAnnounce_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::newRow("tracker.php") << "/tracker.php" << int(Kind::NotScrapable);
    QTest::newRow("Announce") << "/Announce" << int(Kind::NotScrapable);
}

void TestTrackerClient::refusesAddressesWithoutAnnounce()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    TrackerClient client;
    const SeedsPeersOutcome outcome =
        client.CheckSeedsPeers(QStringLiteral("http://127.0.0.1:%1").arg(m_tracker.port()) + path,
                               kOddHash, kOddHash.toHex());
    QCOMPARE(int(outcome.kind), kind);
    QCOMPARE(outcome.message, text(Text::torrent_scraple_error));
    QCOMPARE(int(client.CheckSeedsPeers("no slash", kOddHash, kOddHash.toHex()).kind),
             int(Kind::NoAddress));
}

void TestTrackerClient::oddAnswersShowTheirText_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("status other than 200")
        << QByteArray("HTTP/1.0 203 Somewhat Authoritative\r\nContent-Length: 0\r\n\r\n")
        << int(Kind::HttpStatus) << "Somewhat Authoritative";
    QTest::newRow("not bencoded") << QByteArray(
                                         "HTTP/1.0 200 OK\r\nContent-Length: 6\r\n\r\n<html>")
                                  << int(Kind::InvalidAnswer)
                                  << "Invalid Tracker Response; not bencoded metainfo";
    QTest::newRow("entry that is not a dictionary")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 17\r\n\r\nd5:filesd1:ai1eee")
        << int(Kind::NotOnTracker) << text(Text::torrent_exists_server);
    QTest::newRow("server error") << QByteArray("HTTP/1.0 500 Broken\r\nContent-Length: 0\r\n\r\n")
                                  << int(Kind::RequestFailed) << text(Text::torrent_error_server);
}

void TestTrackerClient::oddAnswersShowTheirText()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, kind);
    QFETCH(QString, message);
    CannedServer server(answer);
    TrackerClient client;
    const SeedsPeersOutcome outcome =
        client.CheckSeedsPeers(server.announceUrl(), kOddHash, kOddHash.toHex());
    QCOMPARE(int(outcome.kind), kind);
    QCOMPARE(outcome.message, message);
}

void TestTrackerClient::reachability_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("online");
    QTest::newRow("tracker") << "TRACKER" << true;
    QTest::newRow("tracker without path") << "http://127.0.0.1:PORT" << true;
    QTest::newRow("port without listener") << "http://127.0.0.1:FREE/announce" << false;
    QTest::newRow("udp address") << "udp://127.0.0.1:PORT/announce" << false;
    QTest::newRow("garbage") << "::::" << false;
}

void TestTrackerClient::reachability()
{
    QFETCH(QString, address);
    QFETCH(bool, online);
    address.replace("TRACKER", m_tracker.announceUrl())
        .replace("PORT", QString::number(m_tracker.port()))
        .replace("FREE", QString::number(freeLoopbackPort()));
    TrackerClient client;
    QSignalSpy status(&client, &TrackerClient::statusText);
    const TrackerStatusOutcome outcome = client.CheckTrackerStatus(address);
    QCOMPARE(outcome.online, online);
    const QString expected = text(Text::tracker_status) +
                             (online ? QStringLiteral(" Online") : QStringLiteral(" Offline"));
    QCOMPARE(outcome.message, expected);
    QCOMPARE(status.first()[0].toString(), text(Text::str_check_tracker));
    QCOMPARE(status.last()[0].toString(), expected);
}

QTEST_GUILESS_MAIN(TestTrackerClient)
#include "tst_trackerclient.moc"
