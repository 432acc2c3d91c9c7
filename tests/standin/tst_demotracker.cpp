// The demo's tracker feeder (scripts/demo-tracker-feeder), run for real against opentracker on
// loopback: a catalogue's swarms announced in proportion to the counts its sites show and at most
// 30 peers a torrent, announced again once the tracker has forgotten them, a torrent made in the
// demo folder taken on with one seed; and the stand-in's list of the catalogue's swarms.
#include "bytestream.h"
#include "catalogue.h"
#include "metainfobuilder.h"
#include "seedspeerscheck.h"
#include "serverprocesses.h"
#include "sites/sitekit.h"
#include "torrentfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace zembrax;
using namespace zembrax::testing;
using torrent::SeedsPeersCheck;
using torrent::SeedsPeersOutcome;

namespace {

const QString kFeeder = QStringLiteral(ZEMBRAX_SOURCE_DIR "/scripts/demo-tracker-feeder");
const QString kCli = QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-cli");
const QString kStandin = QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-standin");
// Rounds as often as the feeder looks at the demo folder: the tests see several of them.
const QString kInterval = QStringLiteral("2");
// A whole round of the real catalogue is some ninety thousand announces.
constexpr int kWaitMilliseconds = 120000;
constexpr int kMostPeers = 30;

// A small catalogue: the counts its sites show ("-": none) and what the tracker must count.
struct Swarm
{
    const char *name;
    const char *seeders;
    const char *leechers;
    int seeds;
    int peers;
};
constexpr Swarm kSwarms[] = {
    {"nothing shown", "-", "-", 0, 0},
    {"none of either", "0", "0", 0, 0},
    {"no seeds", "0", "5", 0, 5},
    {"a few", "3", "2", 3, 2},
    {"one of each", "1", "1", 1, 1},
    {"thirty in all", "20", "10", 20, 10},
    {"thirty-one in all", "29", "2", 28, 2},
    {"seeds unknown", "-", "4", 0, 4},
    {"scaled down", "4000", "800", 25, 5},
    {"one seed among many peers", "1", "1000", 1, 29},
    {"one peer among many seeds", "4999", "1", 29, 1},
    {"thirty-one seeds", "31", "0", 30, 0},
    {"peers unknown", "100", "-", 30, 0},
    {"many peers", "0", "799", 0, 30},
};

QByteArray hashOf(const char *name)
{
    return QCryptographicHash::hash(name, QCryptographicHash::Sha1);
}

// What the details window's "Liczba seedów" finds out.
std::optional<SeedsPeersOutcome> scrape(const QString &announce, const QByteArray &hash)
{
    SeedsPeersCheck check(announce, hash, QString::fromLatin1(hash.toHex()));
    QSignalSpy finished(&check, &SeedsPeersCheck::finished);
    if (!finished.wait(10000))
        return std::nullopt;
    return finished[0][0].value<SeedsPeersOutcome>();
}

QString shown(const std::optional<SeedsPeersOutcome> &outcome)
{
    if (!outcome)
        return QStringLiteral("no answer");
    if (outcome->kind != SeedsPeersOutcome::Kind::Counts)
        return outcome->message;
    return QStringLiteral("%1 seeds, %2 peers").arg(outcome->seeds, outcome->peers);
}

// Asks until the tracker counts the torrent so (the feeder works through its swarms one by one);
// returns what it last said, which is the wanted text only when it came in time.
QString countsOnceKnown(const QString &announce, const QByteArray &hash, const QString &wanted)
{
    QString last;
    const auto known = [&] {
        last = shown(scrape(announce, hash));
        return last == wanted;
    };
    return QTest::qWaitFor(known, kWaitMilliseconds) ? wanted : last;
}

// A site's count as the stand-in lists it.
std::string countShown(const std::optional<int> &count)
{
    return count ? std::to_string(*count) : std::string("-");
}

QString countsText(int seeds, int peers)
{
    return QStringLiteral("%1 seeds, %2 peers").arg(seeds).arg(peers);
}

// The feeder as scripts/run starts it, stopped when the object goes.
class FeederProcess final
{
public:
    FeederProcess() = default;
    ~FeederProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    FeederProcess(const FeederProcess &) = delete;
    FeederProcess &operator=(const FeederProcess &) = delete;

    bool start(const QStringList &arguments)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(kFeeder, arguments);
        return m_process.waitForStarted(10000);
    }
    [[nodiscard]] bool isRunning() const { return m_process.state() == QProcess::Running; }
    // What it said, for a failure message.
    [[nodiscard]] QString output() { return QString::fromLocal8Bit(m_process.readAll()); }

private:
    QProcess m_process;
};

QByteArray fetchThroughStandin(quint16 proxyPort, const QByteArray &url)
{
    QNetworkAccessManager manager;
    manager.setProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxyPort));
    QNetworkRequest request(QUrl::fromEncoded(url));
    request.setTransferTimeout(10000);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body =
        reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    delete reply;
    return body;
}

} // namespace

class TestDemoTracker : public QObject
{
    Q_OBJECT

    TrackerProcess m_tracker;
    FeederProcess m_feeder;
    QTemporaryDir m_dir;

    [[nodiscard]] QString demoFolder() const { return m_dir.filePath(QStringLiteral("demo")); }

private slots:
    void initTestCase()
    {
        QList<QByteArray> hashes;
        QByteArray swarms;
        for (const Swarm &swarm : kSwarms) {
            hashes.append(hashOf(swarm.name));
            swarms +=
                hashOf(swarm.name).toHex() + ' ' + swarm.seeders + ' ' + swarm.leechers + '\n';
        }
        QVERIFY2(m_tracker.start(hashes, false), qPrintable(m_tracker.error()));
        QFile list(m_dir.filePath(QStringLiteral("swarms")));
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write(swarms) == swarms.size());
        list.close();
        QVERIFY(QDir().mkpath(demoFolder()));
        QVERIFY(m_feeder.start({"--announce", m_tracker.announceUrl(), "--swarms", list.fileName(),
                                "--interval", kInterval, "--watch", demoFolder(),
                                m_tracker.folder() + QStringLiteral("/whitelist"),
                                QString::number(m_tracker.processId()), kCli}));
        // The swarms are announced in the order of the list: once the last is counted, all are.
        const Swarm &last = std::end(kSwarms)[-1];
        QCOMPARE(countsOnceKnown(m_tracker.announceUrl(), hashOf(last.name),
                                 countsText(last.seeds, last.peers)),
                 countsText(last.seeds, last.peers));
    }

    void swarmsFollowTheCountsTheSitesShow_data()
    {
        QTest::addColumn<QByteArray>("hash");
        QTest::addColumn<QString>("counts");
        for (const Swarm &swarm : kSwarms)
            QTest::newRow(swarm.name) << hashOf(swarm.name) << countsText(swarm.seeds, swarm.peers);
    }

    void swarmsFollowTheCountsTheSitesShow()
    {
        QFETCH(QByteArray, hash);
        QFETCH(QString, counts);
        QCOMPARE(shown(scrape(m_tracker.announceUrl(), hash)), counts);
    }

    void torrentMadeInTheDemoFolderGetsASeedThatStays()
    {
        // Any torrent the tracker has not been told of: one of the catalogue.
        const standin::Catalogue catalogue;
        const standin::CatalogueEntry &entry = catalogue.entries().front();
        const std::string metainfo =
            standin::metainfoFor(entry, m_tracker.announceUrl().toStdString());
        QVERIFY(QDir().mkpath(demoFolder() + QStringLiteral("/share")));
        QFile made(demoFolder() + QStringLiteral("/share/made.torrent"));
        QVERIFY(made.open(QIODevice::WriteOnly));
        QVERIFY(made.write(metainfo.data(), qint64(metainfo.size())) == qint64(metainfo.size()));
        made.close();
        const QByteArray hash = QByteArray::fromHex(standin::infoHashOf(entry).c_str());
        QVERIFY2(countsOnceKnown(m_tracker.announceUrl(), hash, countsText(1, 0)) ==
                     countsText(1, 0),
                 qPrintable(m_feeder.output()));
        // Announced again with the rounds, it outlives the tracker's time-out.
        QVERIFY2(m_tracker.restart(), qPrintable(m_tracker.error()));
        QVERIFY2(countsOnceKnown(m_tracker.announceUrl(), hash, countsText(1, 0)) ==
                     countsText(1, 0),
                 qPrintable(m_feeder.output()));
    }

    void swarmsForgottenByTheTrackerComeBackWithTheNextRound()
    {
        QVERIFY2(m_tracker.restart(), qPrintable(m_tracker.error()));
        for (const Swarm &swarm : kSwarms) {
            const QString counts = countsText(swarm.seeds, swarm.peers);
            QVERIFY2(countsOnceKnown(m_tracker.announceUrl(), hashOf(swarm.name), counts) == counts,
                     swarm.name);
        }
        QVERIFY2(m_feeder.isRunning(), qPrintable(m_feeder.output()));
    }

    void standinListsEveryCatalogueSwarmWithTheCountsItsSitesShow()
    {
        const QString path = m_dir.filePath(QStringLiteral("catalogue-swarms"));
        QCOMPARE(QProcess::execute(kStandin, {"--swarms", path}), 0);
        QFile list(path);
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = list.readAll().split('\n');
        const standin::Catalogue catalogue;
        QCOMPARE(lines.size(), qsizetype(catalogue.entries().size()) + 1);
        QCOMPARE(lines.back(), QByteArray());
        for (const standin::CatalogueEntry &entry : catalogue.entries()) {
            const std::string expected = standin::infoHashOf(entry) + ' ' +
                                         countShown(entry.seeders) + ' ' +
                                         countShown(entry.leechers);
            QCOMPARE(lines[entry.id - 1].toStdString(), expected);
        }
    }

    // The demo's whole path: the stand-in serves a catalogue .torrent that announces to the
    // tracker, and the tracker counts its swarm, whatever the sites show of it.
    void catalogueTorrentsShowLiveCounts()
    {
        TrackerProcess tracker;
        QVERIFY2(tracker.start(), qPrintable(tracker.error()));
        StandinProcess standin;
        QVERIFY2(standin.start(tracker.announceUrl()), qPrintable(standin.error()));
        const QString swarms = m_dir.filePath(QStringLiteral("demo-swarms"));
        QCOMPARE(QProcess::execute(kStandin, {"--swarms", swarms}), 0);
        FeederProcess feeder;
        QVERIFY(feeder.start({"--announce", tracker.announceUrl(), "--swarms", swarms}));

        const standin::Catalogue catalogue;
        const auto expectedTotal = [](const standin::CatalogueEntry &entry) {
            return std::min(entry.seeders.value_or(0) + entry.leechers.value_or(0), kMostPeers);
        };
        // The swarms are announced in the order of the catalogue: once the last one is counted
        // whole, all are.
        const standin::CatalogueEntry &last = catalogue.entries().back();
        const auto lastDone = [&] {
            const QByteArray hash = QByteArray::fromHex(standin::infoHashOf(last).c_str());
            const auto outcome = scrape(tracker.announceUrl(), hash);
            return outcome && outcome->kind == SeedsPeersOutcome::Kind::Counts &&
                   outcome->seeds.toInt() + outcome->peers.toInt() == expectedTotal(last);
        };
        QVERIFY2(QTest::qWaitFor(lastDone, kWaitMilliseconds), qPrintable(feeder.output()));

        // The first, none of either, nothing shown, the last.
        for (const int id : {1, 35, 221, standin::Catalogue::kEntryCount}) {
            const standin::CatalogueEntry &entry = *catalogue.find(id);
            const QByteArray file = fetchThroughStandin(
                standin.port(), "http://engine03.zembrax.test/" +
                                    QByteArray::fromStdString(standin::torrentPath(entry)));
            torrent::MemoryStream stream(
                std::string_view(file.constData(), std::size_t(file.size())));
            torrent::TTorrentFile metainfo;
            QVERIFY2(metainfo.Load(stream), qPrintable(QString::number(id)));
            const auto outcome = scrape(QString::fromStdString(metainfo.Announce),
                                        QByteArray::fromStdString(metainfo.InfoHash));
            const QString context =
                QStringLiteral("entry %1 shows %2 and %3, the tracker: %4")
                    .arg(id)
                    .arg(QString::fromStdString(countShown(entry.seeders)),
                         QString::fromStdString(countShown(entry.leechers)), shown(outcome));
            QVERIFY2(outcome && outcome->kind == SeedsPeersOutcome::Kind::Counts,
                     qPrintable(context));
            const int seeds = outcome->seeds.toInt();
            const int peers = outcome->peers.toInt();
            QVERIFY2(seeds + peers == expectedTotal(entry), qPrintable(context));
            QVERIFY2((seeds > 0) == (entry.seeders.value_or(0) > 0) &&
                         (peers > 0) == (entry.leechers.value_or(0) > 0),
                     qPrintable(context));
        }
    }
};

QTEST_GUILESS_MAIN(TestDemoTracker)
#include "tst_demotracker.moc"
