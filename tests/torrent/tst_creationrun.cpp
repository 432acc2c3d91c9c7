// The creation run that the wizard and the command line share: its signals in order on the
// thread that owns it, and how a run ends: written, failed with the path, aborted.
#include "creationrun.h"
#include "torrenttestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>

using namespace zembrax::torrent;
using namespace zembrax::torrent::test;

namespace {

// What a run said, in the order it arrived, and whether it all arrived on this thread.
struct Heard
{
    QStringList events;
    int pieces = 0;
    bool elsewhere = false;
    QList<CreationResult> results;
};

void listen(CreationRun &run, Heard &heard)
{
    const auto note = [&heard](const QString &event) {
        heard.elsewhere |= QThread::currentThread() != QCoreApplication::instance()->thread();
        heard.events.append(event);
    };
    QObject::connect(&run, &CreationRun::torrentStarted, &run,
                     [note](const QString &output, qint64 total, qint64 pieceLength) {
                         note(QStringLiteral("torrent %1 %2 %3")
                                  .arg(QFileInfo(output).fileName())
                                  .arg(total)
                                  .arg(pieceLength));
                     });
    QObject::connect(
        &run, &CreationRun::fileStarted, &run, [note](const QString &path, qint64 size) {
            note(QStringLiteral("file %1 %2").arg(QFileInfo(path).fileName()).arg(size));
        });
    QObject::connect(&run, &CreationRun::statusChanged, &run, [note](HashingStatus status) {
        note(status == HashingStatus::Started ? QStringLiteral("started") : QStringLiteral("done"));
    });
    QObject::connect(&run, &CreationRun::pieceHashed, &run, [&heard] {
        heard.elsewhere |= QThread::currentThread() != QCoreApplication::instance()->thread();
        ++heard.pieces;
    });
    QObject::connect(&run, &CreationRun::finished, &run,
                     [note, &heard](const QList<CreationResult> &results) {
                         note(QStringLiteral("finished"));
                         heard.results = results;
                     });
}

// Starts the run and waits for its end, hearing what it says; false when it did not end in time.
bool runToEnd(CreationRun &run, Heard &heard, CreationRun::Mode mode, const QString &source,
              const QString &output)
{
    listen(run, heard);
    QSignalSpy finished(&run, &CreationRun::finished);
    run.start(mode, source, output);
    return finished.wait(60000);
}

CreationSettings settingsWithPieces(qint64 pieceLength)
{
    CreationSettings settings;
    settings.tracker = "http://t/announce";
    settings.fixedPieceLength = pieceLength;
    settings.hashThreads = 2;
    return settings;
}

} // namespace

class TestCreationRun : public QObject
{
    Q_OBJECT

private slots:
    void signalsArriveInOrderOnTheOwnersThread();
    void aFailureNamesItsPath();
    void abortEndsTheRunWritingNothing();
};

void TestCreationRun::signalsArriveInOrderOnTheOwnersThread()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("in/a.bin"), patternBytes(100000, 1));
    writeBytes(dir.filePath("in/b.bin"), patternBytes(50000, 2));
    CreationRun run(settingsWithPieces(16384));
    Heard heard;
    QVERIFY(runToEnd(run, heard, CreationRun::Mode::Folder, dir.filePath("in"),
                     dir.filePath("in.torrent")));
    QVERIFY(!run.isRunning());

    QVERIFY(!heard.elsewhere);
    QCOMPARE(heard.events,
             (QStringList{"torrent in.torrent 150000 16384", "started", "file a.bin 100000",
                          "file b.bin 50000", "done", "finished"}));
    QCOMPARE(heard.pieces, 10);
    QCOMPARE(heard.results.size(), 1);
    QVERIFY(heard.results[0].status == CreationStatus::Written);
    QCOMPARE(QString::fromStdString(heard.results[0].outputPath), dir.filePath("in.torrent"));
    TTorrentFile model;
    QVERIFY(loadTorrent(dir.filePath("in.torrent"), model));
    QCOMPARE(model.Pieces.size(), std::size_t(10));
}

void TestCreationRun::aFailureNamesItsPath()
{
    QTemporaryDir dir;
    CreationRun run(settingsWithPieces(16384));
    Heard heard;
    QVERIFY(runToEnd(run, heard, CreationRun::Mode::SingleFile, dir.filePath("gone.bin"),
                     dir.filePath("o.torrent")));
    QCOMPARE(heard.results.size(), 1);
    const CreationResult &result = heard.results[0];
    QVERIFY(result.status == CreationStatus::Failed);
    QVERIFY(result.failure.code == CreationError::CannotOpen);
    QCOMPARE(QString::fromStdString(result.failure.path), dir.filePath("gone.bin"));
    QCOMPARE(result.failure.systemError, ENOENT);
    QVERIFY(!QFile::exists(dir.filePath("o.torrent")));
}

void TestCreationRun::abortEndsTheRunWritingNothing()
{
    QTemporaryDir dir;
    // Sparse: long enough to hash that the abort comes first, yet nothing on the disk.
    QFile input(dir.filePath("big.bin"));
    QVERIFY(input.open(QIODevice::WriteOnly) && input.resize(qint64(1) << 30));
    input.close();
    CreationRun run(settingsWithPieces(1 << 20));
    connect(&run, &CreationRun::pieceHashed, &run, &CreationRun::abort);
    Heard heard;
    QVERIFY(runToEnd(run, heard, CreationRun::Mode::SingleFile, input.fileName(),
                     dir.filePath("big.torrent")));
    QVERIFY(run.isAborted());
    QCOMPARE(heard.events.last(), QStringLiteral("finished"));
    QCOMPARE(heard.events[heard.events.size() - 2], QStringLiteral("done"));
    QVERIFY2(heard.pieces < 1024, qPrintable(QString::number(heard.pieces)));
    QCOMPARE(heard.results.size(), 1);
    QVERIFY(heard.results[0].status == CreationStatus::Aborted);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"big.bin"});
}

QTEST_GUILESS_MAIN(TestCreationRun)
#include "tst_creationrun.moc"
