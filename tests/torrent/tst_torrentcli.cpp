// zembrax-cli show, create, scrape and ping, run as users run them.
#include "creationfailuretext.h"
#include "serverprocesses.h"
#include "torrenttestsupport.h"

#include "languagetexts.h"
#include "programversion.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

using zembrax::Text;
using zembrax::text;
using zembrax::cli::creationFailureText;
using namespace zembrax::torrent;
using namespace zembrax::torrent::test;
using zembrax::testing::freeLoopbackPort;
using zembrax::testing::TrackerProcess;

namespace {

// Runs the built zembrax-cli as a separate process and judges it by its exit code, its two output
// streams and the files it leaves behind. Exit code 0 stands for success, 1 for a request that was
// understood but could not be carried out, and 2 for a wrong command line. Tests go through cli(),
// and showJson() adds JSON parsing on top of it. The interrupt test starts its own QProcess
// instead, because it needs a terminal for stderr and a process to signal while it runs. Where
// torrents are needed they are made in temporary folders, so no test depends on files left by
// another.
const QString kCli = QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-cli");

ProcessResult cli(const QStringList &arguments)
{
    return runProgram(kCli, arguments);
}

// Output that is not a JSON object comes back as an empty object, whose lookups give empty
// strings, zeros and false. A check for such a value therefore proves little unless the exit code
// is checked too. exitCode is written on each call and must not be null.
QJsonObject showJson(const QString &torrent, int *exitCode)
{
    const ProcessResult run = cli({"show", torrent, "--json"});
    *exitCode = run.exitCode;
    return QJsonDocument::fromJson(run.out).object();
}

} // namespace

class TestTorrentCli : public QObject
{
    Q_OBJECT

private slots:
    void showPrintsTheModelAsJson();
    void showDecodesTextsLikeTheWindows_data();
    void showDecodesTextsLikeTheWindows();
    void showReportsFilesThatDoNotLoad();
    void usageErrorsExitWithTwo_data();
    void usageErrorsExitWithTwo();
    void helpGoesToStdoutAndExitsWithZero_data();
    void helpGoesToStdoutAndExitsWithZero();
    void versionIsTheProjectVersion();
    void createMakesWhatLibtorrentReads();
    void createPerEntryWritesIntoTheFolder();
    void createReportsAPathThatIsNotThere();
    void createReportsAnOutputItCannotWrite_data();
    void createReportsAnOutputItCannotWrite();
    void createFailuresAreWordedWithThePath_data();
    void createFailuresAreWordedWithThePath();
    void interruptStopsCreateAndWritesNothing();
    void scrapeAndPingTalkToTheTracker();
};

void TestTorrentCli::showPrintsTheModelAsJson()
{
    QTemporaryDir dir;
    const QString torrent = dir.filePath("t.torrent");
    // Hand-written bencode: the number before each string is its length in bytes, so changing a
    // text means changing that number as well. The two files of 3 and 4 bytes fit into one piece
    // of 16384, which is why pieces holds a single 20-byte hash.
    writeBytes(torrent, "d8:announce3:url13:announce-listll1:Aee7:comment2:hi"
                        "13:creation datei1000e4:infod5:filesld6:lengthi3e4:pathl1:d1:xee"
                        "d6:lengthi4e4:pathl1:yeee4:name1:n12:piece lengthi16384e6:pieces20:"
                        "aaaaaaaaaaaaaaaaaaaaee");
    int exitCode = -1;
    const QJsonObject json = showJson(torrent, &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(json["loaded"].toBool(), true);
    QCOMPARE(json["errors"].toArray().size(), 0);
    QCOMPARE(json["announce"].toString(), QStringLiteral("url"));
    // The nested announce-list comes out as a flat array, and the main tracker "url" is not
    // repeated in it.
    QCOMPARE(json["backupTrackers"].toArray(), QJsonArray{"A"});
    QCOMPARE(json["name"].toString(), QStringLiteral("n"));
    QCOMPARE(json["comment"].toString(), QStringLiteral("hi"));
    QCOMPARE(json["creationDate"].toInt(), 1000);
    QCOMPARE(json["totalLength"].toInt(), 7);
    QCOMPARE(json["fileCount"].toInt(), 2);
    QCOMPARE(json["isMultiFile"].toBool(), true);
    QCOMPARE(json["pieceLength"].toInt(), 16384);
    QCOMPARE(json["pieceCount"].toInt(), 1);
    // 20 bytes of SHA-1 written as hex make 40 digits. Only the length is checked here;
    // createMakesWhatLibtorrentReads compares the value itself.
    QCOMPARE(json["infoHash"].toString().size(), 40);
    const QJsonArray files = json["files"].toArray();
    QCOMPARE(files.size(), 2);
    // The path holds only the folders, ending in a backslash, and is empty for a file at the top.
    // Offsets add up the lengths before a file, so y starts at 3, right after the 3 bytes of x.
    QCOMPARE(files[0].toObject(),
             (QJsonObject{{"name", "x"}, {"path", "d\\"}, {"length", 3}, {"offset", 0}}));
    QCOMPARE(files[1].toObject(),
             (QJsonObject{{"name", "y"}, {"path", ""}, {"length", 4}, {"offset", 3}}));

    // Without --json the same file is shown for people: folders are joined with a slash, and the
    // size follows after two spaces.
    const ProcessResult plain = cli({"show", torrent});
    QCOMPARE(plain.exitCode, 0);
    QVERIFY2(plain.out.contains("d/x  3"), plain.out.constData());
    QVERIFY(plain.out.contains(json["infoHash"].toString().toLatin1()));
}

void TestTorrentCli::showDecodesTextsLikeTheWindows_data()
{
    QTest::addColumn<QByteArray>("nameBytes");
    QTest::addColumn<QString>("name");
    // Both rows spell the same word, in 7 bytes here and in 4 below.
    QTest::newRow("utf-8") << QByteArray("\xc5\xbc\xc3\xb3\xc5\x82w") << QString::fromUtf8("żółw");
    // The first byte, BF, cannot begin a character in UTF-8, so these bytes are not valid UTF-8
    // and the name comes out right only if they are read as windows-1250.
    QTest::newRow("windows-1250") << QByteArray("\xbf\xf3\xb3w") << QString::fromUtf8("żółw");
}

void TestTorrentCli::showDecodesTextsLikeTheWindows()
{
    QFETCH(QByteArray, nameBytes);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString torrent = dir.filePath("t.torrent");
    // The length prefix must count bytes, not characters, so it is taken from the raw name: 7 for
    // the first row, 4 for the second. Concatenating a QString here would change the bytes under
    // test.
    writeBytes(torrent, "d8:announce1:a4:infod6:lengthi1e4:name" +
                            QByteArray::number(nameBytes.size()) + ":" + nameBytes +
                            "12:piece lengthi16384e6:pieces0:ee");
    int exitCode = -1;
    const QJsonObject json = showJson(torrent, &exitCode);
    QCOMPARE(json["name"].toString(), name);
    // A single-file torrent has no file list of its own, so the one file shown takes the name of
    // the torrent.
    QCOMPARE(json["files"].toArray()[0].toObject()["name"].toString(), name);
    // The torrent has no creation date. The key must still be present with the value null; a key
    // left out would have the type Undefined and fail this check.
    QCOMPARE(json["creationDate"].type(), QJsonValue::Null);
}

void TestTorrentCli::showReportsFilesThatDoNotLoad()
{
    QTemporaryDir dir;
    const QString torrent = dir.filePath("t.torrent");
    writeBytes(torrent, "<html>not a torrent</html>");
    int exitCode = -1;
    // Even when loading fails the tool prints a JSON object, so scripts can read the reason from
    // errors instead of parsing stderr.
    const QJsonObject json = showJson(torrent, &exitCode);
    QCOMPARE(exitCode, 1);
    QCOMPARE(json["loaded"].toBool(), false);
    QCOMPARE(json["errors"].toArray(),
             QJsonArray{"Error parsing file; does not appear to be valid bencoded metainfo"});
    QCOMPARE(json["infoHash"].toString(), QString());
    // A file that cannot be opened ends with the same code as one that cannot be parsed, here
    // without --json.
    QCOMPARE(cli({"show", dir.filePath("missing.torrent")}).exitCode, 1);
}

void TestTorrentCli::usageErrorsExitWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("show without file") << QStringList{"show"};
    // The unknown option has to be noticed before the file is opened: a missing "x" would give
    // exit code 1 instead of 2.
    QTest::newRow("show with unknown option") << QStringList{"show", "x", "--yaml"};
    QTest::newRow("create without tracker") << QStringList{"create", "/tmp", "--output", "o"};
    QTest::newRow("create without output") << QStringList{"create", "/tmp", "--tracker", "t"};
    // An empty value counts as no tracker at all, although the option itself is there.
    QTest::newRow("create with empty tracker")
        << QStringList{"create", "/tmp", "--tracker", "", "--output", "o"};
    // 100000 lies between 65536 and 131072, two neighbouring powers of two.
    QTest::newRow("piece length not a power of two") << QStringList{
        "create", "/tmp", "--tracker", "t", "--output", "o", "--piece-length", "100000"};
    // 33554432 is 2 to the power of 25, so this row passes the power of two rule and can fail only
    // for its size.
    QTest::newRow("piece length too large") << QStringList{
        "create", "/tmp", "--tracker", "t", "--output", "o", "--piece-length", "33554432"};
    QTest::newRow("ping without address") << QStringList{"ping"};
    QTest::newRow("scrape without file") << QStringList{"scrape"};
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"shows", "x"};
    // The rest of this line would be a valid command; only the position of the option is wrong.
    QTest::newRow("option before the command") << QStringList{"--json", "show", "x"};
}

void TestTorrentCli::usageErrorsExitWithTwo()
{
    QFETCH(QStringList, arguments);
    const ProcessResult run = cli(arguments);
    QCOMPARE(run.exitCode, 2);
    // The wording is left open, but the user must be told something on stderr.
    QVERIFY(!run.err.isEmpty());
}

void TestTorrentCli::helpGoesToStdoutAndExitsWithZero_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("synopsis");
    QTest::newRow("program") << QStringList{"--help"} << "<command> [arguments]";
    QTest::newRow("search") << QStringList{"search", "--help"}
                            << "search [--dir FOLDER] [--save FILE] [--json] PHRASE";
    QTest::newRow("list") << QStringList{"list", "--help"} << "list FILE";
    QTest::newRow("download") << QStringList{"download", "--help"}
                              << "download LIST.zbr [ROW...] [--dir FOLDER]";
    QTest::newRow("show") << QStringList{"show", "-h"} << "show FILE [--json]";
    QTest::newRow("create") << QStringList{"create", "--help"} << "create PATH --tracker URL";
    QTest::newRow("scrape") << QStringList{"scrape", "x", "--help"} << "scrape FILE";
    QTest::newRow("ping") << QStringList{"ping", "--help"} << "ping URL";
}

void TestTorrentCli::helpGoesToStdoutAndExitsWithZero()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, synopsis);
    const ProcessResult run = cli(arguments);
    QCOMPARE(run.exitCode, 0);
    // Only the start of the help is compared, so the text after the synopsis can change without
    // touching this test.
    QVERIFY2(run.out.startsWith("Usage: zembrax-cli " + synopsis.toUtf8()), run.out.constData());
    QVERIFY(run.err.isEmpty());
}

void TestTorrentCli::versionIsTheProjectVersion()
{
    const ProcessResult run = cli({"--version"});
    QCOMPARE(run.exitCode, 0);
    // ZEMBRAX_VERSION must be a string literal, since it is joined to its neighbours at compile
    // time. The comparison is exact, including the single newline at the end.
    QCOMPARE(run.out, QByteArray("zembrax-cli " ZEMBRAX_VERSION "\n"));
}

void TestTorrentCli::createMakesWhatLibtorrentReads()
{
    QTemporaryDir dir;
    // Together the two files have 501234 bytes. At 65536 bytes per piece that is 7 full pieces and
    // a shorter one, hence the 8 pieces expected below.
    writeBytes(dir.filePath("Data/a.bin"), patternBytes(500000, 1));
    writeBytes(dir.filePath("Data/s/b.bin"), patternBytes(1234, 2));
    const QString output = dir.filePath("data.torrent");
    // The slash after the folder is deliberate: the torrent must still be named "Data" and not get
    // an empty name.
    const ProcessResult run = cli({"create", dir.filePath("Data") + "/", "--tracker",
                                   "http://t/announce", "--output", output, "--piece-length",
                                   "65536", "--comment", "one\ntwo", "--alt", "http://u/announce"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(!run.err.contains('[')); // no progress bar when stderr is not a terminal
    const QByteArray bytes = readBytes(output);
    // The bare newline typed by the user becomes CR LF and the last line gets one too, so 7 bytes
    // grow to 3 + 2 + 3 + 2 = 10.
    QVERIFY(bytes.contains("7:comment10:one\r\ntwo\r\n"));
    // The main tracker comes first although only the other one was given with --alt, and each
    // address sits in a list of its own.
    QVERIFY(bytes.contains("13:announce-listll17:http://t/announceel17:http://u/announceee"));
    const QJsonObject peer = libtorrentInfo(output);
    QCOMPARE(peer["name"].toString(), QStringLiteral("Data"));
    QCOMPARE(peer["pieceLength"].toInt(), 65536);
    QCOMPARE(peer["pieces"].toArray().size(), 8);
    int exitCode = -1;
    // Two independent readers must agree on the info hash, otherwise peers using other programs
    // would not find each other.
    QCOMPARE(showJson(output, &exitCode)["infoHash"].toString(), peer["infoHash"].toString());
}

void TestTorrentCli::createPerEntryWritesIntoTheFolder()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("in/a.txt"), "a");
    writeBytes(dir.filePath("in/b/c.txt"), "c");
    // With --per-entry the output names a folder rather than a file, and here it is made
    // beforehand.
    QVERIFY(QDir().mkpath(dir.filePath("out")));
    const ProcessResult run = cli({"create", dir.filePath("in"), "--tracker", "http://t/announce",
                                   "--output", dir.filePath("out"), "--per-entry"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The file a.txt keeps its extension in the torrent name, and the folder b gives one torrent
    // for all it holds.
    QCOMPARE(QDir(dir.filePath("out")).entryList(QDir::Files),
             (QStringList{"a.txt.torrent", "b.torrent"}));
}

void TestTorrentCli::createReportsAPathThatIsNotThere()
{
    QTemporaryDir dir;
    const ProcessResult run = cli({"create", dir.filePath("nothing"), "--tracker", "http://t/a",
                                   "--output", dir.filePath("o.torrent")});
    // The command line is well formed, so this is a failed request with code 1 and not a usage
    // error with code 2.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.err).trimmed(), text(Text::new_please_name));
    QVERIFY(!QFile::exists(dir.filePath("o.torrent")));
}

void TestTorrentCli::createReportsAnOutputItCannotWrite_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "missing/o.torrent"
                                    << "unlimited"
                                    << "No such file or directory";
    // A file size limit cuts the write short: the reason is that of the write, not the commit.
    QTest::newRow("short write") << "o.torrent"
                                 << "1"
                                 << "File too large";
}

void TestTorrentCli::createReportsAnOutputItCannotWrite()
{
    QFETCH(QString, output);
    QFETCH(QString, limit);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    writeBytes(dir.filePath("f.bin"), patternBytes(1000000, 4));
    const QString target = dir.filePath(output);
    // The limit is in blocks of 512 bytes; an ignored SIGXFSZ stays ignored in the program, whose
    // write then fails with EFBIG.
    const ProcessResult run =
        runProgram("/bin/sh", {"-c", "trap '' XFSZ; ulimit -f \"$1\"; shift; exec \"$0\" \"$@\"",
                               kCli, limit, "create", dir.filePath("f.bin"), "--tracker",
                               "http://t/announce", "--output", target, "--piece-length", "16384"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.err),
             target + ": Cannot write \"" + target + "\": " + reason + '\n');
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"f.bin"});
}

void TestTorrentCli::createFailuresAreWordedWithThePath_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("systemError");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *name, CreationError error, int systemError, const char *text) {
        QTest::newRow(name) << int(error) << systemError << QString::fromUtf8(text);
    };
    row("missing file", CreationError::CannotOpen, ENOENT,
        "Cannot open \"/d/f\": No such file or directory");
    row("read error", CreationError::CannotRead, EIO, "Cannot read \"/d/f\": Input/output error");
    row("shorter or longer than listed", CreationError::Changed, 0,
        "\"/d/f\" changed while it was being hashed");
    row("a folder or a pipe", CreationError::NotRegularFile, 0, "\"/d/f\" is not a regular file");
    row("folder not listed", CreationError::CannotList, EACCES,
        "Cannot list \"/d/f\": Permission denied");
    row("output not written", CreationError::CannotWrite, ENOSPC,
        "Cannot write \"/d/f\": No space left on device");
}

void TestTorrentCli::createFailuresAreWordedWithThePath()
{
    QFETCH(int, error);
    QFETCH(int, systemError);
    QFETCH(QString, text);
    QCOMPARE(creationFailureText({CreationError(error), "/d/f", systemError}), text);
}

void TestTorrentCli::interruptStopsCreateAndWritesNothing()
{
    QTemporaryDir dir;
    // Sparse: big enough that hashing still runs when the signal comes, yet nothing on the disk.
    QFile input(dir.filePath("big.bin"));
    QVERIFY(input.open(QIODevice::WriteOnly) && input.resize(qint64(1) << 30));
    input.close();
    // stderr on a terminal, so that the progress bar tells when hashing has begun.
    int terminal = -1;
    int childSide = -1;
    // Both ends are then marked close-on-exec, so the child does not inherit stray copies of them.
    QVERIFY(::openpty(&terminal, &childSide, nullptr, nullptr, nullptr) == 0);
    ::fcntl(terminal, F_SETFD, FD_CLOEXEC);
    ::fcntl(childSide, F_SETFD, FD_CLOEXEC);
    QProcess process;
    // Runs in the child just before the program is started, and replaces the stderr that QProcess
    // has set up. The copy made by dup2 does not take over the close-on-exec mark, so it stays
    // open in zembrax-cli.
    process.setChildProcessModifier([childSide] { ::dup2(childSide, STDERR_FILENO); });
    process.start(kCli, {"create", input.fileName(), "--tracker", "http://t/announce", "--output",
                         dir.filePath("big.torrent")});
    const bool started = process.waitForStarted(10000);
    ::close(childSide);
    QByteArray shown;
    // Waits up to the given time for output and adds at most 512 bytes to shown. False means that
    // nothing was read, whether through a timeout, a closed terminal or an error.
    const auto readTerminal = [&](int milliseconds) {
        pollfd ready{terminal, POLLIN, 0};
        char bytes[512];
        if (::poll(&ready, 1, milliseconds) <= 0)
            return false;
        const ssize_t count = ::read(terminal, bytes, sizeof bytes);
        if (count > 0)
            shown.append(bytes, count);
        return count > 0;
    };
    const QDeadlineTimer deadline(60000);
    // A percent sign means that the progress bar has been drawn. The deadline keeps a silent child
    // from hanging the test.
    while (started && !shown.contains('%') && !deadline.hasExpired())
        readTerminal(100);
    // Seeing the percent sign also proves that a child ran. Without one processId() is 0, and
    // kill() with 0 would signal the test's whole process group.
    if (shown.contains('%'))
        ::kill(process.processId(), SIGINT);
    const bool finished = process.waitForFinished(60000);
    // The abort message may arrive after the last read above, so what is still waiting in the
    // terminal is collected before it is closed.
    while (readTerminal(0)) {
    }
    ::close(terminal);

    // The checks wait until the terminal is closed, because a failing QVERIFY returns from the
    // function at once and would leave the descriptor open.
    QVERIFY2(shown.contains('%'), shown.constData());
    QVERIFY(finished);
    // A process killed by the signal itself would count as CrashExit. NormalExit shows that the
    // tool caught SIGINT and ended on its own terms.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(shown.contains(text(Text::new_abort).toUtf8()), shown.constData());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"big.bin"});
}

void TestTorrentCli::scrapeAndPingTalkToTheTracker()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("f.bin"), patternBytes(1000, 3));
    const QString torrent = dir.filePath("f.torrent");
    TrackerProcess tracker;
    // Creating a torrent does not contact its trackers, so these addresses can be dead. They serve
    // for the failing scrape further down.
    QVERIFY(cli({"create", dir.filePath("f.bin"), "--tracker", "http://127.0.0.1:1/announce",
                 "--alt", "http://127.0.0.1:2/tracker.php", "--output", torrent})
                .exitCode == 0);
    TTorrentFile model;
    QVERIFY(loadTorrent(torrent, model));
    // InfoHash holds raw bytes, not hex. Zero bytes inside it survive, since the conversion goes
    // by the length of the string.
    const QByteArray hash = QByteArray::fromStdString(model.InfoHash);
    QVERIFY2(tracker.start({hash}, false), qPrintable(tracker.error()));
    // This has to come before the scrape, which expects to find exactly this one seed.
    QVERIFY(tracker.announceSeed(hash, 7000));

    // --tracker takes the place of the addresses stored in the torrent; the output has a single
    // line, for this tracker alone.
    const ProcessResult scrape = cli({"scrape", torrent, "--tracker", tracker.announceUrl()});
    QCOMPARE(scrape.exitCode, 0);
    QCOMPARE(QString::fromUtf8(scrape.out), tracker.announceUrl() + "\tseeds 1\tpeers 0\n");

    // The torrent's own trackers: one that is down, one that cannot be scraped.
    const ProcessResult own = cli({"scrape", torrent});
    // Both trackers fail, each for its own reason, and each still gets a line, the main tracker
    // first. By convention a scrape address is made from a last path part that begins with
    // "announce", which "tracker.php" does not.
    QCOMPARE(own.exitCode, 1);
    QCOMPARE(QString::fromUtf8(own.out),
             "http://127.0.0.1:1/announce\t" + text(Text::torrent_error_server) +
                 "\nhttp://127.0.0.1:2/tracker.php\t" + text(Text::torrent_scraple_error) + "\n");

    const ProcessResult online = cli({"ping", tracker.announceUrl()});
    QCOMPARE(online.exitCode, 0);
    QCOMPARE(QString::fromUtf8(online.out).trimmed(), text(Text::tracker_status) + " Online");
    // The port was free a moment ago, so nothing should be listening there and the connection is
    // refused.
    const ProcessResult offline =
        cli({"ping", QStringLiteral("http://127.0.0.1:%1/announce").arg(freeLoopbackPort())});
    QCOMPARE(offline.exitCode, 1);
    QCOMPARE(QString::fromUtf8(offline.out).trimmed(), text(Text::tracker_status) + " Offline");
}

// Guiless gives the tests a QCoreApplication, so they run without a display. The class has
// Q_OBJECT in a .cpp file, which is why the moc output is included below.
QTEST_GUILESS_MAIN(TestTorrentCli)
#include "tst_torrentcli.moc"
