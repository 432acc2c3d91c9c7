// zembrax-cli search and list run as a user runs them, against a loopback site through
// http_proxy: a search saved as a list reads back with list; --json gives one array a script
// parses.
#include "enginefolder.h"
#include "loopbacksite.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using zembrax::testing::EngineFolder;
using zembrax::testing::LoopbackSite;

namespace {

struct Run
{
    int exitCode = -1;
    QStringList out;
    QStringList err;
    QByteArray stdoutBytes;
};

} // namespace

class TestCliSearch : public QObject
{
    Q_OBJECT

    LoopbackSite m_site;

    // Puts the subcommand in front, so the tests of searching give only what follows "search";
    // other subcommands go through runCli().
    Run run(const QStringList &arguments) { return runCli(QStringList{"search"} + arguments); }

    Run runCli(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("http_proxy"), QString::fromStdString(m_site.proxyUrl()));
        env.insert(QStringLiteral("no_proxy"), QStringLiteral("127.0.0.1,localhost"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-cli"), arguments);
        Run result;
        if (!process.waitForFinished(30000))
            return result;
        result.exitCode = process.exitCode();
        result.stdoutBytes = process.readAllStandardOutput();
        result.out = QString::fromUtf8(result.stdoutBytes).split(u'\n', Qt::SkipEmptyParts);
        result.err =
            QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        return result;
    }

private slots:
    void initTestCase()
    {
        // The second row has only three of the nine fields. A search without a filter accepts both
        // rows, so alpha gives two results there.
        m_site.setPage("alpha.test",
                       {"Ubuntu ISO^^^700 MB^^^Alpha^^^Apps^^^2008^^^5^^^1^^^d1^^^t1\n"
                        "Ubuntu CAM^^^1 GB^^^Alpha\n"});
        // A page without rows: the search finds nothing.
        m_site.setPage("empty.test", {"\n"});
        // A site that answers only after the test has stopped the search.
        m_site.setPage("slow.test",
                       {"Late^^^1 MB^^^Slow\n", "text/html", 200, std::chrono::milliseconds(6000)});
        // The bytes C5 BC are the letter ż in UTF-8, which the expected output checks. The row
        // ends at its sixth field, so the later columns have to be filled in by the program.
        m_site.setPage("beta.test", {"Ubuntu \xC5\xBC^^^1,5 GB^^^Beta^^^TV^^^^^^0012\n",
                                     "text/html; charset=utf-8"});
    }

    void printsAcceptedRecordsAndOneLinePerEngine()
    {
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        QVERIFY(folder.addTestEngine(QStringLiteral("beta")));
        // No page is set for refused.test, which makes this the engine that fails while the others
        // succeed.
        QVERIFY(folder.addTestEngine(QStringLiteral("refused")));
        QVERIFY(folder.addTestEngine(QStringLiteral("slow")));
        // Turns slow off. Its page would add a "Late" row and a fourth status line, so the
        // comparisons below also show that it was not asked.
        QVERIFY(folder.writeFile(QStringLiteral("engines.fnd"), "slow.so^^||^^0\r\n"));
        // The filter drops "Ubuntu CAM" although it is written here in lower case.
        QVERIFY(folder.writeFile(QStringLiteral("config.ini"), "[AdvSearch]\r\nStrings=cam\r\n"));

        const Run result = run({QStringLiteral("--dir"), folder.path(), QStringLiteral("ubuntu")});
        QCOMPARE(result.exitCode, 0);
        QStringList out = result.out;
        // Rows are compared without regard to the order they are printed in; the status lines
        // below are not sorted, so their order is checked.
        out.sort();
        // Each row is the nine fields followed by three numbers for size, and the sixth and
        // seventh fields. For alpha, 700 MB gives 700 * 1024 = 716800. For beta, "0012" stays as
        // text but counts as 12, and the absent seventh field shows as "-" and counts as 0.
        QCOMPARE(
            out,
            QStringList({
                "Ubuntu ISO\t700 MB\tAlpha\tProgramy\t2008\t5\t1\td1\tt1\t716800\t5\t1",
                QStringLiteral("Ubuntu ż\t1,5 GB\tBeta\tSeriale\t\t0012\t-\t\t\t1048626\t12\t0"),
            }));
        QCOMPARE(result.err.size(), 3);
        // The count is of accepted rows: alpha sent two and the filter left one.
        QCOMPARE(result.err[0], QStringLiteral("alpha.so\tok\t1"));
        QCOMPARE(result.err[1], QStringLiteral("beta.so\tok\t1"));
        QVERIFY2(result.err[2].startsWith(QStringLiteral("refused.so\tfailed\t")),
                 qPrintable(result.err[2]));
    }

    void jsonGivesOneArrayOfTheResults()
    {
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        QVERIFY(folder.addTestEngine(QStringLiteral("beta")));
        QVERIFY(folder.addTestEngine(QStringLiteral("refused")));
        QVERIFY(folder.writeFile(QStringLiteral("config.ini"), "[AdvSearch]\r\nStrings=cam\r\n"));
        const Run result = run({QStringLiteral("--dir"), folder.path(), QStringLiteral("--json"),
                                QStringLiteral("ubuntu")});
        QCOMPARE(result.exitCode, 0);
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(result.stdoutBytes, &error);
        QVERIFY2(error.error == QJsonParseError::NoError,
                 qPrintable(error.errorString() + u'\n' + QString::fromUtf8(result.stdoutBytes)));
        QVERIFY(json.isArray());
        QJsonArray rows = json.array();
        QCOMPARE(rows.size(), 2);
        // The engines answer in any order.
        if (rows[0].toObject().value(QStringLiteral("engine")) != QStringLiteral("alpha.so"))
            rows = QJsonArray{rows[1], rows[0]};
        const QJsonObject alpha{
            {"name", "Ubuntu ISO"},   {"size", "700 MB"},   {"source", "Alpha"},
            {"category", "Programy"}, {"added", "2008"},    {"seeders", "5"},
            {"leechers", "1"},        {"detailsUrl", "d1"}, {"torrentUrl", "t1"},
            {"sizeKey", 716800},      {"seedersKey", 5},    {"leechersKey", 1},
            {"engine", "alpha.so"}};
        const QJsonObject beta{{"name", QStringLiteral("Ubuntu ż")},
                               {"size", "1,5 GB"},
                               {"source", "Beta"},
                               {"category", "Seriale"},
                               {"added", ""},
                               {"seeders", "0012"},
                               {"leechers", "-"},
                               {"detailsUrl", ""},
                               {"torrentUrl", ""},
                               {"sizeKey", 1048626},
                               {"seedersKey", 12},
                               {"leechersKey", 0},
                               {"engine", "beta.so"}};
        QCOMPARE(rows[0].toObject(), alpha);
        QCOMPARE(rows[1].toObject(), beta);
        // One object a line, for people reading it and for grep.
        QCOMPARE(result.out.size(), 4);
        // The engines' lines stay on stderr.
        QCOMPARE(result.err.size(), 3);
        QCOMPARE(result.err[0], QStringLiteral("alpha.so\tok\t1"));
        QCOMPARE(result.err[1], QStringLiteral("beta.so\tok\t1"));
        QVERIFY2(result.err[2].startsWith(QStringLiteral("refused.so\tfailed\t")),
                 qPrintable(result.err[2]));
    }

    // "Wyszukiwanie zakończone. Nic nie znaleziono ..." is a status row, not a result.
    void jsonOfASearchThatFoundNothingIsAnEmptyArray()
    {
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("empty")));
        const QString saved = folder.path() + QStringLiteral("/none.zbr");
        const Run result = run({QStringLiteral("--dir"), folder.path(), QStringLiteral("--json"),
                                QStringLiteral("--save"), saved, QStringLiteral("nothing-here")});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.stdoutBytes, QByteArray("[]\n"));
        QCOMPARE(result.err, QStringList{QStringLiteral("empty.so\tok\t0")});
        // The saved list keeps its status row as without --json.
        QCOMPARE(runCli({QStringLiteral("list"), saved}).out.size(), 1);
    }

    // Ctrl+C, SIGTERM or a closed terminal stop a running search: nothing is saved, and the
    // exit code says it was stopped.
    void aStoppedSearchSavesNothing_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void aStoppedSearchSavesNothing()
    {
        QFETCH(int, signal);
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        QVERIFY(folder.addTestEngine(QStringLiteral("slow")));
        const QString saved = folder.path() + QStringLiteral("/stopped.zbr");
        // The site is shared by all data rows. Without this, the request for slow.test logged
        // under the previous signal would satisfy slowAsked at once, and the signal could arrive
        // before the search had begun.
        m_site.clearRequests();
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("http_proxy"), QString::fromStdString(m_site.proxyUrl()));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-cli"),
                      {"search", "--dir", folder.path(), "--save", saved, "ubuntu"});
        // True once slow.test has been asked. Its answer takes 6 seconds, so a signal sent right
        // after this finds the search still running.
        const auto slowAsked = [this] {
            for (const auto &request : m_site.requests()) {
                if (request.host == "slow.test")
                    return true;
            }
            return false;
        };
        QVERIFY(QTest::qWaitFor(slowAsked, 10000));
        ::kill(static_cast<pid_t>(process.processId()), signal);
        // The limit of 5 seconds is below the 6 second delay of slow.test, so the program has to
        // give up the pending page instead of waiting for it.
        QVERIFY(process.waitForFinished(5000));
        // A process killed by the signal itself would report CrashExit; NormalExit means that it
        // handled the signal and left on its own. The exit code is meaningful only in that case.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // 130 is the shell's 128 + 2 for SIGINT, expected here for all three signals.
        QCOMPARE(process.exitCode(), 130);
        QStringList left = QDir(folder.path()).entryList(QDir::Files);
        QVERIFY2(!left.contains(QStringLiteral("stopped.zbr")), qPrintable(left.join(u' ')));
        // The history may be there or not; any other visible file, such as a partly written list
        // under another name, fails the comparison.
        left.removeAll(QStringLiteral("history.zb"));
        QCOMPARE(left, QStringList());
    }

    void aSavedSearchReadsBackWithList()
    {
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        QVERIFY(folder.addTestEngine(QStringLiteral("beta")));
        const QString saved = folder.path() + QStringLiteral("/ubuntu.zbr");
        const Run search = run({QStringLiteral("--dir"), folder.path(), QStringLiteral("--save"),
                                saved, QStringLiteral("ubuntu")});
        QCOMPARE(search.exitCode, 0);
        const Run list = runCli({QStringLiteral("list"), saved});
        QCOMPARE(list.exitCode, 0);
        QCOMPARE(list.err, QStringList());
        QStringList searched = search.out;
        QStringList listed = list.out;
        searched.sort();
        listed.sort();
        // Two rows of alpha and one of beta, as this folder has no filter. The fixed size also
        // keeps two empty lists from passing as equal.
        QCOMPARE(listed.size(), 3);
        QCOMPARE(listed, searched);
        // The search was counted in the folder's history.
        QFile history(folder.path() + QStringLiteral("/history.zb"));
        QVERIFY(history.open(QIODevice::ReadOnly));
        QVERIFY(history.readAll().startsWith("ubuntu^^||^^"));
    }

    void aSearchThatFoundNothingSavesItsStatusRow()
    {
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("empty")));
        const QString saved = folder.path() + QStringLiteral("/none.zbr");
        // Finding nothing is a success: the exit code is 0 and the list is still written.
        QCOMPARE(run({QStringLiteral("--dir"), folder.path(), QStringLiteral("--save"), saved,
                      QStringLiteral("nothing-here")})
                     .exitCode,
                 0);
        const Run list = runCli({QStringLiteral("list"), saved});
        QCOMPARE(list.exitCode, 0);
        QCOMPARE(list.out,
                 QStringList{QStringLiteral("Wyszukiwanie zakończone. Nic nie znaleziono ...") +
                             QString(10, u'\t')});
    }

    void aListThatCannotBeSavedFailsAfterTheRows()
    {
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        // The parent folder no/such does not exist, so the save fails only once the search has its
        // results.
        const Run search =
            run({QStringLiteral("--dir"), folder.path(), QStringLiteral("--save"),
                 folder.path() + QStringLiteral("/no/such/folder.zbr"), QStringLiteral("ubuntu")});
        QCOMPARE(search.exitCode, 1);
        QCOMPARE(search.out.size(), 2);
        // The save error comes after the engines' status lines, hence last().
        QVERIFY(search.err.last().contains(QStringLiteral("no/such/folder.zbr")));
    }

    void listSaysWhatIsWrongWithAFile()
    {
        QTemporaryDir dir;
        const QString foreign = dir.filePath(QStringLiteral("nazwa.zbr"));
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One whole row, then a second one cut short; a tab and a line break inside a text.
        const QByteArray name("a\tb\nc");
        // The explicit lengths keep the NUL bytes, at which a plain literal would end. A text is
        // its length, low byte first, and then its bytes: the name is 5, 0 and five characters.
        QByteArray row = QByteArray("\x0a\x00", 2) + QByteArray(4, '\0') +
                         QByteArray(1, char(name.size())) + QByteArray(1, '\0') + name;
        for (int i = 0; i < 10; ++i)
            row += QByteArray("\x01\x00x", 3);
        // The name starts at offset 2 + 4 + 2 = 8, so left(9) ends the second row after one of the
        // five bytes its length promises.
        file.write(QByteArray("LVF\x02\x00", 5) + row + row.left(9));
        // Closing flushes the buffer; the child process could otherwise read an incomplete file.
        file.close();
        const Run damaged = runCli({QStringLiteral("list"), foreign});
        QCOMPARE(damaged.exitCode, 1);
        // The whole row is still printed despite exit code 1. The tab and the line break inside
        // the name come out as spaces, which keeps the row on one line with its columns in place.
        QCOMPARE(damaged.out,
                 QStringList{QStringLiteral("a b c") + QStringLiteral("\tx").repeated(10)});
        QCOMPARE(damaged.err, QStringList{QStringLiteral(
                                  "Plik \"nazwa.zbr\" jest uszkodzony. Wczytano tylko część "
                                  "wyników.")});

        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<html>");
        file.close();
        const Run notAList = runCli({QStringLiteral("list"), foreign});
        QCOMPARE(notAList.exitCode, 1);
        QCOMPARE(notAList.out, QStringList());
        QCOMPARE(notAList.err, QStringList{QStringLiteral(
                                   "\"nazwa.zbr\" nie jest prawidłowym plikiem wyników!")});

        const Run missing = runCli({QStringLiteral("list"), dir.filePath(QStringLiteral("b.zbr"))});
        QCOMPARE(missing.exitCode, 1);
        QCOMPARE(missing.err, QStringList{QStringLiteral("Plik \"b.zbr\" nie istnieje!")});
        // A missing argument is a usage error, 2, unlike the 1 for a file that cannot be read.
        QCOMPARE(runCli({QStringLiteral("list")}).exitCode, 2);
    }

    void usageErrorsExitWithTwoAndWriteOnlyToStderr_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no phrase") << QStringList{};
        QTest::newRow("unknown option") << QStringList{"--fast", "x"};
        QTest::newRow("dir without folder") << QStringList{"--dir"};
        QTest::newRow("missing folder") << QStringList{"--dir", "/nonexistent/zembrax", "x"};
    }

    void usageErrorsExitWithTwoAndWriteOnlyToStderr()
    {
        QFETCH(QStringList, arguments);
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY(!result.err.isEmpty());
        QVERIFY(result.out.isEmpty());
    }

    // The arguments are valid here, so the exit code is 1 and not the 2 of a usage error.
    void noEngineEnabledFails()
    {
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        QVERIFY(folder.writeFile(QStringLiteral("engines.fnd"), "alpha.so^^||^^0\r\n"));
        const Run result = run({QStringLiteral("--dir"), folder.path(), QStringLiteral("ubuntu")});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.err,
                 QStringList{QStringLiteral("Nie można rozpocząć wyszukiwania. Zaznacz w opcjach "
                                            "conajmniej jedną wyszukiwarkę")});
    }
};

// QProcess and qWaitFor() need no more than a QCoreApplication, so the test runs without a
// display.
QTEST_GUILESS_MAIN(TestCliSearch)
#include "tst_clisearch.moc"
