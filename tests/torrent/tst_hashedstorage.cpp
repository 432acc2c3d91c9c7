// Piece hashing: how pieces are cut across files, the hooks, abort, failures and the threads.
#include "hashedstorage.h"
#include "torrenttestsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <functional>
#include <sched.h>
#include <sys/stat.h>
#include <thread>

using namespace zembrax::torrent;
using namespace zembrax::torrent::test;

Q_DECLARE_METATYPE(zembrax::torrent::CreationError)

namespace {

class RecordingStorage final : public THashedStorage
{
public:
    using THashedStorage::THashedStorage;

    std::vector<std::string> events;
    std::vector<std::thread::id> hookThreads;
    int pieceHooks = 0;
    int abortAfterPieces = -1;
    std::atomic<bool> abortFlag{false};
    int abortQuestions = 0;
    std::function<void()> onFileStarted;

protected:
    void FileStarted(const std::string &path, std::int64_t size) override
    {
        events.push_back("file " + path + " " + std::to_string(size));
        hookThreads.push_back(std::this_thread::get_id());
        if (onFileStarted)
            onFileStarted();
    }
    void PieceHashed() override
    {
        ++pieceHooks;
        hookThreads.push_back(std::this_thread::get_id());
        if (abortAfterPieces >= 0 && pieceHooks >= abortAfterPieces)
            abortFlag = true;
    }
    void StatusChanged(HashingStatus status) override
    {
        events.push_back(status == HashingStatus::Started ? "start" : "done");
    }
    bool IsAborted() override
    {
        ++abortQuestions;
        return abortFlag;
    }
};

// The pieces of `data` cut every `pieceLength` bytes, by Qt's own SHA-1.
QStringList referencePieces(const QByteArray &data, qsizetype pieceLength, bool anyFiles)
{
    QStringList pieces;
    // mid() returns what is left when fewer than pieceLength bytes remain, which gives the short
    // last piece.
    for (qsizetype at = 0; at < data.size(); at += pieceLength)
        pieces << QCryptographicHash::hash(data.mid(at, pieceLength), QCryptographicHash::Sha1)
                      .toHex();
    // Files without a single byte between them still yield one piece, the hash of empty data; an
    // empty file list yields none.
    if (data.isEmpty() && anyFiles)
        pieces << QCryptographicHash::hash({}, QCryptographicHash::Sha1).toHex();
    return pieces;
}

QStringList hexOf(const std::vector<TTorrentPiece> &pieces)
{
    QStringList out;
    for (const TTorrentPiece &piece : pieces) {
        out << QString::fromStdString(piece.HashHex());
    }
    return out;
}

// Writes f0.bin, f1.bin and so on, and appends their contents to `all`, the byte stream that the
// pieces are cut from. The caller passes `all` in empty.
std::vector<TTorrentSubFile> makeFiles(const QString &folder, const QList<qint64> &sizes,
                                       QByteArray &all)
{
    std::vector<TTorrentSubFile> files;
    for (int i = 0; i < sizes.size(); ++i) {
        const QString name = QString("f%1.bin").arg(i);
        // A seed per file makes the contents differ, so files hashed in the wrong order would give
        // other pieces.
        const QByteArray bytes = patternBytes(sizes[i], quint32(i + 1));
        writeBytes(folder + '/' + name, bytes);
        all += bytes;
        files.push_back({name.toStdString(), "", (folder + '/' + name).toStdString(), sizes[i], 0});
    }
    return files;
}

} // namespace

class TestHashedStorage : public QObject
{
    Q_OBJECT

private slots:
    void cutsPiecesAcrossFiles_data();
    void cutsPiecesAcrossFiles();
    void hooksComeInOrderOnTheCallingThread();
    void abortTakesEffectWithinOneRead_data();
    void abortTakesEffectWithinOneRead();
    void abortBeforeTheFirstFileReadsNothing();
    void unreadableFileFailsNamingIt_data();
    void unreadableFileFailsNamingIt();
    void findsFilesUnderTheBasePath();
    void threadsFollowTheProcessorsAllowed();
};

void TestHashedStorage::cutsPiecesAcrossFiles_data()
{
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<qint64>("pieceLength");
    QTest::addColumn<int>("pieceCount");
    QTest::newRow("1 MiB and 1.5 MiB in 512 KiB pieces")
        << QList<qint64>{1 << 20, 3 << 19} << qint64(1 << 19) << 5;
    // 32768 bytes fill two pieces, and the 20000 that follow need two more, the last one short.
    QTest::newRow("file ends on a boundary, another follows")
        << QList<qint64>{32768, 20000} << qint64(16384) << 4;
    QTest::newRow("single file of exactly two pieces")
        << QList<qint64>{32768} << qint64(16384) << 2;
    QTest::newRow("single empty file") << QList<qint64>{0} << qint64(16384) << 1;
    QTest::newRow("no files") << QList<qint64>{} << qint64(16384) << 0;
    // The empty file adds no bytes, so the two full pieces stay the last ones.
    QTest::newRow("empty last file after a boundary: no extra piece")
        << QList<qint64>{32768, 0} << qint64(16384) << 2;
    QTest::newRow("several empty files after a boundary")
        << QList<qint64>{16384, 0, 0} << qint64(16384) << 1;
    // 100 bytes make pieces of 64 and 36.
    QTest::newRow("empty last file after a short piece")
        << QList<qint64>{100, 0} << qint64(64) << 2;
    QTest::newRow("all files empty") << QList<qint64>{0, 0, 0} << qint64(16384) << 1;
    // 150 bytes make pieces of 64, 64 and 22. The second joins the last 36 bytes of the first file
    // with 28 of the last one, across the two empty files.
    QTest::newRow("empty files in the middle") << QList<qint64>{100, 0, 0, 50} << qint64(64) << 3;
    QTest::newRow("small files inside one piece")
        << QList<qint64>{1, 2, 3, 4, 5, 6, 7} << qint64(16384) << 1;
    // 12000004 bytes are 183 full pieces of 65536 and a rest of 6916.
    QTest::newRow("many jobs across files")
        << QList<qint64>{5000000, 3, 7000001} << qint64(65536) << 184;
    // One piece of 2 MiB, then a piece made of the remaining 1 MiB and the single byte of the
    // second file.
    QTest::newRow("pieces larger than a read") << QList<qint64>{3 << 20, 1} << qint64(1 << 21) << 2;
}

void TestHashedStorage::cutsPiecesAcrossFiles()
{
    QFETCH(QList<qint64>, sizes);
    QFETCH(qint64, pieceLength);
    QFETCH(int, pieceCount);
    QTemporaryDir dir;
    QByteArray all;
    const std::vector<TTorrentSubFile> files = makeFiles(dir.path(), sizes, all);
    const QStringList expected = referencePieces(all, pieceLength, !sizes.isEmpty());
    QCOMPARE(expected.size(), pieceCount);
    QCOMPARE(THashedStorage::expectedPieceCount(files, pieceLength), pieceCount);
    for (int threads : {1, 2, 3}) {
        RecordingStorage storage(files, pieceLength, true, dir.path().toStdString());
        storage.setThreadCount(threads);
        storage.HashFiles();
        QVERIFY2(storage.outcome() == THashedStorage::Outcome::Complete,
                 storage.failure().path.c_str());
        QCOMPARE(hexOf(storage.Pieces()), expected);
        QCOMPARE(storage.PieceCount(), pieceCount);
        QCOMPARE(storage.pieceHooks, pieceCount);
    }
}

void TestHashedStorage::hooksComeInOrderOnTheCallingThread()
{
    QTemporaryDir dir;
    QByteArray all;
    // 4 MiB in pieces of 64 KiB give the 64 piece hooks expected below. The empty file in the
    // middle must still be announced, with size 0.
    const std::vector<TTorrentSubFile> files = makeFiles(dir.path(), {3 << 20, 0, 1 << 20}, all);
    for (int threads : {1, 2}) {
        RecordingStorage storage(files, 1 << 16, true, dir.path().toStdString());
        storage.setThreadCount(threads);
        std::thread::id worker;
        // HashFiles runs on a thread of its own, so hooks called on the test's main thread would
        // be noticed as well as hooks called on a hashing thread.
        std::thread thread([&] {
            worker = std::this_thread::get_id();
            storage.HashFiles();
        });
        // Joining first makes it safe to read `worker` and the recorded lists from this thread.
        thread.join();
        const std::vector<std::string> expected{
            "start", "file " + files[0].FullPath + " " + std::to_string(3 << 20),
            "file " + files[1].FullPath + " 0",
            "file " + files[2].FullPath + " " + std::to_string(1 << 20), "done"};
        QCOMPARE(storage.events, expected);
        QCOMPARE(storage.pieceHooks, 64);
        for (const std::thread::id id : storage.hookThreads)
            QVERIFY(id == worker);
    }
}

void TestHashedStorage::abortTakesEffectWithinOneRead_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("two threads") << 2;
}

void TestHashedStorage::abortTakesEffectWithinOneRead()
{
    QFETCH(int, threads);
    QTemporaryDir dir;
    QByteArray all;
    const std::vector<TTorrentSubFile> files = makeFiles(dir.path(), {64 << 20}, all);
    RecordingStorage storage(files, 1 << 18, false, dir.path().toStdString());
    storage.setThreadCount(threads);
    // The flag goes up at the first finished piece; reads already under way may still add a few
    // more.
    storage.abortAfterPieces = 1;
    storage.HashFiles();
    QVERIFY(storage.outcome() == THashedStorage::Outcome::Aborted);
    // The closing status comes after an abort too.
    QCOMPARE(storage.events.back(), std::string("done"));
    // One read after the flag went up, the reading stops: far from the 256 pieces of the file.
    QVERIFY2(storage.PieceCount() < 40, qPrintable(QString::number(storage.PieceCount())));
    QCOMPARE(qsizetype(storage.Pieces().size()), qsizetype(storage.PieceCount()));
    // What is kept must be the unbroken beginning of the full result, with no gaps or pieces out
    // of order.
    QCOMPARE(hexOf(storage.Pieces()),
             referencePieces(all, 1 << 18, true).mid(0, qsizetype(storage.PieceCount())));
}

void TestHashedStorage::abortBeforeTheFirstFileReadsNothing()
{
    QTemporaryDir dir;
    QByteArray all;
    const std::vector<TTorrentSubFile> files = makeFiles(dir.path(), {1000, 1000}, all);
    RecordingStorage storage(files, 1 << 14, true, dir.path().toStdString());
    // Raised before the start, so not even the first file may be announced.
    storage.abortFlag = true;
    storage.HashFiles();
    QVERIFY(storage.outcome() == THashedStorage::Outcome::Aborted);
    QCOMPARE(storage.events, (std::vector<std::string>{"start", "done"}));
    QVERIFY(storage.Pieces().empty());
}

void TestHashedStorage::unreadableFileFailsNamingIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<CreationError>("error");
    QTest::addColumn<int>("systemError");
    QTest::newRow("missing") << "missing" << CreationError::CannotOpen << ENOENT;
    QTest::newRow("shorter than listed") << "shorter" << CreationError::Changed << 0;
    QTest::newRow("longer than listed") << "longer" << CreationError::Changed << 0;
    QTest::newRow("a folder") << "folder" << CreationError::NotRegularFile << 0;
    QTest::newRow("a named pipe") << "pipe" << CreationError::NotRegularFile << 0;
}

void TestHashedStorage::unreadableFileFailsNamingIt()
{
    QFETCH(QString, kind);
    QFETCH(CreationError, error);
    QFETCH(int, systemError);
    QTemporaryDir dir;
    QByteArray all;
    std::vector<TTorrentSubFile> files = makeFiles(dir.path(), {40000, 40000, 40000}, all);
    const QString bad = QString::fromStdString(files[1].FullPath);
    QFile::remove(bad);
    if (kind == "shorter")
        files[1].Length += 1;
    else if (kind == "longer")
        files[1].Length -= 1;
    if (kind == "shorter" || kind == "longer")
        writeBytes(bad, patternBytes(40000, 9));
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(bad));
    else if (kind == "pipe")
        QCOMPARE(::mkfifo(bad.toLocal8Bit().constData(), 0600), 0);
    for (int threads : {1, 2}) {
        RecordingStorage storage(files, 1 << 14, true, dir.path().toStdString());
        storage.setThreadCount(threads);
        storage.HashFiles();
        QVERIFY(storage.outcome() == THashedStorage::Outcome::Failed);
        QVERIFY(storage.failure().code == error);
        QCOMPARE(QString::fromStdString(storage.failure().path), bad);
        QCOMPARE(storage.failure().systemError, systemError);
        QCOMPARE(storage.events.back(), std::string("done"));
        // The pieces before the bad file stay; none comes from it.
        QVERIFY(storage.PieceCount() <= 3);
    }
}

void TestHashedStorage::findsFilesUnderTheBasePath()
{
    QTemporaryDir dir;
    const QByteArray a = patternBytes(1000, 1);
    const QByteArray b = patternBytes(2000, 2);
    writeBytes(dir.filePath("base/a"), a);
    writeBytes(dir.filePath("base/d/e/b"), b);
    const std::vector<TTorrentSubFile> files{{"a", "", "", 1000, 0}, {"b", "d\\e", "", 2000, 0}};
    RecordingStorage storage(files, 1 << 14, true, dir.filePath("base").toStdString());
    storage.HashFiles();
    QVERIFY2(storage.outcome() == THashedStorage::Outcome::Complete,
             storage.failure().path.c_str());
    QCOMPARE(hexOf(storage.Pieces()), referencePieces(a + b, 1 << 14, true));

    const std::vector<TTorrentSubFile> single{{"a", "", "", 1000, 0}};
    RecordingStorage one(single, 1 << 14, false, dir.filePath("base/a").toStdString());
    one.HashFiles();
    QCOMPARE(hexOf(one.Pieces()), referencePieces(a, 1 << 14, true));
}

void TestHashedStorage::threadsFollowTheProcessorsAllowed()
{
    cpu_set_t all;
    QCOMPARE(::sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 2)
        QSKIP("needs two processors");
    QTemporaryDir dir;
    QByteArray bytes;
    // Large enough to share out: a small torrent is hashed on the calling thread alone.
    const std::vector<TTorrentSubFile> files = makeFiles(dir.path(), {16 << 20}, bytes);
    // The threads the process has while a hashing allowed `processors` processors runs.
    const auto threadsWhileHashing = [&](int processors) {
        int during = 0;
        int before = 0;
        std::thread thread([&] {
            cpu_set_t allowed;
            CPU_ZERO(&allowed);
            for (int cpu = 0, given = 0; cpu < CPU_SETSIZE && given < processors; ++cpu) {
                if (CPU_ISSET(cpu, &all)) {
                    CPU_SET(cpu, &allowed);
                    ++given;
                }
            }
            ::sched_setaffinity(0, sizeof allowed, &allowed);
            before =
                int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
            RecordingStorage storage(files, 1 << 16, false, files[0].FullPath);
            storage.onFileStarted = [&] {
                during = int(
                    QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
            };
            storage.HashFiles();
        });
        thread.join();
        return during - before;
    };
    QCOMPARE(threadsWhileHashing(1), 0);
    QCOMPARE(threadsWhileHashing(2), 1);
}

QTEST_GUILESS_MAIN(TestHashedStorage)
#include "tst_hashedstorage.moc"
