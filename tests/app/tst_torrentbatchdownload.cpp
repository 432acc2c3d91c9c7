// Several results' .torrent files downloaded into one folder against a loopback site: names that
// collide (letter case ignored) with the folder's files, with each other and with a file another
// program saves meanwhile; rows that fail and why; an address read from the details page first;
// the link history; at most four rows at a time as the server sees it; a stop in the middle, and
// a folder that cannot be written. Whatever the end, the folder holds the saved files and nothing
// else.
#include "downloadrows.h"
#include "enginefolder.h"
#include "enginelist.h"
#include "loopbacksite.h"
#include "programfolder.h"
#include "testfiles.h"
#include "torrentbatchdownload.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

using namespace zembrax;
using namespace zembrax::testing;
using LinkHistory = TorrentBatchDownload::LinkHistory;

class TestTorrentBatchDownload : public QObject
{
    Q_OBJECT

    std::unique_ptr<LoopbackSite> m_site;
    std::unique_ptr<EngineFolder> m_program;
    std::unique_ptr<EngineList> m_engines;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<QTemporaryDir> m_target;

    std::unique_ptr<TorrentBatchDownload> makeBatch()
    {
        auto batch = std::make_unique<TorrentBatchDownload>(ProgramFolder(m_program->path()),
                                                            *m_engines, *m_network);
        batch->setRequestTimeout(std::chrono::seconds(10));
        return batch;
    }

    // Runs a batch to its end and gives its summary.
    TorrentBatchSummary runBatch(const QList<ResultRecord> &rows,
                                 LinkHistory history = LinkHistory::Count)
    {
        const auto batch = makeBatch();
        QSignalSpy finished(batch.get(), &TorrentBatchDownload::finished);
        batch->start(rows, m_target->path(), history);
        if (!finished.wait(20000))
            return {};
        return finished.first().first().value<TorrentBatchSummary>();
    }

    QString target(const QString &name) const { return m_target->filePath(name); }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<TorrentBatchFile>();
        qRegisterMetaType<TorrentBatchSummary>();
        m_site = std::make_unique<LoopbackSite>();
        m_site->serveAsProxy();
        for (const std::string name : {"a", "b", "c", "d", "e", "f"}) {
            m_site->setPage("files.test/" + name + ".torrent",
                            {torrentNamed(name).toStdString(), "application/x-bittorrent"});
        }
        m_site->setPage("files.test/slow.torrent",
                        {torrentNamed("slow").toStdString(), "application/x-bittorrent", 200,
                         std::chrono::milliseconds(0), std::chrono::milliseconds(300)});
        m_site->setPage("files.test/late.torrent",
                        {torrentNamed("late").toStdString(), "application/x-bittorrent", 200,
                         std::chrono::milliseconds(1500)});
        m_site->setPage("files.test/wait.torrent",
                        {torrentNamed("wait").toStdString(), "application/x-bittorrent", 200,
                         std::chrono::milliseconds(500)});
        m_site->setPage("details.test/found", {"<a href=http://files.test/e.torrent>pobierz</a>"});
        m_site->setPage("details.test/none", {"<p>nic tu nie ma</p>"});
    }

    void init()
    {
        m_program = std::make_unique<EngineFolder>();
        QVERIFY(m_program->addTestEngine(QStringLiteral("alpha")));
        m_engines = std::make_unique<EngineList>();
        m_engines->fill(m_program->enginesPath());
        m_network = std::make_unique<QNetworkAccessManager>();
        m_target = std::make_unique<QTemporaryDir>();
        m_site->clearRequests();
    }

    void cleanup()
    {
        m_network.reset();
        m_engines.reset();
        m_program.reset();
        m_target.reset();
    }

    void namesTakenInTheFolderOrTheBatchGetTheNextNumber()
    {
        QVERIFY(writeFile(target(QStringLiteral("Ubuntu.torrent")), "old"));
        QVERIFY(writeFile(target(QStringLiteral("DEBIAN.torrent")), "old debian"));
        // A folder of the name is taken too.
        QVERIFY(QDir(m_target->path()).mkdir(QStringLiteral("arch.TORRENT")));
        const QList<ResultRecord> rows = {
            downloadRow(QStringLiteral("Ubuntu"), QStringLiteral("http://files.test/a.torrent")),
            downloadRow(QStringLiteral("UBUNTU"), QStringLiteral("http://files.test/b.torrent")),
            downloadRow(QStringLiteral("ubuntu"), QStringLiteral("http://files.test/c.torrent")),
            downloadRow(QStringLiteral("Debian"), QStringLiteral("http://files.test/d.torrent")),
            downloadRow(QStringLiteral("Arch"), QStringLiteral("http://files.test/e.torrent")),
            downloadRow(QStringLiteral("Gentoo/../x"),
                        QStringLiteral("http://files.test/f.torrent")),
        };
        const TorrentBatchSummary summary = runBatch(rows);
        QCOMPARE(summary.total, 6);
        QCOMPARE(summary.files.size(), 6);
        QCOMPARE(summary.savedCount(), 6);
        QCOMPARE(summary.folder, QDir(m_target->path()).absolutePath());
        QVERIFY(!summary.stopped);

        QStringList ubuntuNames;
        for (const TorrentBatchFile &file : summary.files) {
            QVERIFY2(file.saved(), qPrintable(file.failure));
            const QString name = QFileInfo(file.path).fileName();
            QCOMPARE(QFileInfo(file.path).absolutePath(), summary.folder);
            // Each file holds its own row's .torrent.
            const std::string letter(1, char('a' + file.item));
            QCOMPARE(readFile(file.path), torrentNamed(letter));
            switch (file.item) {
            case 0:
            case 1:
            case 2:
                QVERIFY2(name.startsWith(rows[file.item][ResultRecord::Name] + " ("),
                         qPrintable(name));
                ubuntuNames.append(name.toLower());
                break;
            case 3:
                QCOMPARE(name, QStringLiteral("Debian (2).torrent"));
                break;
            case 4:
                QCOMPARE(name, QStringLiteral("Arch (2).torrent"));
                break;
            case 5:
                QCOMPARE(name, QStringLiteral("Gentoo_.._x.torrent"));
                break;
            }
        }
        ubuntuNames.sort();
        QCOMPARE(ubuntuNames,
                 QStringList({"ubuntu (2).torrent", "ubuntu (3).torrent", "ubuntu (4).torrent"}));
        QCOMPARE(readFile(target(QStringLiteral("Ubuntu.torrent"))), QByteArray("old"));
        QCOMPARE(readFile(target(QStringLiteral("DEBIAN.torrent"))), QByteArray("old debian"));
        QCOMPARE(everyEntryOf(m_target->path()).size(), 3 + 6);
    }

    void aNameSavedElsewhereMeanwhileIsNotReplaced()
    {
        // Another program, or another batch, saves the name after this batch read the folder.
        const auto batch = makeBatch();
        QSignalSpy finished(batch.get(), &TorrentBatchDownload::finished);
        batch->start(
            {downloadRow(QStringLiteral("Late"), QStringLiteral("http://files.test/late.torrent"))},
            m_target->path(), LinkHistory::Leave);
        const auto other = makeBatch();
        QSignalSpy otherFinished(other.get(), &TorrentBatchDownload::finished);
        other->start(
            {downloadRow(QStringLiteral("Late"), QStringLiteral("http://files.test/a.torrent"))},
            m_target->path(), LinkHistory::Leave);
        QVERIFY(otherFinished.wait());
        QVERIFY(writeFile(target(QStringLiteral("Late (2).torrent")), "someone else's"));
        QVERIFY(finished.wait());
        const auto summary = finished.first().first().value<TorrentBatchSummary>();
        QCOMPARE(summary.files.size(), 1);
        QCOMPARE(summary.files[0].path, target(QStringLiteral("Late (3).torrent")));
        QCOMPARE(readFile(target(QStringLiteral("Late.torrent"))), torrentNamed("a"));
        QCOMPARE(readFile(target(QStringLiteral("Late (2).torrent"))),
                 QByteArray("someone else's"));
        QCOMPARE(readFile(target(QStringLiteral("Late (3).torrent"))), torrentNamed("late"));
        QCOMPARE(everyEntryOf(m_target->path()),
                 QStringList({"Late (2).torrent", "Late (3).torrent", "Late.torrent"}));
    }

    void eachFailedRowSaysWhy()
    {
        const QList<ResultRecord> rows = {
            downloadRow(QStringLiteral("Missing"),
                        QStringLiteral("http://files.test/missing.torrent")),
            downloadRow(QStringLiteral("Refused"), QStringLiteral("http://127.0.0.1:1/x.torrent")),
            downloadRow(QStringLiteral("Not the web"), QStringLiteral("file:///etc/passwd")),
            downloadRow(QStringLiteral("No address"), {}),
            downloadRow(QStringLiteral("Good"), QStringLiteral("http://files.test/a.torrent")),
        };
        const TorrentBatchSummary summary = runBatch(rows);
        QCOMPARE(summary.files.size(), 5);
        QCOMPARE(summary.savedCount(), 1);
        QCOMPARE(summary.failedCount(), 4);
        QHash<int, QString> failures;
        for (const TorrentBatchFile &file : summary.files) {
            if (!file.saved())
                failures[file.item] = file.failure;
        }
        QCOMPARE(failures.value(0), QStringLiteral("Nie można ściągnąć pliku"));
        QCOMPARE(failures.value(1), QStringLiteral("Nie można się połączyć z serwerem"));
        QCOMPARE(failures.value(2), QStringLiteral("Nie znaleziono adresu pliku torrent"));
        QCOMPARE(failures.value(3), QStringLiteral("Nie znaleziono adresu pliku torrent"));
        QCOMPARE(everyEntryOf(m_target->path()), QStringList{"Good.torrent"});
    }

    void anAddressOnlyTheDetailsPageGivesIsReadFirst()
    {
        const auto batch = makeBatch();
        QSignalSpy finished(batch.get(), &TorrentBatchDownload::finished);
        QSignalSpy linkFound(batch.get(), &TorrentBatchDownload::linkFound);
        batch->start({downloadRow(QStringLiteral("Found"), {}, QStringLiteral("Alpha"),
                                  QStringLiteral("http://details.test/found")),
                      downloadRow(QStringLiteral("None"), {}, QStringLiteral("Alpha"),
                                  QStringLiteral("http://details.test/none")),
                      downloadRow(QStringLiteral("Unknown engine"), {}, QStringLiteral("Nobody"),
                                  QStringLiteral("http://details.test/found")),
                      downloadRow(QStringLiteral("Page gone"), {}, QStringLiteral("Alpha"),
                                  QStringLiteral("http://127.0.0.1:1/details"))},
                     m_target->path(), LinkHistory::Count);
        QVERIFY(finished.wait());
        const auto summary = finished.first().first().value<TorrentBatchSummary>();
        QCOMPARE(summary.files.size(), 4);
        QHash<int, TorrentBatchFile> byItem;
        for (const TorrentBatchFile &file : summary.files)
            byItem[file.item] = file;
        QCOMPARE(byItem[0].path, target(QStringLiteral("Found.torrent")));
        QCOMPARE(readFile(byItem[0].path), torrentNamed("e"));
        QCOMPARE(byItem[1].failure, QStringLiteral("Nie znaleziono adresu pliku torrent"));
        QCOMPARE(byItem[2].failure, QStringLiteral("Nie znaleziono adresu pliku torrent"));
        QVERIFY2(
            byItem[3].failure.startsWith(QStringLiteral("Nie można pobrać adresu pliku torrent: ")),
            qPrintable(byItem[3].failure));
        QCOMPARE(linkFound.size(), 1);
        QCOMPARE(linkFound.first().at(0).toInt(), 0);
        QCOMPARE(linkFound.first().at(1).toString(), QStringLiteral("http://files.test/e.torrent"));

        // The details page was asked for as for one row, and only for rows of a known engine.
        int detailsRequests = 0;
        for (const auto &request : m_site->requests()) {
            if (request.host == "details.test") {
                ++detailsRequests;
                QCOMPARE(request.userAgent, std::string("Zembrax properties"));
            }
        }
        QCOMPARE(detailsRequests, 2);
        // The address found counts in the link history, as that of a download does.
        QVERIFY(readFile(m_program->path() + QStringLiteral("/historylink.zb"))
                    .startsWith("http://files.test/e.torrent^^||^^"));
    }

    void theLinkHistoryCountsEachDownloadOrNone_data()
    {
        QTest::addColumn<bool>("counted");
        QTest::newRow("counted") << true;
        QTest::newRow("left") << false;
    }

    void theLinkHistoryCountsEachDownloadOrNone()
    {
        QFETCH(bool, counted);
        const TorrentBatchSummary summary = runBatch(
            {downloadRow(QStringLiteral("A"), QStringLiteral("http://files.test/a.torrent")),
             downloadRow(QStringLiteral("B"), QStringLiteral("http://files.test/missing.torrent"))},
            counted ? LinkHistory::Count : LinkHistory::Leave);
        QCOMPARE(summary.files.size(), 2);
        const QByteArray history = readFile(m_program->path() + QStringLiteral("/historylink.zb"));
        QCOMPARE(history.contains("http://files.test/a.torrent^^||^^"), counted);
        // A download that fails still counts, as for one row.
        QCOMPARE(history.contains("http://files.test/missing.torrent^^||^^"), counted);
    }

    void atMostFourRowsAreWorkedOnAtATime()
    {
        QList<ResultRecord> rows;
        for (int i = 0; i < 10; ++i) {
            rows.append(downloadRow(QStringLiteral("Wait"),
                                    QStringLiteral("http://files.test/wait.torrent")));
        }
        const auto batch = makeBatch();
        QSignalSpy finished(batch.get(), &TorrentBatchDownload::finished);
        QSignalSpy progress(batch.get(), &TorrentBatchDownload::progress);
        batch->start(rows, m_target->path(), LinkHistory::Leave);
        QVERIFY(finished.wait(20000));
        QCOMPARE(m_site->mostAtOnce(), 4);
        QCOMPARE(progress.size(), 10);
        for (int i = 0; i < progress.size(); ++i) {
            QCOMPARE(progress[i].at(0).toInt(), i + 1);
            QCOMPARE(progress[i].at(1).toInt(), 10);
        }
        QStringList expected{"Wait.torrent"};
        for (int i = 2; i <= 10; ++i)
            expected.append(QStringLiteral("Wait (%1).torrent").arg(i));
        expected.sort();
        QCOMPARE(everyEntryOf(m_target->path()), expected);
    }

    void aStopKeepsWhatWasSavedAndLeavesNothingPartial()
    {
        const auto batch = makeBatch();
        QSignalSpy finished(batch.get(), &TorrentBatchDownload::finished);
        QSignalSpy ended(batch.get(), &TorrentBatchDownload::fileEnded);
        batch->start(
            {downloadRow(QStringLiteral("Quick"), QStringLiteral("http://files.test/a.torrent")),
             downloadRow(QStringLiteral("Slow 1"),
                         QStringLiteral("http://files.test/slow.torrent")),
             downloadRow(QStringLiteral("Slow 2"),
                         QStringLiteral("http://files.test/slow.torrent")),
             downloadRow(QStringLiteral("Queued 1"), QStringLiteral("http://files.test/b.torrent")),
             downloadRow(QStringLiteral("Queued 2"),
                         QStringLiteral("http://files.test/c.torrent"))},
            m_target->path(), LinkHistory::Leave);
        QVERIFY(ended.wait());
        // The slow rows are half way through: bytes of theirs wait in the batch's own folder.
        QTest::qWait(1500);
        QVERIFY(batch->isRunning());
        QVERIFY(finished.isEmpty());
        batch->stop();
        QCOMPARE(finished.size(), 1);
        QVERIFY(!batch->isRunning());
        const auto summary = finished.first().first().value<TorrentBatchSummary>();
        QVERIFY(summary.stopped);
        QCOMPARE(summary.total, 5);
        QStringList saved;
        for (const TorrentBatchFile &file : summary.files) {
            QVERIFY(file.saved());
            saved.append(QFileInfo(file.path).fileName());
        }
        saved.sort();
        QVERIFY2(saved.contains(QStringLiteral("Quick.torrent")), qPrintable(saved.join(u',')));
        QVERIFY2(!saved.contains(QStringLiteral("Slow 1.torrent")), qPrintable(saved.join(u',')));
        QCOMPARE(everyEntryOf(m_target->path()), saved);
        // Nothing comes after the stop.
        QTest::qWait(300);
        QCOMPARE(ended.size(), saved.size());
        QCOMPARE(finished.size(), 1);
    }

    void aBatchDestroyedWhileRunningLeavesNothingPartial()
    {
        auto batch = makeBatch();
        QSignalSpy finished(batch.get(), &TorrentBatchDownload::finished);
        batch->start(
            {downloadRow(QStringLiteral("Slow"), QStringLiteral("http://files.test/slow.torrent"))},
            m_target->path(), LinkHistory::Leave);
        QTest::qWait(600);
        QCOMPARE(everyEntryOf(m_target->path()).size(), 1); // the batch's own hidden folder
        batch.reset();
        QCOMPARE(finished.size(), 0);
        QCOMPARE(everyEntryOf(m_target->path()), QStringList());
    }

    void aFolderThatCannotBeWrittenFailsEveryRow()
    {
        if (::geteuid() == 0)
            QSKIP(kRootWritesAnyway);
        TorrentBatchSummary summary;
        {
            const ReadOnlyFolder readOnly(m_target->path());
            summary = runBatch(
                {downloadRow(QStringLiteral("A"), QStringLiteral("http://files.test/a.torrent")),
                 downloadRow(QStringLiteral("B"), {}, QStringLiteral("Alpha"),
                             QStringLiteral("http://details.test/found"))});
        }
        QCOMPARE(summary.files.size(), 2);
        for (const TorrentBatchFile &file : summary.files) {
            QCOMPARE(file.failure, QStringLiteral("Nie można zapisać pliku ") +
                                       QDir(m_target->path()).absolutePath());
        }
        QCOMPARE(everyEntryOf(m_target->path()), QStringList());
        QVERIFY(m_site->requests().empty());
    }

    void anEmptyBatchEndsAtOnce()
    {
        const TorrentBatchSummary summary = runBatch({});
        QCOMPARE(summary.total, 0);
        QVERIFY(summary.files.isEmpty());
        QVERIFY(!summary.stopped);
        QCOMPARE(everyEntryOf(m_target->path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestTorrentBatchDownload)
#include "tst_torrentbatchdownload.moc"
