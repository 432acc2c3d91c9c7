// The program run as a user runs it, offscreen, ended by a signal instead of "Zakończ": a
// terminal's Ctrl+C, SIGTERM, or the SIGHUP of a session that logs out. It ends as "Zakończ"
// ends it: settings and the engine list are saved whole, the temporary .torrent is gone, and no
// half-written file is left.
#include "enginefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

using zembrax::testing::EngineFolder;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestProgramSignals final : public QObject
{
    Q_OBJECT

private slots:
    void signalEndsLikeExit_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void signalEndsLikeExit()
    {
        QFETCH(int, signal);
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        QVERIFY(folder.addTestEngine(QStringLiteral("beta")));
        QVERIFY(folder.writeFile(QStringLiteral("engines.fnd"), "beta.so^^||^^0\r\n"));
        QVERIFY(folder.writeFile(QStringLiteral("config.ini"),
                                 "[Own]\r\nkept=1\r\n[Update]\r\nAutomatycznie=0\r\n"
                                 "[Search]\r\nTimeout=7\r\n"));
        QVERIFY(folder.writeFile(QStringLiteral("~temp.torrent"), "d4:infod4:name1:xee"));

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Nothing leaves the machine: the maker's server is out of reach.
        env.insert(QStringLiteral("http_proxy"), QStringLiteral("http://127.0.0.1:1"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax"), {"--dir", folder.path()});
        // Once the lock is taken the program holds the signals for its window.
        QVERIFY(QTest::qWaitFor(
            [&] { return QFile::exists(folder.path() + QStringLiteral("/zembrax.lock")); }, 10000));
        QTest::qWait(500);
        ::kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY(program.waitForFinished(15000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        const QByteArray config = readFile(folder.path() + QStringLiteral("/config.ini"));
        QVERIFY2(config.contains("[Window]"), config.constData());
        QVERIFY(config.contains("kept=1"));
        QVERIFY(config.contains("Timeout=7"));
        QCOMPARE(readFile(folder.path() + QStringLiteral("/engines.fnd")),
                 QByteArray("alpha.so^^||^^-1\r\nbeta.so^^||^^0\r\n"));
        QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/~temp.torrent")));
        // A file saved whole leaves no temporary copy beside it.
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        const QRegularExpression temporary(QStringLiteral("\\.(ini|fnd|txt)\\..+$"));
        for (const QString &name : files)
            QVERIFY2(!temporary.match(name).hasMatch(), qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(TestProgramSignals)
#include "tst_programsignals.moc"
