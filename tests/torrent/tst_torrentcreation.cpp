// Torrent creation without windows: gathering files, piece length, writing, and what other
// BitTorrent programs make of the result.
#include "torrentcreation.h"
#include "torrenttestsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using namespace zembrax::torrent;
using namespace zembrax::torrent::test;

namespace {

// Runs TorrentCreation directly, without the command line, on small folders built for each test.
// The settings go in through the constructor, the Make methods write torrents, and the tests read
// them back with loadTorrent() and hold them against what libtorrent and mktorrent make of the
// same data. File lists and piece hashes are flattened to strings, here as "path|name|length", so
// that one comparison covers content, count and order. To fail or abort in the middle of a run,
// tests pass an Interference observer, which acts from inside the callbacks of the creation.
QStringList describe(const std::vector<TTorrentSubFile> &files)
{
    QStringList out;
    for (const TTorrentSubFile &file : files)
        out << QString::fromStdString(file.Path + "|" + file.Name + "|" +
                                      std::to_string(file.Length));
    return out;
}

// Keeps the order of the pieces, so two lists are equal only if the same data was hashed in the
// same file order with the same piece length.
QStringList piecesOf(const TTorrentFile &model)
{
    QStringList out;
    for (const TTorrentPiece &piece : model.Pieces)
        out << QString::fromStdString(piece.HashHex());
    return out;
}

// With its default values this observer only counts. The other fields turn a callback into a
// disturbance at a known moment, so tests need neither timing nor a second thread to hit it.
class Interference final : public CreationObserver
{
public:
    // Not owned, and needed only together with abortOnFirstPiece. It is set after construction
    // because TorrentCreation takes the observer in its own constructor.
    TorrentCreation *creation = nullptr;
    // Full path of the file to delete; empty means that nothing is deleted.
    QString removeOnStart;
    int removeAtTorrent = 1; // which torrent's start removes the file, counting from 1
    bool abortOnFirstPiece = false;
    // Counts over the whole life of the observer and is not reset between runs.
    int torrents = 0;
    int pieces = 0;

    void torrentStarted(const std::string &, std::int64_t, std::int64_t) override
    {
        // Counted before the comparison, so the first torrent is number 1. By this time the files
        // have been listed but not yet hashed: the deleted file is missed when it is read, not
        // silently left out of the torrent.
        ++torrents;
        if (!removeOnStart.isEmpty() && torrents == removeAtTorrent)
            QFile::remove(removeOnStart);
    }
    void pieceHashed() override
    {
        // The abort is requested from within the run and takes effect only when the creation next
        // looks at its flag.
        ++pieces;
        if (abortOnFirstPiece)
            creation->requestAbort();
    }
};

} // namespace

class TestTorrentCreation : public QObject
{
    Q_OBJECT

private slots:
    void pieceLengthGrowsWithTheTotalUnlessChosenOrFixed_data();
    void pieceLengthGrowsWithTheTotalUnlessChosenOrFixed();
    void scanFolderSortsBytewiseAndSkipsThumbsDb();
    void commentLinesEndInCrLf_data();
    void commentLinesEndInCrLf();
    void trailingSeparatorIsDropped_data();
    void trailingSeparatorIsDropped();
    void folderTorrentRoundTripsAndMatchesPeers_data();
    void folderTorrentRoundTripsAndMatchesPeers();
    void aSingleFileTorrentMatchesWhatPeersRead();
    void emptyLastFileMakesNoExtraPiece();
    void perEntryMakesOneTorrentPerEntry();
    void failedHashingWritesNothing();
    void failureEndsPerEntryRun();
    void abortWritesNothingAndEndsTheRest();
};

void TestTorrentCreation::pieceLengthGrowsWithTheTotalUnlessChosenOrFixed_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("chosenIndex");
    QTest::addColumn<qint64>("fixed");
    QTest::addColumn<qint64>("pieceLength");
    QTest::newRow("nothing") << qint64(0) << -1 << qint64(0) << qint64(262144);
    QTest::newRow("exactly 450 000 000") << qint64(450000000) << -1 << qint64(0) << qint64(262144);
    QTest::newRow("450 000 001") << qint64(450000001) << -1 << qint64(0) << qint64(524288);
    QTest::newRow("exactly 1 000 000 000")
        << qint64(1000000000) << -1 << qint64(0) << qint64(524288);
    QTest::newRow("1 000 000 001") << qint64(1000000001) << -1 << qint64(0) << qint64(1048576);
    QTest::newRow("exactly 2 000 000 000")
        << qint64(2000000000) << -1 << qint64(0) << qint64(1048576);
    QTest::newRow("2 000 000 001") << qint64(2000000001) << -1 << qint64(0) << qint64(2097152);
    QTest::newRow("chosen 128kb") << qint64(5) << 0 << qint64(0) << qint64(131072);
    QTest::newRow("chosen 16384kb") << qint64(5) << 7 << qint64(0) << qint64(16777216);
    QTest::newRow("fixed wins") << qint64(5) << 7 << qint64(32768) << qint64(32768);
}

void TestTorrentCreation::pieceLengthGrowsWithTheTotalUnlessChosenOrFixed()
{
    QFETCH(qint64, total);
    QFETCH(int, chosenIndex);
    QFETCH(qint64, fixed);
    QFETCH(qint64, pieceLength);
    CreationSettings settings;
    settings.pieceSizeIndex = chosenIndex;
    settings.fixedPieceLength = fixed;
    TorrentCreation creation(settings);
    // The sum counts, not any single file.
    const std::vector<TTorrentSubFile> list{{"a", "", "", total / 2, 0},
                                            {"b", "", "", total - total / 2, 0}};
    QCOMPARE(creation.ChoosePieceLength(list), pieceLength);
}

void TestTorrentCreation::scanFolderSortsBytewiseAndSkipsThumbsDb()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("f/b.txt"), "bb");
    writeBytes(dir.filePath("f/A.txt"), "a");
    writeBytes(dir.filePath("f/sub/c.txt"), "ccc");
    writeBytes(dir.filePath("f/sub/deeper/d.txt"), "dddd");
    writeBytes(dir.filePath("f/Thumbs.db"), "thumbs");
    writeBytes(dir.filePath("f/sub/THUMBS.DB"), "thumbs");
    QVERIFY(QDir().mkpath(dir.filePath("f/empty")));
    QCOMPARE(::mkfifo(dir.filePath("f/pipe").toLocal8Bit().constData(), 0600), 0);
    // Links back up the tree would make the scan endless; links elsewhere are followed.
    QVERIFY(QFile::link(dir.filePath("f"), dir.filePath("f/sub/up")));
    QVERIFY(QFile::link(dir.filePath("f/sub"), dir.filePath("f/sub/deeper/again")));
    writeBytes(dir.filePath("other/e.txt"), "eeeee");
    QVERIFY(QFile::link(dir.filePath("other"), dir.filePath("f/sub/zlink")));
    TorrentCreation creation({});
    std::vector<TTorrentSubFile> list;
    QVERIFY(creation.ScanFolder(list, dir.filePath("f").toStdString(), {}));
    QCOMPARE(describe(list), (QStringList{"|A.txt|1", "|b.txt|2", "sub|c.txt|3",
                                          "sub\\deeper|d.txt|4", "sub\\zlink|e.txt|5"}));
    QCOMPARE(creation.runningTotal(), 15);
    QCOMPARE(QString::fromStdString(list[3].FullPath), dir.filePath("f/sub/deeper/d.txt"));
    for (const TTorrentSubFile &file : list)
        QCOMPARE(file.Offset, 0);

    std::vector<TTorrentSubFile> none;
    QVERIFY(!creation.ScanFolder(none, dir.filePath("missing").toStdString(), {}));
    QVERIFY(creation.failure().code == CreationError::CannotList);
    QCOMPARE(QString::fromStdString(creation.failure().path), dir.filePath("missing"));
    QCOMPARE(creation.failure().systemError, ENOENT);
}

void TestTorrentCreation::commentLinesEndInCrLf_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("comment");
    QTest::newRow("one line") << QStringList{"x"} << QByteArray("x\r\n");
    // The last line is closed as well, so two lines give two line ends.
    QTest::newRow("two lines") << QStringList{"a", "b"} << QByteArray("a\r\nb\r\n");
    // No lines give an empty comment rather than a lone line end.
    QTest::newRow("empty box") << QStringList{} << QByteArray();
}

void TestTorrentCreation::commentLinesEndInCrLf()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, comment);
    std::vector<std::string> input;
    for (const QString &line : lines)
        input.push_back(line.toStdString());
    QCOMPARE(QByteArray::fromStdString(TorrentCreation::commentFromLines(input)), comment);
}

void TestTorrentCreation::trailingSeparatorIsDropped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("path");
    QTest::newRow("one trailing slash") << "/data/folder/"
                                        << "/data/folder";
    QTest::newRow("none") << "/data/folder"
                          << "/data/folder";
    // Just one separator is removed, even if the path ends in several.
    QTest::newRow("only one is dropped") << "/data//"
                                         << "/data/";
    // Without this exception the root would turn into an empty path.
    QTest::newRow("root stays") << "/"
                                << "/";
}

void TestTorrentCreation::trailingSeparatorIsDropped()
{
    QFETCH(QString, typed);
    QFETCH(QString, path);
    QCOMPARE(QString::fromStdString(TorrentCreation::trimTrailingSeparator(typed.toStdString())),
             path);
}

void TestTorrentCreation::folderTorrentRoundTripsAndMatchesPeers_data()
{
    QTest::addColumn<bool>("alternatives");
    QTest::addColumn<int>("threads");
    // The number of threads must not show in the result: both rows are held against the same
    // outside programs, so pieces hashed in parallel have to end up in file order.
    QTest::newRow("with alternatives, both cores") << true << 2;
    QTest::newRow("without alternatives, one core") << false << 1;
}

void TestTorrentCreation::folderTorrentRoundTripsAndMatchesPeers()
{
    QFETCH(bool, alternatives);
    QFETCH(int, threads);
    QTemporaryDir dir;
    const QString data = dir.filePath("Album");
    writeBytes(data + "/b.bin", patternBytes(700000, 1));
    writeBytes(data + "/a.bin", patternBytes(262144, 2));
    writeBytes(data + "/sub/c.bin", patternBytes(12345, 3));
    writeBytes(data + "/sub/Thumbs.db", "x");

    CreationSettings settings;
    settings.tracker = "http://A/announce";
    settings.alternatives = {"http://A/announce", "http://B/announce"};
    settings.includeAlternatives = alternatives;
    settings.comment = TorrentCreation::commentFromLines({"x"});
    settings.fixedPieceLength = 32768;
    settings.hashThreads = threads;
    TorrentCreation creation(settings);
    const QString output = dir.filePath("album.torrent");
    const CreationResult result = creation.makeFolderTorrent(
        TorrentCreation::trimTrailingSeparator(data.toStdString() + "/"), output.toStdString());
    QVERIFY2(result.status == CreationStatus::Written, result.failure.path.c_str());

    const QByteArray bytes = readBytes(output);
    QCOMPARE(bytes.contains("13:announce-listll17:http://A/announceel17:http://B/announceee"),
             alternatives);
    QVERIFY(bytes.contains("7:comment3:x\r\n"));

    TTorrentFile model;
    QVERIFY(loadTorrent(output, model));
    QVERIFY(model.Errors.empty());
    QCOMPARE(model.Name, std::string("Album"));
    QCOMPARE(model.Announce, settings.tracker);
    QCOMPARE(model.Comment, std::string("x\r\n"));
    QVERIFY(model.IsMultiFile);
    QCOMPARE(describe(model.Files),
             (QStringList{"|a.bin|262144", "|b.bin|700000", "sub\\|c.bin|12345"}));
    QCOMPARE(model.PieceLength, 32768);
    QVERIFY(model.CreationDate != 0);

    QString why;
    const QJsonObject peer = libtorrentInfo(output, &why);
    QVERIFY2(!peer.isEmpty(), qPrintable(why));
    QCOMPARE(QString::fromStdString(model.InfoHashHex), peer["infoHash"].toString());
    QStringList peerPieces;
    for (const QJsonValue &piece : peer["pieces"].toArray())
        peerPieces << piece.toString();
    QCOMPARE(piecesOf(model), peerPieces);

    // mktorrent hashes the same files in the same order to the same pieces.
    const QString theirs = dir.filePath("theirs.torrent");
    QFile::remove(data + "/sub/Thumbs.db");
    const ProcessResult made =
        runProgram("mktorrent", {"-l", "15", "-a", "http://A/announce", "-o", theirs, data});
    QVERIFY2(made.exitCode == 0, made.err.constData());
    TTorrentFile reference;
    QVERIFY(loadTorrent(theirs, reference));
    QCOMPARE(piecesOf(model), piecesOf(reference));
}

void TestTorrentCreation::aSingleFileTorrentMatchesWhatPeersRead()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("movie.mkv");
    writeBytes(file, patternBytes(1000001, 7));
    CreationSettings settings;
    settings.tracker = "http://t/announce";
    TorrentCreation creation(settings);
    const QString output = dir.filePath("out.torrent");
    const CreationResult result =
        creation.MakeSingleFileTorrent(file.toStdString(), output.toStdString());
    QVERIFY2(result.status == CreationStatus::Written, result.failure.path.c_str());
    TTorrentFile model;
    QVERIFY(loadTorrent(output, model));
    QVERIFY(!model.IsMultiFile);
    QCOMPARE(model.Name, std::string("movie.mkv"));
    QCOMPARE(model.TotalLength, 1000001);
    QCOMPARE(model.PieceLength, 262144);
    QCOMPARE(model.Pieces.size(), size_t(4));
    QVERIFY(model.Comment.empty());
    QVERIFY(!readBytes(output).contains("7:comment"));
    QVERIFY(!readBytes(output).contains("announce-list"));
    const QJsonObject peer = libtorrentInfo(output);
    QCOMPARE(QString::fromStdString(model.InfoHashHex), peer["infoHash"].toString());
}

void TestTorrentCreation::emptyLastFileMakesNoExtraPiece()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("d/a.bin"), patternBytes(65536, 1));
    writeBytes(dir.filePath("d/z.bin"), {});
    CreationSettings settings;
    settings.tracker = "http://t/announce";
    settings.fixedPieceLength = 32768;
    TorrentCreation creation(settings);
    const QString output = dir.filePath("d.torrent");
    QVERIFY(
        creation.makeFolderTorrent(dir.filePath("d").toStdString(), output.toStdString()).status ==
        CreationStatus::Written);
    TTorrentFile model;
    QVERIFY(loadTorrent(output, model));
    QCOMPARE(model.Pieces.size(), size_t(2));
    QString why;
    const QJsonObject peer = libtorrentInfo(output, &why);
    QVERIFY2(!peer.isEmpty(), qPrintable("libtorrent rejects it: " + why));
    QCOMPARE(peer["pieces"].toArray().size(), 2);
}

void TestTorrentCreation::perEntryMakesOneTorrentPerEntry()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("in/x.txt"), "xxxx");
    writeBytes(dir.filePath("in/Thumbs.db"), "thumbs");
    writeBytes(dir.filePath("in/y/one.txt"), "1");
    writeBytes(dir.filePath("in/y/Thumbs.db"), "thumbs");
    QVERIFY(QDir().mkpath(dir.filePath("out")));
    CreationSettings settings;
    settings.tracker = "http://t/announce";
    TorrentCreation creation(settings);
    const std::vector<CreationResult> results = creation.makeTorrentsPerEntry(
        dir.filePath("in").toStdString(), dir.filePath("out").toStdString());
    QCOMPARE(results.size(), size_t(3));
    for (const CreationResult &result : results)
        QVERIFY2(result.status == CreationStatus::Written, result.failure.path.c_str());
    QCOMPARE(QDir(dir.filePath("out")).entryList(QDir::Files),
             (QStringList{"Thumbs.db.torrent", "x.txt.torrent", "y.torrent"}));
    TTorrentFile folder;
    QVERIFY(loadTorrent(dir.filePath("out/y.torrent"), folder));
    QVERIFY(folder.IsMultiFile);
    QCOMPARE(describe(folder.Files), QStringList{"|one.txt|1"});
    TTorrentFile thumbs;
    QVERIFY(loadTorrent(dir.filePath("out/Thumbs.db.torrent"), thumbs));
    QCOMPARE(thumbs.Name, std::string("Thumbs.db"));
    QVERIFY(!thumbs.IsMultiFile);
}

void TestTorrentCreation::failedHashingWritesNothing()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("d/a.bin"), patternBytes(100000, 1));
    writeBytes(dir.filePath("d/b.bin"), patternBytes(100000, 2));
    const QString output = dir.filePath("d.torrent");
    writeBytes(output, "previous");
    CreationSettings settings;
    settings.tracker = "http://t/announce";
    Interference observer;
    observer.removeOnStart = dir.filePath("d/b.bin");
    TorrentCreation creation(settings, &observer);
    const CreationResult result =
        creation.makeFolderTorrent(dir.filePath("d").toStdString(), output.toStdString());
    QVERIFY(result.status == CreationStatus::Failed);
    QVERIFY(result.failure.code == CreationError::CannotOpen);
    QCOMPARE(result.failure.path, dir.filePath("d/b.bin").toStdString());
    QCOMPARE(result.failure.systemError, ENOENT);
    QCOMPARE(readBytes(output), QByteArray("previous"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"d.torrent"});
}

void TestTorrentCreation::failureEndsPerEntryRun()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("in/a.txt"), "a");
    writeBytes(dir.filePath("in/b/x.txt"), "x");
    writeBytes(dir.filePath("in/b/y.txt"), "y");
    writeBytes(dir.filePath("in/c.txt"), "c");
    QVERIFY(QDir().mkpath(dir.filePath("out")));
    CreationSettings settings;
    settings.tracker = "http://t/announce";
    Interference observer;
    observer.removeOnStart = dir.filePath("in/b/y.txt");
    observer.removeAtTorrent = 2;
    TorrentCreation creation(settings, &observer);
    const std::vector<CreationResult> results = creation.makeTorrentsPerEntry(
        dir.filePath("in").toStdString(), dir.filePath("out").toStdString());
    QCOMPARE(results.size(), size_t(2));
    QVERIFY(results[0].status == CreationStatus::Written);
    QVERIFY(results[1].status == CreationStatus::Failed);
    QCOMPARE(results[1].failure.path, dir.filePath("in/b/y.txt").toStdString());
    QCOMPARE(QDir(dir.filePath("out")).entryList(QDir::Files), QStringList{"a.txt.torrent"});
}

void TestTorrentCreation::abortWritesNothingAndEndsTheRest()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("in/a.bin"), patternBytes(3 << 20, 1));
    writeBytes(dir.filePath("in/b.bin"), patternBytes(1000, 2));
    writeBytes(dir.filePath("in/c/c.bin"), patternBytes(1000, 3));
    QVERIFY(QDir().mkpath(dir.filePath("out")));
    CreationSettings settings;
    settings.tracker = "http://t/announce";
    settings.fixedPieceLength = 16384;
    Interference observer;
    observer.abortOnFirstPiece = true;
    TorrentCreation creation(settings, &observer);
    observer.creation = &creation;
    const std::vector<CreationResult> results = creation.makeTorrentsPerEntry(
        dir.filePath("in").toStdString(), dir.filePath("out").toStdString());
    QCOMPARE(results.size(), size_t(3));
    for (const CreationResult &result : results)
        QVERIFY(result.status == CreationStatus::Aborted);
    QCOMPARE(observer.torrents, 1);
    QVERIFY(QDir(dir.filePath("out")).isEmpty());

    // A new run after clearing the flag works again.
    creation.clearAbort();
    observer.abortOnFirstPiece = false;
    QVERIFY(creation
                .MakeSingleFileTorrent(dir.filePath("in/b.bin").toStdString(),
                                       dir.filePath("out/b.torrent").toStdString())
                .status == CreationStatus::Written);
}

QTEST_GUILESS_MAIN(TestTorrentCreation)
#include "tst_torrentcreation.moc"
