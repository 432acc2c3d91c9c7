// Every save of the program on a disk that fills up: the file size limit (RLIMIT_FSIZE, with
// SIGXFSZ ignored, so a write past it fails with EFBIG as on a full disk) lets no new file grow
// past a few bytes. Each save must report the failure, leave the previous file whole and leave no
// partial file behind.
#include "atomicfile.h"
#include "declinelist.h"
#include "enginefolder.h"
#include "enginelist.h"
#include "filedownload.h"
#include "historyfile.h"
#include "loopbacksite.h"
#include "programconfig.h"
#include "programfolder.h"
#include "resultlistfile.h"
#include "sizelimit.h"
#include "torrentcopy.h"
#include "torrentcreation.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <functional>

using namespace zembrax;
using zembrax::testing::SizeLimit;
using namespace std::chrono_literals;
using zembrax::testing::EngineFolder;
using zembrax::testing::LoopbackSite;

namespace {

// Small enough that every file below outgrows it; the previous files are written before.
constexpr rlim_t kSizeLimit = 48;
// Ten bytes, well below the limit, and unlike anything the saves write, so an untouched file can
// be told from a replaced one.
const QByteArray kPrevious = "previous\r\n";

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives "(missing)" instead of empty bytes, so a failed comparison
// shows whether the file was gone or just empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

using Save = std::function<bool(const ProgramFolder &folder)>;

} // namespace

// Lets QTest store the function in a column of test data. The macro has to stand outside the
// namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(Save)

class TestSmallDisk final : public QObject
{
    Q_OBJECT

    LoopbackSite m_site;

private slots:
    void initTestCase()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        m_site.serveAsProxy();
        m_site.setPage("files.test", {std::string(4096, 'x'), "application/x-bittorrent"});
    }

    void saveFailsCleanly_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<Save>("save");
        QTest::newRow("config.ini and rssfeeds.txt")
            << QStringList{"config.ini", "rssfeeds.txt"} << Save([](const ProgramFolder &folder) {
                   ProgramConfig config;
                   config.rssFeeds = {QStringLiteral("http://rss.zembrax.test/nowosci.xml"),
                                      QStringLiteral("http://rss.zembrax.test/polskie.xml")};
                   return SaveConfig(folder, config);
               });
        QTest::newRow("engines.fnd")
            << QStringList{"engines.fnd"} << Save([](const ProgramFolder &folder) {
                   EngineList engines;
                   engines.fill(folder.enginesFolder());
                   engines.setAllEnabled(true);
                   return engines.writeEnabledFile(folder.enabledEnginesFile());
               });
        QTest::newRow("history.zb")
            << QStringList{"history.zb"} << Save([](const ProgramFolder &folder) {
                   return AddSearchHistory(folder, QStringLiteral("ubuntu 10.04 desktop i386"));
               });
        QTest::newRow("saved result list")
            << QStringList{"lista.zbr"} << Save([](const ProgramFolder &folder) {
                   ResultRecord row;
                   row.fields[ResultRecord::Name] = QStringLiteral("Linux Mint 9 DVD");
                   row.fields[ResultRecord::Size] = QStringLiteral("1.4 GB");
                   return SaveResultList({row}, folder.file(QStringLiteral("lista.zbr")));
               });
        QTest::newRow("update.not")
            << QStringList{"update.not"} << Save([](const ProgramFolder &folder) {
                   return DeclineList::append(
                       folder.declinedUpdatesFile(),
                       {{QStringLiteral("engine07.so"),
                         QStringLiteral("0123456789abcdef0123456789abcdef")}});
               });
        QTest::newRow("new .torrent")
            << QStringList{"film.torrent"} << Save([](const ProgramFolder &folder) {
                   torrent::CreationSettings settings;
                   settings.tracker = "http://tracker.zembrax.test/announce";
                   torrent::TorrentCreation creation(settings);
                   const auto result = creation.MakeSingleFileTorrent(
                       folder.file(QStringLiteral("film.mp4")).toStdString(),
                       folder.file(QStringLiteral("film.torrent")).toStdString());
                   return result.status == torrent::CreationStatus::Written;
               });
        QTest::newRow("downloaded .torrent")
            << QStringList{"~temp.torrent"} << Save([](const ProgramFolder &folder) {
                   QNetworkAccessManager network;
                   FileDownload download(network);
                   QSignalSpy finished(&download, &FileDownload::finished);
                   download.start(QUrl(QStringLiteral("http://files.test/a.torrent")),
                                  folder.tempTorrentFile(), 10s);
                   return finished.wait() &&
                          finished.first().first().value<FileDownload::Result>() ==
                              FileDownload::Result::Done;
               });
    }

    void saveFailsCleanly()
    {
        QFETCH(QStringList, files);
        QFETCH(Save, save);
        EngineFolder dir;
        // The engines give the save of engines.fnd something to list; the other saves do not use
        // them.
        for (const char *engine : {"alpha", "beta", "slow", "empty", "refused", "busy"})
            QVERIFY(dir.addTestEngine(QString::fromLatin1(engine)));
        const ProgramFolder folder(dir.path());
        for (const QString &name : files)
            QVERIFY(writeFile(folder.file(name), kPrevious));
        // The source of the new torrent. It is written while no limit is in force, like the
        // previous files above.
        QVERIFY(writeFile(folder.file(QStringLiteral("film.mp4")), QByteArray(40, 'f')));

        {
            // The limit covers the whole process, so the block holds nothing but the save. Leaving
            // it restores the old limit, which the second save below depends on.
            const SizeLimit limit(kSizeLimit);
            QVERIFY(!save(folder));
        }
        for (const QString &name : files)
            QCOMPARE(readFile(folder.file(name)), kPrevious);
        // Hidden files are listed too, so a partial file whose name begins with a dot would also
        // be found.
        const QStringList partial =
            QDir(folder.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
        QCOMPARE(partial, QStringList());

        // With room again the same save succeeds: the failure was the limit's.
        QVERIFY(save(folder));
        for (const QString &name : files)
            QVERIFY(readFile(folder.file(name)) != kPrevious);
    }

    // "Zapisz plik" of the details window makes a new file or none.
    void torrentCopyFailsCleanly()
    {
        EngineFolder dir;
        const QString path = dir.path() + QStringLiteral("/kopia.torrent");
        {
            // The copy has 100 bytes and so cannot fit into 48. No file existed before, so after
            // the failure the folder must contain no file at all.
            const SizeLimit limit(kSizeLimit);
            QCOMPARE(torrent::saveTorrentCopy(QByteArray(100, 'd'), path),
                     torrent::CopyResult::Failed);
        }
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QCOMPARE(torrent::saveTorrentCopy(QByteArray(100, 'd'), path), torrent::CopyResult::Saved);
        // An existing file is refused, not replaced, even though the ten bytes would easily fit.
        // The last check shows that the first copy kept its contents.
        QCOMPARE(torrent::saveTorrentCopy(QByteArray(10, 'e'), path), torrent::CopyResult::Exists);
        QCOMPARE(readFile(path), QByteArray(100, 'd'));
    }
};

// A QCoreApplication is enough, since the download needs an event loop but no display.
QTEST_GUILESS_MAIN(TestSmallDisk)
#include "tst_smalldisk.moc"
