// zembrax-cli download run as a user runs it, against a loopback site through http_proxy: the
// .torrent files of a saved list's rows under names that never replace a file, one line per file,
// the rows a user may name and those refused, and the exit codes, down to a Ctrl+C in the middle
// of a slow download that leaves nothing partial.
#include "downloadrows.h"
#include "enginefolder.h"
#include "loopbacksite.h"
#include "resultlistfile.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

struct Run
{
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

} // namespace

class TestCliDownload : public QObject
{
    Q_OBJECT

    LoopbackSite m_site;
    std::unique_ptr<EngineFolder> m_program;
    std::unique_ptr<QTemporaryDir> m_target;
    QString m_list;

    void startCli(QProcess &process, const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("http_proxy"), QString::fromStdString(m_site.proxyUrl()));
        env.insert(QStringLiteral("no_proxy"), QStringLiteral("127.0.0.1,localhost"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_target->path());
        process.start(QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-cli"),
                      QStringList{QStringLiteral("download")} + arguments);
    }

    Run run(const QStringList &arguments)
    {
        QProcess process;
        startCli(process, arguments);
        Run ran;
        if (!process.waitForFinished(30000))
            return ran;
        ran.exitCode = process.exitCode();
        ran.out =
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        ran.err =
            QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        ran.out.sort();
        ran.err.sort();
        return ran;
    }

    // The list and program folder the download reads: arguments for them, then extra.
    QStringList withList(const QStringList &extra) const
    {
        return QStringList{m_list, QStringLiteral("--program-dir"), m_program->path()} + extra;
    }

    bool saveList(const QList<ResultRecord> &rows) { return SaveResultList(rows, m_list); }

    QString target(const QString &name) const { return m_target->filePath(name); }

    bool fileRequested() const
    {
        for (const auto &request : m_site.requests()) {
            if (request.host == "files.test" || request.host == "details.test")
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        for (const std::string name : {"a", "b", "c", "d", "e"}) {
            m_site.setPage("files.test/" + name + ".torrent",
                           {torrentNamed(name).toStdString(), "application/x-bittorrent"});
        }
        // A byte every half second: a download that is half way through for seconds.
        m_site.setPage("files.test/slow.torrent",
                       {torrentNamed("slow").toStdString(), "application/x-bittorrent", 200,
                        std::chrono::milliseconds(0), std::chrono::milliseconds(500)});
        m_site.setPage("details.test/1", {"<a href=http://files.test/e.torrent>pobierz</a>"});
    }

    void init()
    {
        m_program = std::make_unique<EngineFolder>();
        QVERIFY(m_program->addTestEngine(QStringLiteral("alpha")));
        m_target = std::make_unique<QTemporaryDir>();
        m_list = m_program->path() + QStringLiteral("/lista.zbr");
        m_site.clearRequests();
    }

    void everyResultRowIsSavedUnderANameOfItsOwn()
    {
        QVERIFY(saveList(
            {downloadRow(QStringLiteral("Ubuntu"), QStringLiteral("http://files.test/a.torrent")),
             downloadRow(QStringLiteral("UBUNTU"), QStringLiteral("http://files.test/b.torrent")),
             downloadRow(QStringLiteral("Debian/../x"),
                         QStringLiteral("http://files.test/c.torrent")),
             downloadRow(QStringLiteral("Fails"),
                         QStringLiteral("http://files.test/missing.torrent")),
             downloadRow(QStringLiteral("From details"), {}, QStringLiteral("Alpha"),
                         QStringLiteral("http://details.test/1"))}));
        QFile existing(target(QStringLiteral("ubuntu.torrent")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("mine");
        existing.close();

        const Run ran = run(withList({QStringLiteral("--dir"), m_target->path()}));
        QCOMPARE(ran.exitCode, 1);
        QCOMPARE(ran.err, QStringList{QStringLiteral("4\tFails\tNie można ściągnąć pliku")});
        QCOMPARE(ran.out.size(), 4);
        QHash<QString, QString> saved;
        for (const QString &line : ran.out) {
            const QStringList parts = line.split(u'\t');
            QCOMPARE(parts.size(), 2);
            saved[parts[0]] = parts[1];
        }
        QCOMPARE(saved.value(QStringLiteral("3")), target(QStringLiteral("Debian_.._x.torrent")));
        QCOMPARE(saved.value(QStringLiteral("5")), target(QStringLiteral("From details.torrent")));
        // Both names are taken by the file already there, letter case ignored, and by each other.
        QStringList ubuntu{QFileInfo(saved.value(QStringLiteral("1"))).fileName(),
                           QFileInfo(saved.value(QStringLiteral("2"))).fileName()};
        ubuntu.sort(Qt::CaseInsensitive);
        QVERIFY2(
            ubuntu[0].compare(QStringLiteral("ubuntu (2).torrent"), Qt::CaseInsensitive) == 0 &&
                ubuntu[1].compare(QStringLiteral("ubuntu (3).torrent"), Qt::CaseInsensitive) == 0,
            qPrintable(ubuntu.join(u',')));
        QCOMPARE(readFile(saved.value(QStringLiteral("1"))), torrentNamed("a"));
        QCOMPARE(readFile(saved.value(QStringLiteral("2"))), torrentNamed("b"));
        QCOMPARE(readFile(saved.value(QStringLiteral("3"))), torrentNamed("c"));
        QCOMPARE(readFile(saved.value(QStringLiteral("5"))), torrentNamed("e"));
        QCOMPARE(readFile(target(QStringLiteral("ubuntu.torrent"))), QByteArray("mine"));
        QCOMPARE(everyEntryOf(m_target->path()).size(), 5);
        // Counted in the program folder's link history, as the window's download counts.
        QVERIFY(readFile(m_program->path() + QStringLiteral("/historylink.zb"))
                    .contains("http://files.test/e.torrent^^||^^"));
    }

    void namedRowsOnlyIntoTheCurrentFolder()
    {
        QVERIFY(saveList(
            {downloadRow(QStringLiteral("A"), QStringLiteral("http://files.test/a.torrent")),
             downloadRow(QStringLiteral("B"), QStringLiteral("http://files.test/b.torrent")),
             downloadRow(QStringLiteral("C"), QStringLiteral("http://files.test/c.torrent"))}));
        // A row named twice is downloaded once.
        const Run ran =
            run(withList({QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("3")}));
        QCOMPARE(ran.exitCode, 0);
        QCOMPARE(ran.err, QStringList());
        QCOMPARE(ran.out, QStringList({"1\t" + target(QStringLiteral("A.torrent")),
                                       "3\t" + target(QStringLiteral("C.torrent"))}));
        QCOMPARE(everyEntryOf(m_target->path()), QStringList({"A.torrent", "C.torrent"}));
    }

    void rowsThatAreNoResultsAreRefused_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        const QString status = QStringLiteral("row 2 is a status row, not a result");
        QTest::newRow("a status row") << QStringList{"2"} << status;
        QTest::newRow("a status row after a good one") << QStringList{"1", "2"} << status;
        QTest::newRow("zero") << QStringList{"0"} << "no row 0: the list has 3 rows";
        QTest::newRow("the last row and one too many")
            << QStringList{"3", "4"} << "no row 4: the list has 3 rows";
        QTest::newRow("more than a list holds")
            << QStringList{"65536"} << "no row 65536: the list has 3 rows";
        QTest::newRow("far more") << QStringList{"00000000000000000001"}
                                  << "no row 00000000000000000001: the list has 3 rows";
        QTest::newRow("not a number") << QStringList{"x"} << "not a row number: x";
        QTest::newRow("a number and more") << QStringList{"1x"} << "not a row number: 1x";
        QTest::newRow("a sign") << QStringList{"+1"} << "not a row number: +1";
        QTest::newRow("a negative number") << QStringList{"-1"} << "Unknown option '1'.";
        QTest::newRow("blanks") << QStringList{" 1"} << "not a row number:  1";
        QTest::newRow("empty") << QStringList{""} << "not a row number: ";
    }

    void rowsThatAreNoResultsAreRefused()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        ResultRecord status = ResultRecord::statusRow(QStringLiteral("Trwa wyszukiwanie . . ."));
        QVERIFY(saveList(
            {downloadRow(QStringLiteral("A"), QStringLiteral("http://files.test/a.torrent")),
             status,
             downloadRow(QStringLiteral("C"), QStringLiteral("http://files.test/c.torrent"))}));
        const Run ran = run(withList(rows));
        QCOMPARE(ran.exitCode, 2);
        QCOMPARE(ran.out, QStringList());
        QVERIFY2(ran.err.contains("zembrax-cli: " + message), qPrintable(ran.err.join(u'\n')));
        QVERIFY(!fileRequested());
        QCOMPARE(everyEntryOf(m_target->path()), QStringList());
    }

    void aStatusRowIsSkippedWhenNoRowIsNamed()
    {
        QVERIFY(saveList(
            {ResultRecord::statusRow(QStringLiteral("Trwa wyszukiwanie . . .")),
             downloadRow(QStringLiteral("B"), QStringLiteral("http://files.test/b.torrent"))}));
        const Run ran = run(withList({}));
        QCOMPARE(ran.exitCode, 0);
        QCOMPARE(ran.out, QStringList{"2\t" + target(QStringLiteral("B.torrent"))});

        // A search that found nothing: there is nothing to download.
        QVERIFY(saveList({ResultRecord::statusRow(
            QStringLiteral("Wyszukiwanie zakończone. Nic nie znaleziono ..."))}));
        m_site.clearRequests();
        const Run none = run(withList({}));
        QCOMPARE(none.exitCode, 0);
        QCOMPARE(none.out, QStringList());
        QCOMPARE(none.err, QStringList());
        QVERIFY(!fileRequested());
    }

    void aBadListOrBadArgumentsEndWithTwo()
    {
        QVERIFY(saveList(
            {downloadRow(QStringLiteral("A"), QStringLiteral("http://files.test/a.torrent"))}));
        const QString notAList = m_program->path() + QStringLiteral("/nazwa.zbr");
        QFile foreign(notAList);
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("<html>");
        foreign.close();
        const QByteArray whole = readFile(m_list);
        const QString damaged = m_program->path() + QStringLiteral("/damaged.zbr");
        QFile cut(damaged);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(whole.left(whole.size() - 1));
        cut.close();

        const Run missing = run({m_program->path() + QStringLiteral("/brak.zbr")});
        QCOMPARE(missing.exitCode, 2);
        QCOMPARE(missing.err,
                 QStringList{QStringLiteral("zembrax-cli: Plik \"brak.zbr\" nie istnieje!")});
        const Run foreignRun = run({notAList});
        QCOMPARE(foreignRun.exitCode, 2);
        QCOMPARE(foreignRun.err, QStringList{QStringLiteral(
                                     "zembrax-cli: \"nazwa.zbr\" nie jest prawidłowym plikiem "
                                     "wyników!")});
        const Run damagedRun = run({damaged});
        QCOMPARE(damagedRun.exitCode, 2);
        QCOMPARE(damagedRun.err, QStringList{QStringLiteral(
                                     "zembrax-cli: Plik \"damaged.zbr\" jest uszkodzony. Wczytano "
                                     "tylko część wyników.")});
        QCOMPARE(run({}).exitCode, 2);
        QCOMPARE(run(withList({QStringLiteral("--dir"), QStringLiteral("/nonexistent/zembrax")}))
                     .exitCode,
                 2);
        QCOMPARE(run({m_list, QStringLiteral("--program-dir"), QStringLiteral("/nonexistent/z")})
                     .exitCode,
                 2);
        QCOMPARE(run(withList({QStringLiteral("--fast")})).exitCode, 2);
        QVERIFY(!fileRequested());
        QCOMPARE(everyEntryOf(m_target->path()), QStringList());
    }

    void helpNamesTheCommand()
    {
        QProcess process;
        startCli(process, {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().startsWith(
            "Usage: zembrax-cli download LIST.zbr [ROW...] [--dir FOLDER]"));
        QProcess all;
        all.start(QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-cli"), {QStringLiteral("--help")});
        QVERIFY(all.waitForFinished(10000));
        QVERIFY(all.readAllStandardOutput().contains("\n  download LIST.zbr [ROW...]"));
    }

    // Ctrl+C or SIGTERM stop the downloads: the file saved stays, the one half way through
    // leaves nothing behind, and the exit code says it was stopped.
    void aStopLeavesNothingPartial_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }

    void aStopLeavesNothingPartial()
    {
        QFETCH(int, signal);
        QVERIFY(saveList(
            {downloadRow(QStringLiteral("Quick"), QStringLiteral("http://files.test/a.torrent")),
             downloadRow(QStringLiteral("Slow"),
                         QStringLiteral("http://files.test/slow.torrent"))}));
        QProcess process;
        startCli(process, withList({}));
        QVERIFY(QTest::qWaitFor(
            [&process] { return process.canReadLine() || process.state() == QProcess::NotRunning; },
            10000));
        QCOMPARE(QString::fromUtf8(process.readLine()),
                 "1\t" + target(QStringLiteral("Quick.torrent")) + u'\n');
        // A few bytes of the slow one have arrived.
        QTest::qWait(1200);
        QCOMPARE(process.state(), QProcess::Running);
        QCOMPARE(everyEntryOf(m_target->path()).size(),
                 2); // the saved file and the batch's folder
        ::kill(static_cast<pid_t>(process.processId()), signal);
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(everyEntryOf(m_target->path()), QStringList{"Quick.torrent"});
        QCOMPARE(readFile(target(QStringLiteral("Quick.torrent"))), torrentNamed("a"));
    }
};

QTEST_GUILESS_MAIN(TestCliDownload)
#include "tst_clidownload.moc"
