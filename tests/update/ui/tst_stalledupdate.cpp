// An update that apply cannot put in place (a read-only update folder): the real programs hand
// it over once, apply says so when it starts the program again, and neither that start nor a
// later one hands it over again; the main window tells the user where the files wait.
#include "housekeeping.h"
#include "languagetexts.h"
#include "stalledupdate.h"
#include "testfiles.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <unistd.h>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

const QString kBin = QStringLiteral(ZEMBRAX_BIN_DIR);

} // namespace

class TestStalledUpdate final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_state;

    // zembrax of the build over the folder, with the test's state folder; its output, and
    // that of the programs it starts, goes to a file, which outlives it.
    void startProgram(QProcess &program, const ProgramFolder &folder, const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_state.path());
        program.setProcessEnvironment(env);
        const QString output = folder.file(QStringLiteral("output.txt"));
        program.setStandardOutputFile(output, QIODevice::Append);
        program.setStandardErrorFile(output, QIODevice::Append);
        program.start(kBin + QStringLiteral("/zembrax"), arguments);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_state.isValid());
        qputenv("XDG_STATE_HOME", m_state.path().toUtf8());
    }

    // The whole round with the real programs: zembrax hands the update to apply, which can
    // move nothing out of the read-only folder and starts the program saying so; that start and
    // the next run their window, and neither hands over again.
    void aStalledUpdateIsHandedOverOnce()
    {
        if (::geteuid() == 0)
            QSKIP(kRootWritesAnyway);
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        QVERIFY(QFile::copy(kBin + QStringLiteral("/apply"), folder.program(kApplyProgramName)));
        // apply starts the folder's own zembrax: this one records how it was started, once.
        QVERIFY(writeRecordingProgram(folder.program(kMainProgramName)));
        QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/english.lng"), "waiting"));
        const ReadOnlyFolder readOnly(folder.updateFolder());

        QProcess first;
        startProgram(first, folder, {QStringLiteral("--dir"), folder.path()});
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(first.exitCode(), 0);
        const QString restarted = folder.program(kMainProgramName) + QStringLiteral(".ran");
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo(restarted).size() > 0; }, 40000));
        const QStringList arguments = QString::fromUtf8(readFile(restarted).trimmed()).split(u' ');
        QCOMPARE(arguments, (QStringList{"--dir", folder.path(), kAfterStalledApply}));
        const QByteArray said = readFile(folder.file(QStringLiteral("output.txt")));
        QVERIFY2(said.contains("english.lng could be neither put in place nor removed"),
                 said.constData());
        QVERIFY(!said.contains("was removed"));

        // From here on a hand-over would only be recorded.
        QVERIFY(QFile::remove(folder.program(kApplyProgramName)));
        QVERIFY(writeRecordingProgram(folder.program(kApplyProgramName)));
        for (const QStringList &start : {arguments, QStringList{"--dir", folder.path()}}) {
            QFile::remove(folder.lockFile(kMainProgramName));
            QFile::remove(folder.configFile());
            QProcess program;
            startProgram(program, folder, start);
            // Its lock is taken once it blocks signals for its own handling: from then on a
            // SIGTERM ends it as "Zakończ" does, with the settings saved.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return QFile::exists(folder.lockFile(kMainProgramName)) ||
                           program.state() == QProcess::NotRunning;
                },
                20000));
            if (program.state() == QProcess::Running)
                ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
            QVERIFY(program.waitForFinished(20000));
            QVERIFY2(QFile::exists(folder.configFile()), qPrintable(start.join(u' ')));
            QTest::qWait(100);
            QVERIFY2(!QFile::exists(folder.program(kApplyProgramName) + QStringLiteral(".ran")),
                     qPrintable(start.join(u' ')));
        }
        QVERIFY(QFile::exists(stalledUpdateRecord(folder)));
        QCOMPARE(readFile(folder.updateFolder() + QStringLiteral("/english.lng")), "waiting");
    }

    // The start that skips the hand-over tells the user in the message panel, both when apply
    // has just restarted it and at a later start.
    void theWindowSaysWhereTheUpdateWaits_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("restarted by apply") << "after apply";
        QTest::newRow("a later start") << "later";
        QTest::newRow("nothing waits") << "nothing";
    }

    void theWindowSaysWhereTheUpdateWaits()
    {
        QFETCH(QString, start);
        WindowFixture fixture({});
        const ProgramFolder folder(fixture.folder().path());
        QVERIFY(writeRecordingProgram(folder.program(kApplyProgramName)));
        if (start != u"nothing")
            QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/english.lng"), "waiting"));
        if (start == u"later") {
            Program restartedByApply(folder.path());
            QCOMPARE(restartedByApply.housekeep(true), HousekeepingResult::UpdateStalled);
        }

        QCOMPARE(fixture.program().housekeep(start == u"after apply"),
                 start == u"nothing" ? HousekeepingResult::Continue
                                     : HousekeepingResult::UpdateStalled);
        QVERIFY(fixture.show());
        const QString told =
            QStringLiteral("Nie udało się zainstalować aktualizacji; pobrane pliki "
                           "czekają w folderze ") +
            QDir::toNativeSeparators(folder.updateFolder());
        if (start == u"nothing")
            QVERIFY(fixture.panel(StatusPanel::Message).isEmpty());
        else
            QCOMPARE(fixture.panel(StatusPanel::Message), told);
        QVERIFY(!QFile::exists(folder.program(kApplyProgramName) + QStringLiteral(".ran")));
    }
};

QTEST_MAIN(TestStalledUpdate)
#include "tst_stalledupdate.moc"
