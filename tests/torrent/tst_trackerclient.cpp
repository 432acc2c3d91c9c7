// The scrape and reachability checks against a real opentracker on loopback, and against loopback
// listeners that never answer.
#include "seedspeerscheck.h"
#include "serverprocesses.h"
#include "torrentcreation.h"
#include "torrenttestsupport.h"
#include "trackerstatuscheck.h"

#include "languagetexts.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace std::chrono_literals;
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
// This hash is not among those the tracker is started with and no seed is announced for it, which
// is what makes it untracked.
const QByteArray kUntrackedHash = QByteArray(20, '\x11');
// Short enough to keep the tests quick, long enough for a request to reach a loopback listener.
constexpr auto kShortTimeout = 300ms;

// Answers every request with the same bytes, then closes the connection: a tracker that answers
// oddly. Without an answer it only listens: a tracker that accepts and never says anything.
class CannedServer final : public QObject
{
public:
    // Listening on port 0 lets the system choose a free one, so several servers can exist at once.
    // The server works only while the event loop runs.
    explicit CannedServer(std::optional<QByteArray> answer = std::nullopt)
        : m_answer(std::move(answer))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting sockets, hence the loop until
            // none is left.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The blank line ends the header of an HTTP request. A chunk without it is
                    // neither counted nor answered.
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    ++m_requests;
                    if (!m_answer)
                        return;
                    socket->write(*m_answer);
                    // Closes only after the bytes just written have gone out, so the client gets
                    // the whole answer.
                    socket->disconnectFromHost();
                });
                // Counts closings from either side. Without an answer this server never closes a
                // connection itself, so there the count shows that the client let go. The socket
                // is deleted later because it is still emitting this signal.
                connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    ++m_closed;
                    socket->deleteLater();
                });
            }
        });
    }
    QString announceUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1/announce").arg(m_server.serverPort());
    }
    int requests() const { return m_requests; }
    int closedConnections() const { return m_closed; }

private:
    QTcpServer m_server;
    std::optional<QByteArray> m_answer;
    int m_requests = 0;
    int m_closed = 0;
};

// A listener whose queue is full and never emptied: the kernel drops further connection
// attempts unanswered, so that they neither succeed nor fail.
class FullListener final
{
public:
    // The order matters. The backlog must be set before listen to take effect, and accepting is
    // paused so that Qt leaves the queue alone. The filler then takes the one place: the kernel
    // completes its connection although nobody accepts it.
    FullListener()
    {
        m_server.setListenBacklogSize(0);
        m_server.listen(QHostAddress::LocalHost, 0);
        m_server.pauseAccepting();
        m_filler.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
        m_filler.waitForConnected(5000);
    }
    // The filler being connected is the sign that the place in the queue is taken. Tests check
    // this first, since their later results mean nothing without it.
    [[nodiscard]] bool isFull() const
    {
        return m_filler.state() == QAbstractSocket::ConnectedState;
    }
    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1/announce").arg(m_server.serverPort());
    }

private:
    QTcpServer m_server;
    QTcpSocket m_filler;
};

// Lets a check run to its end. Its finished must come exactly once, and from the event loop: the
// spy is connected only after the check was made.
template <typename Outcome, typename Check> std::optional<Outcome> outcomeOf(Check &check)
{
    // If finished were emitted while the check was being constructed, this spy would miss it and
    // the wait would run out after ten seconds. The extra round of events afterwards gives a
    // second finished the chance to show up. Both cases end in an empty result, which the callers
    // reject with QVERIFY.
    QSignalSpy finished(&check, &Check::finished);
    if (!finished.wait(10000))
        return std::nullopt;
    QCoreApplication::processEvents();
    if (finished.size() != 1)
        return std::nullopt;
    return finished[0][0].template value<Outcome>();
}

// Constructing the check is enough to start it. The hash goes in twice, as raw bytes and as hex
// text, and both must describe the same torrent.
std::optional<SeedsPeersOutcome> scrape(const QString &announce, const QByteArray &hash)
{
    SeedsPeersCheck check(announce, hash, QString::fromLatin1(hash.toHex()));
    return outcomeOf<SeedsPeersOutcome>(check);
}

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
    void aTrackerIsOnlineOnlyWhenItsHttpHostAndPortAnswer_data();
    void aTrackerIsOnlineOnlyWhenItsHttpHostAndPortAnswer();
    void twoChecksAtOnceFinishWithTheirOwnOutcomes();
    void scrapeOfASilentTrackerTimesOut();
    void reachabilityOfAnUnansweringHostTimesOut();
    void abortEndsARunningScrape();
    void abortEndsARunningReachabilityCheckOffline();
    void scrapeWhoseOwnerGoesEndsSilently();
    void reachabilityCheckWhoseOwnerGoesEndsSilently();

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
    settings.tracker = "http://127.0.0.1:1/announce";
    TorrentCreation creation(settings);
    const QString torrent = m_dir.filePath("t.torrent");
    QVERIFY(creation.makeFolderTorrent(m_dir.filePath("data").toStdString(), torrent.toStdString())
                .status == CreationStatus::Written);
    QVERIFY(loadTorrent(torrent, m_torrent));
    const QByteArray hash = QByteArray::fromStdString(m_torrent.InfoHash);
    QVERIFY2(m_tracker.start({hash, kOddHash}, false), qPrintable(m_tracker.error()));
    QVERIFY(m_tracker.announceSeed(hash, 6881));
    QVERIFY(m_tracker.announceSeed(kOddHash, 6882));
}

// Follows the status texts as well as the outcome. There are exactly two: the progress text when
// the check starts and an empty one that clears it at the end. The spy still catches the first
// because it is attached before the event loop runs.
void TestTrackerClient::countsSeedsOfATrackedTorrent()
{
    SeedsPeersCheck check(m_tracker.announceUrl(), QByteArray::fromStdString(m_torrent.InfoHash),
                          QString::fromStdString(m_torrent.InfoHashHex));
    QSignalSpy status(&check, &SeedsPeersCheck::statusText);
    const auto outcome = outcomeOf<SeedsPeersOutcome>(check);
    QVERIFY(outcome);
    QCOMPARE(int(outcome->kind), int(Kind::Counts));
    QCOMPARE(outcome->seeds, QStringLiteral("1"));
    QCOMPARE(outcome->peers, QStringLiteral("0"));
    QVERIFY(outcome->message.isEmpty());
    QCOMPARE(status.size(), 2);
    QCOMPARE(status[0][0].toString(), text(Text::str_check));
    QCOMPARE(status[1][0].toString(), QString());
}

// The raw hash is three awkward bytes, sixteen letters and the literal's terminating zero. If a
// single byte were escaped wrongly, the tracker would look up another hash and the outcome would
// be NotOnTracker instead of one seed.
void TestTrackerClient::escapedHashReachesTheTracker()
{
    const auto outcome = scrape(m_tracker.announceUrl(), kOddHash);
    QVERIFY(outcome);
    QCOMPARE(int(outcome->kind), int(Kind::Counts));
    QCOMPARE(outcome->seeds, QStringLiteral("1"));
}

// The tracker answers this request properly but without an entry for the hash, which must be told
// apart from a failed request.
void TestTrackerClient::untrackedTorrentIsNotOnTracker()
{
    const auto outcome = scrape(m_tracker.announceUrl(), kUntrackedHash);
    QVERIFY(outcome);
    QCOMPARE(int(outcome->kind), int(Kind::NotOnTracker));
    QCOMPARE(outcome->message, text(Text::torrent_exists_server));
}

// Nothing listens on the chosen port, so the connection is refused at once and no time-out is
// involved.
void TestTrackerClient::trackerThatIsDownFails()
{
    const auto outcome =
        scrape(QStringLiteral("http://127.0.0.1:%1/announce").arg(freeLoopbackPort()), kOddHash);
    QVERIFY(outcome);
    QCOMPARE(int(outcome->kind), int(Kind::RequestFailed));
    QCOMPARE(outcome->message, text(Text::torrent_error_server));
}

// The addresses with PORT point to the running tracker, so a refusal must come from looking at the
// address and not from a failed connection. The match is case-sensitive: "Announce" is refused.
// Text without a slash counts as no address and brings no message.
void TestTrackerClient::refusesAddressesWithoutAnnounce_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("tracker.php") << "http://127.0.0.1:PORT/tracker.php" << int(Kind::NotScrapable)
                                 << text(Text::torrent_scraple_error);
    QTest::newRow("Announce") << "http://127.0.0.1:PORT/Announce" << int(Kind::NotScrapable)
                              << text(Text::torrent_scraple_error);
    QTest::newRow("no slash") << "no slash" << int(Kind::NoAddress) << QString();
}

void TestTrackerClient::refusesAddressesWithoutAnnounce()
{
    QFETCH(QString, address);
    QFETCH(int, kind);
    QFETCH(QString, message);
    // Puts in the real port. Text without the placeholder passes unchanged.
    const auto outcome =
        scrape(address.replace("PORT", QString::number(m_tracker.port())), kOddHash);
    QVERIFY(outcome);
    QCOMPARE(int(outcome->kind), kind);
    QCOMPARE(outcome->message, message);
}

void TestTrackerClient::oddAnswersShowTheirText_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    // Qt doesn't treat 203 as an error, so the check has to look at the status itself, and it
    // shows the reason phrase. A 500, in the last row, is reported by Qt as a failed request and
    // gets the general server message.
    QTest::newRow("status other than 200")
        << QByteArray("HTTP/1.0 203 Somewhat Authoritative\r\nContent-Length: 0\r\n\r\n")
        << int(Kind::HttpStatus) << "Somewhat Authoritative";
    QTest::newRow("not bencoded") << QByteArray(
                                         "HTTP/1.0 200 OK\r\nContent-Length: 6\r\n\r\n<html>")
                                  << int(Kind::InvalidAnswer)
                                  << "Invalid Tracker Response; not bencoded metainfo";
    // The body is valid and has a files dictionary, but its one entry, "a", holds the integer 1.
    // The check must treat this as the torrent not being there. The Content-Length of 17 matches
    // the body and must follow any change to it.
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
    const auto outcome = scrape(server.announceUrl(), kOddHash);
    QVERIFY(outcome);
    QCOMPARE(int(outcome->kind), kind);
    QCOMPARE(outcome->message, message);
}

void TestTrackerClient::aTrackerIsOnlineOnlyWhenItsHttpHostAndPortAnswer_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("online");
    QTest::newRow("tracker") << "TRACKER" << true;
    QTest::newRow("tracker without path") << "http://127.0.0.1:PORT" << true;
    QTest::newRow("port without listener") << "http://127.0.0.1:FREE/announce" << false;
    QTest::newRow("udp address") << "udp://127.0.0.1:PORT/announce" << false;
    QTest::newRow("garbage") << "::::" << false;
}

void TestTrackerClient::aTrackerIsOnlineOnlyWhenItsHttpHostAndPortAnswer()
{
    QFETCH(QString, address);
    QFETCH(bool, online);
    address.replace("TRACKER", m_tracker.announceUrl())
        .replace("PORT", QString::number(m_tracker.port()))
        .replace("FREE", QString::number(freeLoopbackPort()));
    TrackerStatusCheck check(address);
    QSignalSpy status(&check, &TrackerStatusCheck::statusText);
    const auto outcome = outcomeOf<TrackerStatusOutcome>(check);
    QVERIFY(outcome);
    QCOMPARE(outcome->online, online);
    const QString expected = text(Text::tracker_status) +
                             (online ? QStringLiteral(" Online") : QStringLiteral(" Offline"));
    QCOMPARE(outcome->message, expected);
    QCOMPARE(status.first()[0].toString(), text(Text::str_check_tracker));
    QCOMPARE(status.last()[0].toString(), expected);
}

// Both checks send through one network manager, so each must react only to its own reply. With the
// results mixed up, the tracked hash would end as NotOnTracker or a check would finish twice. The
// manager is declared first so that it outlives both.
void TestTrackerClient::twoChecksAtOnceFinishWithTheirOwnOutcomes()
{
    QNetworkAccessManager shared;
    SeedsPeersCheck tracked(m_tracker.announceUrl(), kOddHash, kOddHash.toHex(), &shared);
    SeedsPeersCheck untracked(m_tracker.announceUrl(), kUntrackedHash, kUntrackedHash.toHex(),
                              &shared);
    QSignalSpy trackedFinished(&tracked, &SeedsPeersCheck::finished);
    QSignalSpy untrackedFinished(&untracked, &SeedsPeersCheck::finished);
    QTRY_VERIFY(trackedFinished.size() == 1 && untrackedFinished.size() == 1);
    QCOMPARE(int(trackedFinished[0][0].value<SeedsPeersOutcome>().kind), int(Kind::Counts));
    QCOMPARE(int(untrackedFinished[0][0].value<SeedsPeersOutcome>().kind), int(Kind::NotOnTracker));
}

void TestTrackerClient::scrapeOfASilentTrackerTimesOut()
{
    CannedServer silent;
    SeedsPeersCheck check(silent.announceUrl(), kOddHash, kOddHash.toHex());
    // The time-out can still be shortened here because the event loop has not run since the check
    // was made.
    check.setTimeout(kShortTimeout);
    QSignalSpy status(&check, &SeedsPeersCheck::statusText);
    const auto outcome = outcomeOf<SeedsPeersOutcome>(check);
    QVERIFY(outcome);
    // The request did arrive, so what ran out was the wait for an answer. The kind is the same as
    // for a refused connection, and only the message tells the two apart.
    QCOMPARE(silent.requests(), 1);
    QCOMPARE(int(outcome->kind), int(Kind::RequestFailed));
    QCOMPARE(outcome->message, text(Text::str_timeout));
    QCOMPARE(status.last()[0].toString(), QString());
}

// Here the connection itself never completes. The outcome is offline with the time-out in
// parentheses, whereas an aborted check gives the same text without them.
void TestTrackerClient::reachabilityOfAnUnansweringHostTimesOut()
{
    FullListener listener;
    QVERIFY(listener.isFull());
    TrackerStatusCheck check(listener.address());
    check.setTimeout(kShortTimeout);
    const auto outcome = outcomeOf<TrackerStatusOutcome>(check);
    QVERIFY(outcome);
    QCOMPARE(outcome->online, false);
    QCOMPARE(outcome->message,
             text(Text::tracker_status) + " Offline (" + text(Text::str_timeout) + ")");
}

void TestTrackerClient::abortEndsARunningScrape()
{
    CannedServer silent;
    SeedsPeersCheck check(silent.announceUrl(), kOddHash, kOddHash.toHex());
    QSignalSpy finished(&check, &SeedsPeersCheck::finished);
    QSignalSpy status(&check, &SeedsPeersCheck::statusText);
    // Waits until the request has reached the server, so that the abort meets a running scrape and
    // not one that has yet to start.
    QTRY_COMPARE(silent.requests(), 1);
    check.abort();
    // No event loop runs between abort and this line, so finished must be emitted within abort
    // itself. It is counted again once the connection has closed, since the cancelled request must
    // not lead to a second one.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(int(finished[0][0].value<SeedsPeersOutcome>().kind), int(Kind::Aborted));
    QCOMPARE(status.last()[0].toString(), QString());
    QTRY_COMPARE(silent.closedConnections(), 1);
    QCOMPARE(finished.size(), 1);
}

void TestTrackerClient::abortEndsARunningReachabilityCheckOffline()
{
    FullListener listener;
    QVERIFY(listener.isFull());
    TrackerStatusCheck check(listener.address());
    QSignalSpy finished(&check, &TrackerStatusCheck::finished);
    QSignalSpy status(&check, &TrackerStatusCheck::statusText);
    // The progress text shows that the check has begun, and the empty spy shows that it is still
    // waiting. No short time-out is set, so the end can only come from abort.
    QTRY_COMPARE(status.size(), 1);
    QVERIFY(finished.isEmpty());
    check.abort();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].value<TrackerStatusOutcome>().online, false);
    QCOMPARE(finished[0][0].value<TrackerStatusOutcome>().message,
             text(Text::tracker_status) + " Offline");
}

void TestTrackerClient::scrapeWhoseOwnerGoesEndsSilently()
{
    CannedServer silent;
    QNetworkAccessManager shared;
    auto owner = std::make_unique<QObject>();
    // The owner is the check's parent, so destroying it deletes the check. The manager lives on,
    // which means the check must cancel its own request: the manager would otherwise keep the
    // connection open.
    auto *check =
        new SeedsPeersCheck(silent.announceUrl(), kOddHash, kOddHash.toHex(), &shared, owner.get());
    QObject receiver;
    int heard = 0;
    // Both signals raise the same counter, so anything emitted while the check is being destroyed
    // would bring it above 1. The check pointer must not be used after the reset.
    connect(check, &SeedsPeersCheck::finished, &receiver, [&] { ++heard; });
    connect(check, &SeedsPeersCheck::statusText, &receiver, [&] { ++heard; });
    QTRY_COMPARE(silent.requests(), 1);
    QCOMPARE(heard, 1); // the progress text
    owner.reset();
    // The request is gone with the check: the tracker sees the connection closed.
    QTRY_COMPARE(silent.closedConnections(), 1);
    QCOMPARE(heard, 1);
}

void TestTrackerClient::reachabilityCheckWhoseOwnerGoesEndsSilently()
{
    FullListener listener;
    QVERIFY(listener.isFull());
    auto owner = std::make_unique<QObject>();
    // The time-out is kept short so that the test can wait until after it would have fired: twice
    // 300 ms. A timer that outlived the check would show up in that span.
    auto *check = new TrackerStatusCheck(listener.address(), owner.get());
    check->setTimeout(kShortTimeout);
    QObject receiver;
    int heard = 0;
    connect(check, &TrackerStatusCheck::finished, &receiver, [&] { ++heard; });
    connect(check, &TrackerStatusCheck::statusText, &receiver, [&] { ++heard; });
    QTRY_COMPARE(heard, 1); // the progress text
    owner.reset();
    // Past the time-out, which must have gone with the check.
    QTest::qWait(int(kShortTimeout.count()) * 2);
    QCOMPARE(heard, 1);
}

// A core application without a GUI is enough here too, because network and timers need only its
// event loop.
QTEST_GUILESS_MAIN(TestTrackerClient)
#include "tst_trackerclient.moc"
