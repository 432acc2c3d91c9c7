// The updater's downloads and folders on real files, with the files served by a loopback site:
// one updater at a time (the running one's lock, the check's start, a second updater's end),
// no work through a link or in place of a folder, a slow link that keeps sending, a server that
// sends more than listed, and the SHA-256 the list gives.
#include "loopbacksite.h"
#include "processlock.h"
#include "testfiles.h"
#include "updatedownloads.h"
#include "updaterlock.h"
#include "updatersession.h"
#include "updatesignature.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace std::chrono_literals;
using namespace zembrax;
using namespace zembrax::testing;

namespace {

const QString kBin = QStringLiteral(ZEMBRAX_BIN_DIR);
// Not a text type, so the site sends it uncompressed and every byte counts.
const std::string kBinary = "application/octet-stream";
const QByteArray kContent = "the listed version of the file\n";
// Far below the trickle's whole time, and far above its pauses.
constexpr auto kTimeout = 300ms;
constexpr auto kTricklePause = 20ms;

QString hexDigest(const QByteArray &bytes, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

// The list's section for a file named name whose listed version is content.
UpdateSection listed(const QString &name, const QByteArray &content = kContent)
{
    UpdateSection section;
    section.name = name;
    section.md5 = hexDigest(content, QCryptographicHash::Md5);
    section.url = QStringLiteral("http://maker.test/files/") + name;
    section.size = QString::number(content.size());
    section.sha256 = hexDigest(content, QCryptographicHash::Sha256);
    return section;
}

QStringList entries(const QString &path)
{
    return QDir(path).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString stagingFolder(const ProgramFolder &folder)
{
    return folder.file(QStringLiteral("update.download"));
}

} // namespace

class TestUpdateDownloads final : public QObject
{
    Q_OBJECT

    // Runs the downloads of files to their end; "finished", "failed" or "no end".
    QString runDownloads(const ProgramFolder &folder, const QList<UpdateSection> &files,
                         QList<qint64> *received = nullptr)
    {
        UpdateDownloads downloads(*m_network, folder);
        QSignalSpy finished(&downloads, &UpdateDownloads::finished);
        QSignalSpy failed(&downloads, &UpdateDownloads::failed);
        QSignalSpy progress(&downloads, &UpdateDownloads::progress);
        downloads.start(files, kTimeout);
        if (!QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 20000))
            return QStringLiteral("no end");
        for (const QList<QVariant> &report : std::as_const(progress)) {
            if (received)
                received->append(report.first().toLongLong());
        }
        return finished.isEmpty() ? QStringLiteral("failed") : QStringLiteral("finished");
    }

private slots:
    void initTestCase()
    {
        m_site.serveAsProxy();
        m_network = std::make_unique<QNetworkAccessManager>();
        m_site.setPage("maker.test/files/ok.txt", {kContent.toStdString(), kBinary});
        m_site.setPage("maker.test/files/other.txt", {kContent.toStdString(), kBinary});
        SitePage slow(kContent.toStdString(), kBinary);
        slow.trickle = kTricklePause;
        m_site.setPage("maker.test/files/slow.txt", slow);
        SitePage stalled(kContent.toStdString(), kBinary);
        stalled.trickle = 2s;
        m_site.setPage("maker.test/files/stalled.txt", stalled);
        // Far longer than listed, and never silent for long.
        SitePage endless(std::string(2000, 'e'), kBinary);
        endless.trickle = kTricklePause;
        m_site.setPage("maker.test/files/endless.txt", endless);
    }

    void cleanupTestCase() { m_network.reset(); }

    // A file that takes many times the time-out to arrive, yet never falls silent for that
    // long, arrives; one that falls silent fails.
    void aSlowFileArrivesWhileItKeepsComing()
    {
        QVERIFY(kTricklePause * kContent.size() > 2 * kTimeout);
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        QCOMPARE(runDownloads(folder, {listed(QStringLiteral("slow.txt"))}),
                 QStringLiteral("finished"));
        QCOMPARE(readFile(folder.updateFolder() + QStringLiteral("/slow.txt")), kContent);

        QCOMPARE(runDownloads(folder, {listed(QStringLiteral("stalled.txt"))}),
                 QStringLiteral("failed"));
        QVERIFY(!QFile::exists(folder.updateFolder() + QStringLiteral("/stalled.txt")));
    }

    // The list's size is the limit: the byte after it ends the download, however steadily the
    // rest would come.
    void moreThanTheListedSizeEndsTheDownload()
    {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        UpdateSection endless = listed(QStringLiteral("endless.txt"));
        QList<qint64> received;
        QCOMPARE(runDownloads(folder, {endless}, &received), QStringLiteral("failed"));
        QVERIFY(!received.isEmpty());
        QCOMPARE(received.last(), endless.sizeBytes());
        QVERIFY(entries(folder.updateFolder()).isEmpty());
        QVERIFY(!QFileInfo::exists(stagingFolder(folder)));
    }

    // Where the list gives a SHA-256, a file of the listed size and MD5 digest must have it too.
    void theListedSha256IsChecked_data()
    {
        QTest::addColumn<QString>("sha256");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the file's") << hexDigest(kContent, QCryptographicHash::Sha256) << true;
        QTest::newRow("none listed") << QString() << true;
        QTest::newRow("another file's")
            << hexDigest(kContent + 'x', QCryptographicHash::Sha256) << false;
    }

    void theListedSha256IsChecked()
    {
        QFETCH(QString, sha256);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        UpdateSection file = listed(QStringLiteral("ok.txt"));
        file.sha256 = sha256;
        QCOMPARE(runDownloads(folder, {listed(QStringLiteral("other.txt")), file}),
                 accepted ? QStringLiteral("finished") : QStringLiteral("failed"));
        const QStringList downloaded =
            accepted ? QStringList{"ok.txt", "other.txt"} : QStringList{"other.txt"};
        QCOMPARE(entries(folder.updateFolder()), downloaded);
    }

    // update/ and update.download/ being a link, or no folder: nothing is downloaded, nothing is
    // written or removed where the link points, and the entry stays as it was. A link inside the
    // staging folder is removed, not followed.
    void linksAndNonFoldersAreRefused_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("refused");
        QTest::newRow("staging folder is a link") << "update.download"
                                                  << "link" << true;
        QTest::newRow("staging folder is a file") << "update.download"
                                                  << "file" << true;
        QTest::newRow("update folder is a link") << "update"
                                                 << "link" << true;
        QTest::newRow("update folder is a file") << "update"
                                                 << "file" << true;
        QTest::newRow("a link in the staging folder") << "update.download/x"
                                                      << "link" << false;
    }

    void linksAndNonFoldersAreRefused()
    {
        QFETCH(QString, entry);
        QFETCH(QString, kind);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        QTemporaryDir outside;
        const ProgramFolder folder(dir.path());
        const QString path = folder.file(entry);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(writeFile(outside.filePath(QStringLiteral("kept.txt")), "kept"));
        if (kind == u"link")
            QVERIFY(QFile::link(outside.path(), path));
        else
            QVERIFY(writeFile(path, "a file where a folder goes"));

        QCOMPARE(runDownloads(folder, {listed(QStringLiteral("ok.txt"))}),
                 refused ? QStringLiteral("failed") : QStringLiteral("finished"));
        QCOMPARE(entries(outside.path()), QStringList{"kept.txt"});
        QCOMPARE(readFile(outside.filePath(QStringLiteral("kept.txt"))), "kept");
        if (refused) {
            QCOMPARE(QFileInfo(path).isSymLink(), kind == u"link");
            QVERIFY(QFileInfo(path).isSymLink() || QFileInfo(path).isFile());
            if (entry == u"update.download")
                QVERIFY(!QFileInfo::exists(folder.updateFolder() + QStringLiteral("/ok.txt")));
        } else {
            QCOMPARE(readFile(folder.updateFolder() + QStringLiteral("/ok.txt")), kContent);
            QVERIFY(!QFileInfo::exists(stagingFolder(folder)));
        }

        // The updater does not even fetch its list into a program folder like that.
        UpdaterSession session(*m_network, folder, builtInUpdateKey());
        QCOMPARE(session.start(), !(refused && entry == u"update"));
        session.cancel();
        QCOMPARE(entries(outside.path()), QStringList{"kept.txt"});
    }

    // A program folder that is itself reached through a link is the folder it points to.
    void aProgramFolderReachedThroughALinkWorks()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("real"));
        const QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QFile::link(real, link));
        const ProgramFolder folder(link);
        UpdaterSession session(*m_network, folder, builtInUpdateKey());
        QVERIFY(session.start());
        session.cancel();
        QCOMPARE(runDownloads(folder, {listed(QStringLiteral("ok.txt"))}),
                 QStringLiteral("finished"));
        QCOMPARE(readFile(real + QStringLiteral("/update/ok.txt")), kContent);
        QVERIFY(!QFileInfo::exists(real + QStringLiteral("/update.download")));
    }

    // Only downloads this run started touch the staging folder: an updater that downloaded
    // nothing leaves another's files there alone, however it ends.
    void anUpdaterThatDownloadedNothingLeavesTheStagingFolder()
    {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        const QString another = stagingFolder(folder) + QStringLiteral("/engine07.so");
        QVERIFY(writeFile(another, "another updater's download"));
        {
            UpdateDownloads downloads(*m_network, folder);
            downloads.cancel();
        }
        {
            UpdaterSession session(*m_network, folder, builtInUpdateKey());
            session.cancel();
        }
        QCOMPARE(readFile(another), "another updater's download");
    }

    // The updater's lock tells whether one runs: the check starts none then, and a second one
    // cannot claim it.
    void oneUpdaterRunsAtATime()
    {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        QVERIFY(writeRecordingProgram(folder.program(kUpdaterProgramName)));
        const QString ran = folder.program(kUpdaterProgramName) + QStringLiteral(".ran");
        QVERIFY(!isUpdaterRunning(folder));

        ProcessLock first;
        QVERIFY(claimUpdaterLock(first, folder));
        QVERIFY(isUpdaterRunning(folder));
        ProcessLock second;
        QVERIFY(!claimUpdaterLock(second, folder));
        QVERIFY(!startUpdaterUnlessRunning(folder));
        QTest::qWait(300);
        QVERIFY(!QFile::exists(ran));

        first.unlock();
        QVERIFY(!isUpdaterRunning(folder));
        QVERIFY(startUpdaterUnlessRunning(folder));
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo(ran).size() > 0; }, 5000));
    }

    // A lock that cannot be made is no other updater: the updater goes on and finds out itself
    // what it can write.
    void anUnwritableFolderDoesNotStopTheUpdater()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into a read-only folder; the run as an ordinary user checks this");
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        ProcessLock lock;
        QVERIFY(claimUpdaterLock(lock, folder));
        QVERIFY(!QFile::exists(folder.lockFile(kUpdaterProgramName)));
        QVERIFY(!isUpdaterRunning(folder));
        QVERIFY(QFile::setPermissions(dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // A second updater of the folder ends at once, and the first one's downloads stay.
    void aSecondUpdaterEndsAtOnce()
    {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        const QString download = stagingFolder(folder) + QStringLiteral("/english.lng");
        QVERIFY(writeFile(download, "the first updater's download"));
        ProcessLock first;
        QVERIFY(claimUpdaterLock(first, folder));

        QProcess updater;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("http_proxy"), QStringLiteral("http://127.0.0.1:1"));
        updater.setProcessEnvironment(env);
        updater.start(kBin + QStringLiteral("/aktualizator"), {"--dir", folder.path()});
        QVERIFY(updater.waitForFinished(10000));
        QCOMPARE(updater.exitStatus(), QProcess::NormalExit);
        QCOMPARE(updater.exitCode(), 0);
        QCOMPARE(readFile(download), "the first updater's download");
        QVERIFY(!QFileInfo::exists(folder.updateFolder()));
        QVERIFY(!QFileInfo::exists(folder.updateListFile()));
    }

private:
    LoopbackSite m_site;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

QTEST_GUILESS_MAIN(TestUpdateDownloads)
#include "tst_updatedownloads.moc"
