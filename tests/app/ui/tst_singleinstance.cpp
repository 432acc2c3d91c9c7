// One program per user and program folder: a later start asks the running one to show its
// window and ends.
#include "singleinstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace zembrax;

// Claims a program folder more than once and checks who keeps it. The first two tests claim twice
// inside one process, with the later claim in its own thread while the test's event loop runs, so
// the first instance can answer. The last test starts the real program twice on one folder and
// compares how both processes end.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void aLaterClaimAsksTheFirstToShowItself()
    {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QVERIFY(first.claim());
        QSignalSpy asked(&first, &SingleInstance::activationRequested);

        // Starts as true, so the final check passes only if the second claim really ran and was
        // refused.
        bool secondRuns = true;
        QThread *thread = QThread::create([&] {
            SingleInstance second(folder.path());
            secondRuns = second.claim();
        });
        thread->start();
        QVERIFY(asked.wait(5000));
        QVERIFY(thread->wait(5000));
        // Only after the wait: destroying a QThread that is still running ends the process.
        delete thread;
        QVERIFY(!secondRuns);
    }

    void aLaterStartHandsItsFileToTheFirst()
    {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QVERIFY(first.claim());
        QSignalSpy asked(&first, &SingleInstance::activationRequested);
        QSignalSpy file(&first, &SingleInstance::fileOpenRequested);
        // A name with a line break and non-ASCII letters arrives whole.
        const QString path = folder.filePath(QStringLiteral("Zażółć\nnowa linia %41.torrent"));

        QThread *thread = QThread::create([&] {
            SingleInstance second(folder.path());
            (void)second.claim(path);
        });
        thread->start();
        QVERIFY(file.wait(5000));
        QVERIFY(thread->wait(5000));
        delete thread;
        // One later start gives one request to show the window and one to open the file, not
        // repeats of either.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(file.size(), 1);
        QCOMPARE(file.first().first().toString(), path);
    }

    void otherFoldersRunSideBySide()
    {
        QTemporaryDir one;
        QTemporaryDir two;
        // The server name depends on the folder, so both claims below succeed even within one
        // process.
        QVERIFY(SingleInstance::serverName(one.path()) != SingleInstance::serverName(two.path()));
        SingleInstance first(one.path());
        SingleInstance second(two.path());
        QVERIFY(first.claim());
        QVERIFY(second.claim());
    }

    void aSecondProgramEndsAndTheFirstStays()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("engines")));
        const QString program = QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess first;
        first.setProcessEnvironment(environment);
        first.start(program, {QStringLiteral("--dir"), folder.path()});
        QVERIFY(first.waitForStarted());
        // The first is running once it listens.
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Each try uses a fresh socket and waits up to 100 ms, repeated for at most 10
                // seconds. Starting the second program earlier could let it claim the folder
                // first.
                QLocalSocket probe;
                probe.connectToServer(SingleInstance::serverName(folder.path()));
                return probe.waitForConnected(100);
            },
            10000));

        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(program, {QStringLiteral("--dir"), folder.path()});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        QVERIFY(first.waitForFinished(10000));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
