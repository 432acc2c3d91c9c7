// The update's rules without a network: which listed files count as changed, the names a list
// may use, the periodic check's interval, the start-up housekeeping and apply's moves on real
// files, the list's signature, "update.not", and how the updater shows sizes and kinds.
#include "applyupdate.h"
#include "declinelist.h"
#include "filedigest.h"
#include "housekeeping.h"
#include "processlock.h"
#include "programconfig.h"
#include "stalledupdate.h"
#include "testfiles.h"
#include "updatecomparison.h"
#include "updatedownloads.h"
#include "updateentry.h"
#include "updatefolder.h"
#include "updateschedule.h"
#include "updateserial.h"
#include "updatesignature.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

// Checks the update's rules one by one, mostly on real files in a temporary folder that each test
// makes for itself. Most tests build a list or a folder, run one function on it and compare the
// names, contents or texts that result. This content stands for the current version of a listed
// file: section() puts its digest and its 20 bytes into the list, and a file holding it counts as
// up to date. Slots ending in _data supply the rows for the slot of the same name. The apply test
// runs the built program itself, and so takes over half a minute.
const QByteArray kContent = "the current version\n";

QString md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// A list section for name whose current version is kContent.
QByteArray section(const QString &name, const QString &md5 = md5Of(kContent),
                   const QString &downloadName = {})
{
    // The address normally ends in the section's own name. A different downloadName builds the
    // cases where the two disagree. The size stays that of kContent even when another digest is
    // passed.
    const QString file = downloadName.isEmpty() ? name : downloadName;
    return QStringLiteral("[%1]\r\nmd5=%2\r\nurl=http://zembrax.test/files/%3\r\nsize=%4\r\n")
        .arg(name, md5, file)
        .arg(kContent.size())
        .toUtf8();
}

// Closes a list. Comparison drops the last section whatever it is called, so a list without this
// one would lose its last real file.
const QByteArray kInformation = "[informacje]\r\nopis=x\r\n";

// Keeps the order of the sections, so the comparisons also check that changed files come in list
// order.
QStringList names(const QList<UpdateSection> &sections)
{
    QStringList list;
    for (const UpdateSection &section : sections)
        list.append(section.name);
    return list;
}

// Waits up to 5 s for content, not just for existence, because a program started in the background
// may have created its file but not yet written to it. A new QFileInfo at each try avoids a
// remembered size.
bool waitForFile(const QString &path)
{
    return QTest::qWaitFor([&] { return QFileInfo(path).size() > 0; }, 5000);
}

} // namespace

class TestUpdateLogic final : public QObject
{
    Q_OBJECT

    // The user's state folder of these tests, where a stalled update is recorded.
    QTemporaryDir m_state;

private slots:
    void initTestCase()
    {
        QVERIFY(m_state.isValid());
        qputenv("XDG_STATE_HOME", m_state.path().toUtf8());
    }

    // Which files of the list count as changed for the main program: missing or another
    // digest, unless "update.not" declines that very version; plug-in libraries are looked for
    // in engines/; the last section describes the list and is never compared.
    void onlyMissingOrDifferentUndeclinedFilesAreOffered_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("declined");
        QTest::addColumn<QStringList>("changed");
        const QString other = md5Of("an older version");
        QTest::newRow("only the information") << kInformation << QByteArray() << QStringList();
        QTest::newRow("nothing but the last section")
            << section(QStringLiteral("missing.txt")) << QByteArray() << QStringList();
        QTest::newRow("same, missing, other digest")
            << section(QStringLiteral("same.txt")) + section(QStringLiteral("missing.txt")) +
                   section(QStringLiteral("old.txt")) + kInformation
            << QByteArray() << QStringList{"missing.txt", "old.txt"};
        QTest::newRow("library in engines") << section(QStringLiteral("engine01.so")) + kInformation
                                            << QByteArray() << QStringList();
        QTest::newRow("library name in capitals lies in the folder")
            << section(QStringLiteral("ENGINE01.SO")) + kInformation << QByteArray()
            << QStringList{"ENGINE01.SO"};
        QTest::newRow("no md5 never matches")
            << QByteArray("[same.txt]\r\nurl=http://zembrax.test/files/same.txt\r\n") + kInformation
            << QByteArray() << QStringList{"same.txt"};
        QTest::newRow("declined in any case")
            << section(QStringLiteral("missing.txt")) + kInformation
            << ("MISSING.TXT^^||^^" + md5Of(kContent).toLatin1() + "\r\n") << QStringList();
        QTest::newRow("declined another version")
            << section(QStringLiteral("missing.txt")) + kInformation
            << ("missing.txt^^||^^" + other.toLatin1() + "\r\n") << QStringList{"missing.txt"};
        // Names a list may not use are left out, as if the list did not hold them.
        QTest::newRow("hostile names")
            << section(QStringLiteral("../evil.txt")) + section(QStringLiteral("a/b.txt")) +
                   section(QStringLiteral("..")) +
                   section(QStringLiteral("x.txt"), md5Of(""), QStringLiteral("y.txt")) +
                   section(QStringLiteral("z.txt"), md5Of(""), QStringLiteral("z.txt__")) +
                   QByteArray("[ftp.txt]\r\nurl=ftp://zembrax.test/ftp.txt\r\n") +
                   section(QStringLiteral("fine.txt")) + kInformation
            << QByteArray() << QStringList{"fine.txt"};
        // Names of a folder, the program folder itself above all, each with a download name that
        // would pass on its own.
        const QList<std::pair<QString, QString>> folderNames = {
            {".", "._"}, {"..", ".._"}, {"", "_"}, {"./", "_"}, {"engines/", "_"}, {".\\", "_"},
        };
        for (const auto &[name, download] : folderNames) {
            QTest::addRow("section \"%s\"", qPrintable(name))
                << section(name, md5Of("other"), download) + section(QStringLiteral("fine.txt")) +
                       kInformation
                << QByteArray() << QStringList{"fine.txt"};
        }
        QTest::newRow("a new updater under its own section")
            << section(QStringLiteral("aktualizator"), md5Of(""), QStringLiteral("aktualizator_")) +
                   kInformation
            << QByteArray() << QStringList{"aktualizator"};
    }

    void onlyMissingOrDifferentUndeclinedFilesAreOffered()
    {
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, declined);
        QFETCH(QStringList, changed);
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        QVERIFY(writeFile(folder.file(QStringLiteral("same.txt")), kContent));
        QVERIFY(writeFile(folder.file(QStringLiteral("old.txt")), "an older version"));
        QVERIFY(writeFile(folder.engineLibrary(QStringLiteral("engine01.so")), kContent));
        QVERIFY(writeFile(folder.file(QStringLiteral("ENGINE01.SO")), "other"));
        QVERIFY(writeFile(folder.declinedUpdatesFile(), declined));
        const std::optional<DeclineList> declines = DeclineList::read(folder.declinedUpdatesFile());
        QCOMPARE(names(zembrax::changedFiles(UpdateList::fromBytes(list), folder, declines)),
                 changed);

        // The same on the worker that the windows use.
        BackgroundComparison comparison;
        QSignalSpy done(&comparison, &BackgroundComparison::finished);
        comparison.start(UpdateList::fromBytes(list), folder, declines);
        QVERIFY(done.wait());
        QCOMPARE(names(done.first().first().value<QList<UpdateSection>>()), changed);
    }

    // A plain name stands for itself in one folder; each rule has its case.
    void onlyPlainNamesAreFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("a file") << "english.lng" << true;
        QTest::newRow("hidden") << ".hidden" << true;
        QTest::newRow("three dots") << "..." << true;
        QTest::newRow("a new updater") << "aktualizator_" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("the folder") << "." << false;
        QTest::newRow("the parent") << ".." << false;
        QTest::newRow("the folder with a slash") << "./" << false;
        QTest::newRow("a path") << "engines/engine07.so" << false;
        QTest::newRow("a backslash") << "a\\b.txt" << false;
        QTest::newRow("a control character") << "x\x01.txt" << false;
        QTest::newRow("a line break") << "x\n.txt" << false;
    }

    void onlyPlainNamesAreFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(isPlainFileName(name), plain);
    }

    void aListSectionGivesItsValuesOrTheirDefaults()
    {
        const UpdateList list = UpdateList::fromBytes(
            "[a.txt]\r\nurl=http://zembrax.test/a.txt\r\nsize=12x\r\n[b.lng]\r\n"
            "url=https://zembrax.test/b.lng\r\nsize=1536\r\ndata=2026-12-01\r\nzmiany=Nowe "
            "s\xb3owa\r\ncrc=abc\r\nsha256=" +
            QCryptographicHash::hash("b", QCryptographicHash::Sha256).toHex() + "\r\n" +
            kInformation);
        QCOMPARE(list.files().size(), 2);
        const UpdateSection &a = list.files()[0];
        QCOMPARE(a.md5, QStringLiteral("0"));
        QCOMPARE(a.date, QStringLiteral("BRAK"));
        QCOMPARE(a.changes, QStringLiteral("BRAK"));
        QCOMPARE(a.crc, QStringLiteral("0"));
        QCOMPARE(a.sha256, QString());
        QCOMPARE(a.sizeBytes(), 0); // not a whole number
        const std::optional<UpdateSection> b = list.file(QStringLiteral("B.LNG"));
        QVERIFY(b);
        QCOMPARE(b->sizeBytes(), 1536);
        QCOMPARE(b->changes, QStringLiteral("Nowe słowa"));
        QCOMPARE(b->crc, QStringLiteral("abc"));
        QCOMPARE(b->sha256, QCryptographicHash::hash("b", QCryptographicHash::Sha256).toHex());
        QCOMPARE(fileMd5(QStringLiteral("/nonexistent/file")), md5Of(""));
    }

    // The serial stands in the last section, which describes no file; anything but a whole
    // number that is not negative counts as none, 0.
    void aListsSerialComesFromItsLastSection_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<qint64>("serial");
        QTest::addColumn<QStringList>("files");
        const QByteArray file = section(QStringLiteral("a.txt"));
        QTest::newRow("none") << file + kInformation << qint64(0) << QStringList{"a.txt"};
        QTest::newRow("given") << file + kInformation + "serial=7\r\n"
                               << qint64(7) << QStringList{"a.txt"};
        QTest::newRow("blanks and quotes") << file + kInformation + "Serial = \"12\" \r\n"
                                           << qint64(12) << QStringList{"a.txt"};
        QTest::newRow("largest") << file + kInformation + "serial=9223372036854775807\r\n"
                                 << std::numeric_limits<qint64>::max() << QStringList{"a.txt"};
        QTest::newRow("beyond the largest")
            << file + kInformation + "serial=9223372036854775808\r\n"
            << qint64(0) << QStringList{"a.txt"};
        QTest::newRow("negative") << file + kInformation + "serial=-3\r\n"
                                  << qint64(0) << QStringList{"a.txt"};
        QTest::newRow("not a number") << file + kInformation + "serial=7a\r\n"
                                      << qint64(0) << QStringList{"a.txt"};
        QTest::newRow("in a file's section only")
            << file + "serial=7\r\n" + kInformation << qint64(0) << QStringList{"a.txt"};
        QTest::newRow("only the information") << kInformation + "serial=3\r\n"
                                              << qint64(3) << QStringList();
        QTest::newRow("nothing") << QByteArray() << qint64(0) << QStringList();
    }

    void aListsSerialComesFromItsLastSection()
    {
        QFETCH(QByteArray, list);
        QFETCH(qint64, serial);
        QFETCH(QStringList, files);
        const UpdateList parsed = UpdateList::fromBytes(list);
        QCOMPARE(parsed.serial(), serial);
        QCOMPARE(names(parsed.files()), files);
    }

    // "update.serial" keeps the highest serial for each list address; it is written only when a
    // serial rises, and a missing file or address keeps 0.
    void serialsAreKeptPerListAddress()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("update.serial"));
        const QUrl program(QStringLiteral("http://zembrax.test/config.cfg"));
        const QUrl updater(QStringLiteral("http://zembrax.test/beta/config.cfg"));
        QCOMPARE(keptSerial(path, program), 0);
        QVERIFY(keepSerial(path, program, 0));
        QVERIFY(!QFile::exists(path));

        QVERIFY(keepSerial(path, program, 5));
        QCOMPARE(keptSerial(path, program), 5);
        QCOMPARE(keptSerial(path, updater), 0);
        QVERIFY(keepSerial(path, updater, 2));
        QVERIFY(keepSerial(path, program, 4));
        QCOMPARE(keptSerial(path, program), 5);
        QCOMPARE(readFile(path), "http://zembrax.test/config.cfg^^||^^5\r\n"
                                 "http://zembrax.test/beta/config.cfg^^||^^2\r\n");
        QVERIFY(keepSerial(path, program, 6));
        QCOMPARE(keptSerial(path, program), 6);
        QCOMPARE(keptSerial(path, updater), 2);

        // A record that holds no number keeps nothing, and the next rise replaces it.
        QVERIFY(writeFile(path, "http://zembrax.test/config.cfg^^||^^x\r\n"));
        QCOMPARE(keptSerial(path, program), 0);
        QVERIFY(keepSerial(path, program, 1));
        QCOMPARE(readFile(path), "http://zembrax.test/config.cfg^^||^^1\r\n");
    }

    // The periodic check: strictly more than the clamped interval; a text that is no whole
    // number stops it.
    void aCheckIsDueOnlyAfterTheClampedIntervalHasPassed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes"); // 0: no checks
        QTest::addColumn<QString>("stored");
        QTest::newRow("5") << "5" << 5 << "5";
        QTest::newRow("59") << "59" << 59 << "59";
        QTest::newRow("60") << "60" << 59 << "59";
        QTest::newRow("75") << "75" << 59 << "59";
        QTest::newRow("1") << "1" << 1 << "1";
        QTest::newRow("0") << "0" << 1 << "1";
        QTest::newRow("-3") << "-3" << 1 << "1";
        QTest::newRow("empty") << "" << 0 << "";
        QTest::newRow("letters") << "abc" << 0 << "abc";
    }

    void aCheckIsDueOnlyAfterTheClampedIntervalHasPassed()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QFETCH(QString, stored);
        UpdateSettings settings;
        settings.interval = text;
        UpdateSchedule schedule(settings);
        QSignalSpy due(&schedule, &UpdateSchedule::checkDue);
        schedule.start();
        const QDateTime start = schedule.lastCheck();
        schedule.tick(start.addSecs(minutes * 60));
        QCOMPARE(due.count(), 0);
        QCOMPARE(settings.interval, stored);
        schedule.tick(start.addMSecs(minutes * 60 * 1000 + 1));
        QCOMPARE(due.count(), minutes > 0 ? 1 : 0);
        if (minutes == 0)
            return;
        // The time counts from the check; with automatic checks off it still moves on.
        const QDateTime next = schedule.lastCheck().addMSecs(minutes * 60 * 1000 + 1);
        settings.automatic = false;
        schedule.tick(next);
        QCOMPARE(due.count(), 1);
        QCOMPARE(schedule.lastCheck(), next);
    }

    void housekeepingTidiesAndMovesLibraries()
    {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        // Leftover files that a start must delete from the folder. keep.txt below shows that other
        // files are spared.
        const QStringList obsolete = {"config.cfg", "engines.txt",   "rename.bat", "close.bmp",
                                      "panel.bmp",  "zakladka3.bmp", "default.skn"};
        for (const QString &name : obsolete)
            QVERIFY(writeFile(folder.file(name), "old"));
        QVERIFY(writeFile(folder.file(QStringLiteral("aktualizator")), "old updater"));
        // A new updater waits under the name with the underscore and replaces the old one at the
        // next start.
        QVERIFY(writeFile(folder.file(QStringLiteral("aktualizator_")), "new updater"));
        // A library lying in the folder itself is a newly arrived one, so it must win over the
        // copy in engines/.
        QVERIFY(writeFile(folder.file(QStringLiteral("engine09.so")), "new plug-in"));
        QVERIFY(writeFile(folder.engineLibrary(QStringLiteral("engine09.so")), "old plug-in"));
        QVERIFY(writeFile(folder.file(QStringLiteral("keep.txt")), "kept"));
        // Folders in update/ do not count as a waiting update.
        QVERIFY(QDir().mkpath(folder.updateFolder() + QStringLiteral("/sub")));
        int migrations = 0;

        // The callback runs exactly once on a start that goes on.
        QCOMPARE(StartupHousekeeping(folder, [&] { ++migrations; }), HousekeepingResult::Continue);
        QCOMPARE(migrations, 1);
        for (const QString &name : obsolete)
            QVERIFY2(!QFile::exists(folder.file(name)), qPrintable(name));
        QCOMPARE(readFile(folder.file(QStringLiteral("aktualizator"))), "new updater");
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("aktualizator_"))));
        QCOMPARE(readFile(folder.engineLibrary(QStringLiteral("engine09.so"))), "new plug-in");
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("engine09.so"))));
        QVERIFY(QFile::exists(folder.file(QStringLiteral("keep.txt"))));
    }

    // A file waiting in update/ (a hidden one too) goes to apply, and the start ends there:
    // libraries stay where they are.
    void housekeepingHandsWaitingUpdateToApply()
    {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        QVERIFY(writeRecordingProgram(folder.program(kApplyProgramName)));
        QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/.hidden.txt"), "x"));
        QVERIFY(writeFile(folder.file(QStringLiteral("engine09.so")), "new plug-in"));

        QCOMPARE(StartupHousekeeping(folder, {}), HousekeepingResult::HandedToApply);
        // Housekeeping does not wait for apply to end, so the record may appear only after it has
        // returned.
        QVERIFY(waitForFile(folder.program(kApplyProgramName) + QStringLiteral(".ran")));
        QCOMPARE(readFile(folder.program(kApplyProgramName) + QStringLiteral(".ran")).trimmed(),
                 QStringLiteral("--dir %1").arg(folder.path()).toUtf8());
        // Had the start gone on, this library would now be in engines/, as in the test before.
        QVERIFY(QFile::exists(folder.file(QStringLiteral("engine09.so"))));
    }

    // Without an apply to start the program goes on, and the update waits for a later start.
    void housekeepingWithoutApplyGoesOn()
    {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/english.lng"), "language"));

        // No apply exists in this folder, so starting it fails. The result must be Continue, or
        // the program could never start again while an update waits.
        QCOMPARE(StartupHousekeeping(folder, {}), HousekeepingResult::Continue);
        QVERIFY(QFile::exists(folder.updateFolder() + QStringLiteral("/english.lng")));
    }

    // apply's moves: files into the folder, libraries into engines/, the new updater under its
    // waiting name, modes by kind; links are removed without being followed, and update/ ends
    // empty.
    void applyMovesUpdate()
    {
        QTemporaryDir dir;
        // Holds the target of a link from outside the program's folder, to show that removing the
        // link leaves the target alone.
        QTemporaryDir outside;
        const ProgramFolder folder(dir.path());
        const QString update = folder.updateFolder() + u'/';
        QVERIFY(writeFile(update + QStringLiteral("english.lng"), "language"));
        QVERIFY(writeFile(update + QStringLiteral("engine07.so"), "plug-in"));
        QVERIFY(writeFile(update + QStringLiteral("aktualizator_"), "updater"));
        QVERIFY(writeFile(update + QStringLiteral("zembrax"), "program"));
        QVERIFY(writeFile(folder.file(QStringLiteral("english.lng")), "old language"));
        const QString target = outside.filePath(QStringLiteral("target.txt"));
        QVERIFY(writeFile(target, "outside"));
        QVERIFY(QFile::link(target, update + QStringLiteral("link.txt")));
        QVERIFY(QDir().mkpath(update + QStringLiteral("folder")));

        // Both reports are in alphabetical order. Folders and links are dropped, and regular files
        // are moved.
        const ApplyReport report = applyUpdate(folder);
        QCOMPARE(report.moved,
                 (QStringList{"aktualizator_", "engine07.so", "english.lng", "zembrax"}));
        QCOMPARE(report.dropped, (QStringList{"folder", "link.txt"}));
        // Hidden and system entries are included, because a link whose target is gone would
        // otherwise not be listed and could stay behind unnoticed.
        QVERIFY(
            QDir(folder.updateFolder())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty());
        // The move replaces the older english.lng that was already in the folder.
        QCOMPARE(readFile(folder.file(QStringLiteral("english.lng"))), "language");
        QCOMPARE(readFile(folder.engineLibrary(QStringLiteral("engine07.so"))), "plug-in");
        // The updater keeps its underscore here. Giving it its final name is left to the
        // housekeeping of the next start.
        QCOMPARE(readFile(folder.file(QStringLiteral("aktualizator_"))), "updater");
        QCOMPARE(readFile(target), "outside");
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("link.txt"))));
        // permissions() also reports what the current user may do. Masking leaves only the owner,
        // group and other bits, so the result does not depend on who runs the test.
        const auto mode = [](const QString &path) {
            return QFileInfo(path).permissions() &
                   (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                    QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                    QFile::ExeOther);
        };
        // Mode 755 for the files that are started, and 644 below for the rest. Plug-ins get 644
        // too, since they are loaded and not run.
        const QFileDevice::Permissions program =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        const QFileDevice::Permissions plain =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        QCOMPARE(mode(folder.file(QStringLiteral("zembrax"))), program);
        QCOMPARE(mode(folder.file(QStringLiteral("aktualizator_"))), program);
        QCOMPARE(mode(folder.file(QStringLiteral("english.lng"))), plain);
        QCOMPARE(mode(folder.engineLibrary(QStringLiteral("engine07.so"))), plain);
    }

    // apply waits while the program of the folder runs, and goes on once it has ended; after
    // 30 s it gives up and leaves the update for the next start.
    void applyWaitsForRunningProgram_data()
    {
        QTest::addColumn<bool>("programEnds");
        QTest::newRow("program ends") << true;
        QTest::newRow("program keeps running") << false;
    }

    void applyWaitsForRunningProgram()
    {
        QFETCH(bool, programEnds);
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        // Records whether apply starts the main program again afterwards.
        QVERIFY(writeRecordingProgram(folder.program(kMainProgramName)));
        QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/english.lng"), "language"));
        ProcessLock running;
        // The test itself holds the main program's lock, which is how apply sees the program as
        // running.
        QVERIFY(running.tryLock(folder.lockFile(kMainProgramName)));
        QProcess apply;
        apply.start(QStringLiteral(ZEMBRAX_BIN_DIR "/apply"), {"--dir", folder.path()});
        QVERIFY(apply.waitForStarted());
        // After a second apply must still be waiting, with the update untouched.
        QVERIFY(!apply.waitForFinished(1000));
        QVERIFY(QFile::exists(folder.updateFolder() + QStringLiteral("/english.lng")));
        if (programEnds)
            running.unlock();
        // Longer than the 30 s that apply waits, so the row where the lock is kept sees it give up
        // by itself instead of being cut off here.
        QVERIFY(apply.waitForFinished(40000));
        // On giving up apply exits with 1, leaves the file in update/ and does not start the
        // program. Otherwise it exits with 0, moves the file and starts it.
        QCOMPARE(apply.exitCode(), programEnds ? 0 : 1);
        QCOMPARE(QFile::exists(folder.file(QStringLiteral("english.lng"))), programEnds);
        QCOMPARE(QFile::exists(folder.updateFolder() + QStringLiteral("/english.lng")),
                 !programEnds);
        if (programEnds)
            QVERIFY(waitForFile(folder.program(kMainProgramName) + QStringLiteral(".ran")));
        else
            QVERIFY(!QFile::exists(folder.program(kMainProgramName) + QStringLiteral(".ran")));
    }

    // apply says only what it did: what it could neither move nor remove (a read-only update
    // folder) is reported as kept, and stays where it was.
    void applyKeepsWhatItCanNeitherMoveNorRemove()
    {
        if (::geteuid() == 0)
            QSKIP(kRootWritesAnyway);
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/english.lng"), "language"));
        QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/.hidden"), "hidden"));
        const ReadOnlyFolder readOnly(folder.updateFolder());

        const ApplyReport report = applyUpdate(folder);
        QCOMPARE(report.moved, QStringList());
        QCOMPARE(report.dropped, QStringList());
        QCOMPARE(report.kept, (QStringList{".hidden", "english.lng"}));
        QVERIFY(report.folderProblem.isEmpty());
        QCOMPARE(readFile(folder.updateFolder() + QStringLiteral("/english.lng")), "language");
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("english.lng"))));
        QVERIFY(updateIsWaiting(folder));
    }

    // The program apply starts again learns whether the update was left waiting; apply's exit
    // code and its messages say the same.
    void applyTellsTheProgramWhetherTheUpdateStalled_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("update put in place") << false;
        QTest::newRow("read-only update folder") << true;
    }

    void applyTellsTheProgramWhetherTheUpdateStalled()
    {
        QFETCH(bool, readOnly);
        if (readOnly && ::geteuid() == 0)
            QSKIP(kRootWritesAnyway);
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        QVERIFY(writeRecordingProgram(folder.program(kMainProgramName)));
        QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/english.lng"), "language"));
        std::optional<ReadOnlyFolder> closed;
        if (readOnly)
            closed.emplace(folder.updateFolder());

        QProcess apply;
        apply.start(QStringLiteral(ZEMBRAX_BIN_DIR "/apply"), {"--dir", folder.path()});
        QVERIFY(apply.waitForFinished(40000));
        const QByteArray said = apply.readAllStandardError();
        QCOMPARE(apply.exitCode(), readOnly ? 1 : 0);
        QCOMPARE(said.contains("english.lng could be neither put in place nor removed"), readOnly);
        QVERIFY2(!said.contains("was removed"), said.constData());
        QVERIFY(waitForFile(folder.program(kMainProgramName) + QStringLiteral(".ran")));
        const QString expected = readOnly ? QStringLiteral("--dir %1 --after-apply=stalled")
                                          : QStringLiteral("--dir %1");
        QCOMPARE(readFile(folder.program(kMainProgramName) + QStringLiteral(".ran")).trimmed(),
                 expected.arg(folder.path()).toUtf8());
    }

    // Restarted by a stalled apply, the start records what waits and goes on; later starts go
    // on as long as the update folder holds just that (names, sizes, times), and hand over again
    // once it changed, be it only a mode (a folder made writable).
    void aStalledUpdateIsHandedOverOnlyOnceChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("nothing changed") << "" << false;
        QTest::newRow("a file came") << "add" << true;
        QTest::newRow("a file went") << "remove" << true;
        QTest::newRow("a file grew") << "grow" << true;
        QTest::newRow("a file was written") << "write" << true;
        QTest::newRow("a file's mode") << "file mode" << true;
        QTest::newRow("the folder's mode") << "folder mode" << true;
    }

    void aStalledUpdateIsHandedOverOnlyOnceChanged()
    {
        QFETCH(QString, change);
        QFETCH(bool, handedOver);
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        const QString ran = folder.program(kApplyProgramName) + QStringLiteral(".ran");
        QVERIFY(writeRecordingProgram(folder.program(kApplyProgramName)));
        const QString language = folder.updateFolder() + QStringLiteral("/english.lng");
        QVERIFY(writeFile(language, "language"));
        QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/.hidden"), "hidden"));
        QVERIFY(writeFile(folder.file(QStringLiteral("engine09.so")), "new plug-in"));

        QCOMPARE(StartupHousekeeping(folder, {}, true), HousekeepingResult::UpdateStalled);
        QVERIFY(QFile::exists(stalledUpdateRecord(folder)));
        QVERIFY(
            stalledUpdateRecord(folder).startsWith(m_state.path() + QStringLiteral("/zembrax/")));
        // The start goes on as a start without an update does.
        QCOMPARE(readFile(folder.engineLibrary(QStringLiteral("engine09.so"))), "new plug-in");
        QCOMPARE(StartupHousekeeping(folder, {}), HousekeepingResult::UpdateStalled);

        const QFileDevice::Permissions mode = QFile::ReadOwner | QFile::WriteOwner |
                                              QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
        if (change == u"add")
            QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/engine07.so"), "plug-in"));
        else if (change == u"remove")
            QVERIFY(QFile::remove(folder.updateFolder() + QStringLiteral("/.hidden")));
        else if (change == u"grow")
            QVERIFY(writeFile(language, "language!"));
        else if (change == u"write")
            QVERIFY(writeFile(language, "LANGUAGE"));
        else if (change == u"file mode")
            QVERIFY(QFile::setPermissions(language, QFile::ReadOwner));
        else if (change == u"folder mode")
            QVERIFY(QFile::setPermissions(folder.updateFolder(), mode));
        QTest::qWait(100);
        QVERIFY(!QFile::exists(ran));
        QCOMPARE(StartupHousekeeping(folder, {}), handedOver ? HousekeepingResult::HandedToApply
                                                             : HousekeepingResult::UpdateStalled);
        if (handedOver)
            QVERIFY(waitForFile(ran));
    }

    // Once nothing waits, the start goes on as usual and the record goes.
    void theStallRecordGoesWithTheUpdate()
    {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/english.lng"), "language"));
        QCOMPARE(StartupHousekeeping(folder, {}, true), HousekeepingResult::UpdateStalled);
        QVERIFY(QFile::remove(folder.updateFolder() + QStringLiteral("/english.lng")));
        QCOMPARE(StartupHousekeeping(folder, {}), HousekeepingResult::Continue);
        QVERIFY(!QFile::exists(stalledUpdateRecord(folder)));
    }

    // The program folder may be read-only: the record lies in the user's state folder.
    void aReadOnlyProgramFolderStillRecordsTheStall()
    {
        if (::geteuid() == 0)
            QSKIP(kRootWritesAnyway);
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/english.lng"), "language"));
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
        const ReadOnlyFolder readOnly(folder.path());
        const ReadOnlyFolder readOnlyUpdate(folder.updateFolder());
        QCOMPARE(StartupHousekeeping(folder, {}, true), HousekeepingResult::UpdateStalled);
        QCOMPARE(StartupHousekeeping(folder, {}), HousekeepingResult::UpdateStalled);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }

    // $XDG_STATE_HOME when it is an absolute path, else ~/.local/state.
    void theStateFolderFollowsTheBaseDirectoryRules_data()
    {
        QTest::addColumn<QByteArray>("stateHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("set") << QByteArray("/srv/state") << "/srv/state/zembrax";
        QTest::newRow("set with a trailing slash")
            << QByteArray("/srv/state/") << "/srv/state/zembrax";
        QTest::newRow("empty") << QByteArray("") << "HOME/.local/state/zembrax";
        QTest::newRow("relative") << QByteArray("state") << "HOME/.local/state/zembrax";
    }

    void theStateFolderFollowsTheBaseDirectoryRules()
    {
        QFETCH(QByteArray, stateHome);
        QFETCH(QString, folder);
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", "/home/someone");
        qputenv("XDG_STATE_HOME", stateHome);
        const QString shown = userStateFolder();
        qputenv("HOME", home);
        qputenv("XDG_STATE_HOME", m_state.path().toUtf8());
        QCOMPARE(shown, QString(folder).replace(QStringLiteral("HOME"), "/home/someone"));
    }

    // A link or a file where the update folder goes is no update: the start does not hand it
    // over, and apply touches nothing behind it.
    void anUpdateFolderThatIsNoFolderIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a link to a folder") << "folder link";
        QTest::newRow("a link to a file") << "file link";
        QTest::newRow("a dangling link") << "dangling link";
        QTest::newRow("a file") << "file";
    }

    void anUpdateFolderThatIsNoFolderIsRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QTemporaryDir outside;
        const ProgramFolder folder(dir.path());
        QVERIFY(writeRecordingProgram(folder.program(kApplyProgramName)));
        const QString language = outside.filePath(QStringLiteral("english.lng"));
        QVERIFY(writeFile(language, "outside"));
        QVERIFY(QDir().mkpath(outside.filePath(QStringLiteral("sub"))));
        if (kind == u"folder link")
            QVERIFY(QFile::link(outside.path(), folder.updateFolder()));
        else if (kind == u"file link")
            QVERIFY(QFile::link(language, folder.updateFolder()));
        else if (kind == u"dangling link")
            QVERIFY(QFile::link(outside.filePath(QStringLiteral("none")), folder.updateFolder()));
        else
            QVERIFY(writeFile(folder.updateFolder(), "a file"));

        QVERIFY(!updateIsWaiting(folder));
        QCOMPARE(StartupHousekeeping(folder, {}), HousekeepingResult::Continue);
        const ApplyReport report = applyUpdate(folder);
        QVERIFY(!report.folderProblem.isEmpty());
        QVERIFY(report.moved.isEmpty() && report.dropped.isEmpty() && report.kept.isEmpty());
        QCOMPARE(readFile(language), "outside");
        QVERIFY(QFileInfo(outside.filePath(QStringLiteral("sub"))).isDir());
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("english.lng"))));
        QVERIFY(QFileInfo(folder.updateFolder()).isSymLink() || kind == u"file");
        QVERIFY(!QFile::exists(folder.program(kApplyProgramName) + QStringLiteral(".ran")));
    }

    // A program folder reached through a link is the program folder all the same.
    void aProgramFolderReachedThroughALinkKeepsWorking()
    {
        QTemporaryDir real;
        QTemporaryDir links;
        const QString linked = links.filePath(QStringLiteral("zembrax"));
        QVERIFY(QFile::link(real.path(), linked));
        const ProgramFolder folder(linked);
        QVERIFY(writeRecordingProgram(folder.program(kApplyProgramName)));
        QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/english.lng"), "language"));
        QVERIFY(writeFile(folder.updateFolder() + QStringLiteral("/engine07.so"), "plug-in"));

        QCOMPARE(StartupHousekeeping(folder, {}), HousekeepingResult::HandedToApply);
        QVERIFY(waitForFile(folder.program(kApplyProgramName) + QStringLiteral(".ran")));
        const ApplyReport report = applyUpdate(folder);
        QCOMPARE(report.moved, (QStringList{"engine07.so", "english.lng"}));
        QVERIFY(report.folderProblem.isEmpty());
        QCOMPARE(readFile(real.filePath(QStringLiteral("english.lng"))), "language");
        QCOMPARE(readFile(real.filePath(QStringLiteral("engines/engine07.so"))), "plug-in");
        QCOMPARE(StartupHousekeeping(folder, {}), HousekeepingResult::Continue);
    }

    // The start and apply agree on what a waiting update is: whatever makes a start hand over,
    // apply puts in place or removes, so that the next start goes on.
    void whatApplyLeavesIsNoWaitingUpdate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("moved");
        QTest::newRow("a hidden file") << ".hidden.txt" << true;
        QTest::newRow("a read-only hidden file") << ".read-only" << true;
        QTest::newRow("a name with a line break") << "line\nbreak.txt" << false;
    }

    void whatApplyLeavesIsNoWaitingUpdate()
    {
        QFETCH(QString, name);
        QFETCH(bool, moved);
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        QVERIFY(writeRecordingProgram(folder.program(kApplyProgramName)));
        const QString file = folder.updateFolder() + u'/' + name;
        QVERIFY(writeFile(file, "x"));
        if (name == u".read-only")
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));

        QCOMPARE(StartupHousekeeping(folder, {}), HousekeepingResult::HandedToApply);
        QVERIFY(waitForFile(folder.program(kApplyProgramName) + QStringLiteral(".ran")));
        QVERIFY(QFile::remove(folder.program(kApplyProgramName) + QStringLiteral(".ran")));
        const ApplyReport report = applyUpdate(folder);
        QCOMPARE(report.moved, moved ? QStringList{name} : QStringList());
        QCOMPARE(report.dropped, moved ? QStringList() : QStringList{name});
        QCOMPARE(QFile::exists(folder.file(name)), moved);
        QCOMPARE(StartupHousekeeping(folder, {}), HousekeepingResult::Continue);
        QTest::qWait(100);
        QVERIFY(!QFile::exists(folder.program(kApplyProgramName) + QStringLiteral(".ran")));
    }

    // A plug-in library that arrived in the program folder leaves it only once it is in the
    // engines folder; where it cannot get there, it stays.
    void aLibraryLeavesTheProgramFolderOnlyForTheEngines_data()
    {
        QTest::addColumn<QString>("engines");
        QTest::addColumn<bool>("placed");
        QTest::newRow("a folder where the library goes") << "blocked" << false;
        QTest::newRow("a file where the engines folder goes") << "file" << false;
        QTest::newRow("a read-only engines folder") << "read-only" << false;
        QTest::newRow("engines on another file system") << "elsewhere" << true;
    }

    void aLibraryLeavesTheProgramFolderOnlyForTheEngines()
    {
        QFETCH(QString, engines);
        QFETCH(bool, placed);
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        const QString arrived = folder.file(QStringLiteral("engine09.so"));
        const QString target = folder.engineLibrary(QStringLiteral("engine09.so"));
        QVERIFY(writeFile(arrived, "new plug-in"));
        std::optional<QTemporaryDir> elsewhere;
        std::optional<ReadOnlyFolder> readOnly;
        if (engines == u"blocked") {
            QVERIFY(writeFile(target + QStringLiteral("/inside"), "in the way"));
        } else if (engines == u"file") {
            QVERIFY(writeFile(folder.enginesFolder(), "in the way"));
        } else if (engines == u"read-only") {
            if (::geteuid() == 0)
                QSKIP(kRootWritesAnyway);
            QVERIFY(writeFile(target, "old plug-in"));
            readOnly.emplace(folder.enginesFolder());
        } else {
            elsewhere.emplace(QStringLiteral("/dev/shm/zembrax-test-XXXXXX"));
            struct stat here = {};
            struct stat there = {};
            if (!elsewhere->isValid() || ::stat(QFile::encodeName(dir.path()), &here) != 0 ||
                ::stat(QFile::encodeName(elsewhere->path()), &there) != 0 ||
                here.st_dev == there.st_dev)
                QSKIP("no second file system at /dev/shm");
            QVERIFY(writeFile(elsewhere->filePath(QStringLiteral("engine09.so")), "old plug-in"));
            QVERIFY(QFile::link(elsewhere->path(), folder.enginesFolder()));
        }

        QCOMPARE(StartupHousekeeping(folder, {}), HousekeepingResult::Continue);
        QCOMPARE(QFile::exists(arrived), !placed);
        if (placed)
            QCOMPARE(readFile(target), "new plug-in");
        else
            QCOMPARE(readFile(arrived), "new plug-in");
        if (engines == u"read-only")
            QCOMPARE(readFile(target), "old plug-in");
    }

    void onlyTheExactBytesUnderTheKeyPassTheSignature()
    {
        QFile key(QStringLiteral(ZEMBRAX_SOURCE_DIR "/update/demokey/demo-update-public-key.pem"));
        QVERIFY(key.open(QIODevice::ReadOnly));
        const QByteArray publicKey = key.readAll();
        const QByteArray list = "[a.txt]\r\nmd5=0\r\n[informacje]\r\n";
        QTemporaryDir dir;
        const QString listPath = dir.filePath(QStringLiteral("config.cfg"));
        QVERIFY(writeFile(listPath, list));
        const QByteArray signature = signatureOf(
            listPath, QStringLiteral(ZEMBRAX_SOURCE_DIR
                                     "/update/demokey/demo-update-signing-key.DEMO-ONLY.pem"));
        QCOMPARE(signature.size(), 64);

        QVERIFY(isSignedBy(list, signature, publicKey));
        QVERIFY(!isSignedBy(list + ' ', signature, publicKey));
        QByteArray flipped = signature;
        flipped[10] = static_cast<char>(flipped[10] ^ 1);
        QVERIFY(!isSignedBy(list, flipped, publicKey));
        QVERIFY(!isSignedBy(list, signature.left(63), publicKey));
        QVERIFY(!isSignedBy(list, {}, publicKey));
        QVERIFY(!isSignedBy(list, signature, {}));
        QVERIFY(!isSignedBy(list, signature, "not a key"));
        // The test builds trust the demo key.
        QCOMPARE(builtInUpdateKey().trimmed(), publicKey.trimmed());
    }

    void declinedVersionsAppendAndMatchFoldingOnlyAToZ()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("update.not"));
        QVERIFY(writeFile(path, "stary.txt^^||^^123\r\n"));
        QVERIFY(DeclineList::append(path, {{QStringLiteral("język.lng"), QStringLiteral("abc")},
                                           {QStringLiteral("aktualizator"), QStringLiteral("0")}}));
        QCOMPARE(readFile(path), "stary.txt^^||^^123\r\nj\xeazyk.lng^^||^^abc\r\n"
                                 "aktualizator^^||^^0\r\n");
        const DeclineList list = DeclineList::read(path);
        QVERIFY(list.isDeclined(QStringLiteral("JĘZYK.LNG"), QStringLiteral("abc")) == false);
        QVERIFY(list.isDeclined(QStringLiteral("JęZYK.LNG"), QStringLiteral("abc")));
        QVERIFY(!list.isDeclined(QStringLiteral("język.lng"), QStringLiteral("ABC")));
        QVERIFY(list.isDeclined(QStringLiteral("Stary.TXT"), QStringLiteral("123")));
    }

    void sizeTextStepsThroughKbMbGbWithFourDigits_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 b";
        QTest::newRow("500") << qint64(500) << "500 b";
        QTest::newRow("1023") << qint64(1023) << "1023 b";
        QTest::newRow("1024") << qint64(1024) << "1 kb";
        QTest::newRow("1536") << qint64(1536) << "1,5 kb";
        QTest::newRow("1000000") << qint64(1000000) << "976,5625 kb";
        QTest::newRow("1 MiB") << qint64(1048576) << "1 mb";
        QTest::newRow("rounded to four digits") << qint64(1234567) << "1,1774 mb";
        QTest::newRow("3 GiB") << qint64(3) * 1024 * 1024 * 1024 << "3 gb";
        QTest::newRow("no step past gb") << qint64(2048) * 1024 * 1024 * 1024 << "2048 gb";
    }

    void sizeTextStepsThroughKbMbGbWithFourDigits()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(zembrax::FormatSize(bytes, QLocale(QLocale::Polish)), text);
        QCOMPARE(zembrax::FormatSize(bytes, QLocale(QLocale::English)),
                 QString(text).replace(u',', u'.'));
    }

    void anEntrysKindAndStemComeFromItsFileName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("remark");
        const QString required = QStringLiteral("Plik wymagany do poprawnego działania");
        const QString optional = QStringLiteral("Plik nie wymagany do poprawnego działania");
        QTest::newRow("program") << "zembrax"
                                 << "zembrax"
                                 << "Aplikacja" << required;
        QTest::newRow("new updater") << "aktualizator_"
                                     << "aktualizator"
                                     << "Aplikacja" << required;
        QTest::newRow("apply") << "apply"
                               << "apply"
                               << "Aplikacja" << required;
        QTest::newRow("text") << "czytaj.txt"
                              << "czytaj"
                              << "Plik informacyjny" << optional;
        QTest::newRow("language") << "english.lng"
                                  << "english"
                                  << "Plik językowy" << optional;
        QTest::newRow("plug-in") << "engine07.so"
                                 << "engine07"
                                 << "Wtyczka do programu"
                                 << "Plik zalecany, lecz nie wymagany";
        QTest::newRow("skin") << "niebieska.skn"
                              << "niebieska"
                              << "Skórka programu" << optional;
        QTest::newRow("default skin") << "default.skn"
                                      << "default"
                                      << "Domyślna skórka programu" << required;
        QTest::newRow("case matters") << "CZYTAJ.TXT"
                                      << "CZYTAJ"
                                      << ".TXT"
                                      << "";
        QTest::newRow("first dot for the stem") << "archiwum.tar.gz"
                                                << "archiwum"
                                                << ".gz"
                                                << "";
    }

    void anEntrysKindAndStemComeFromItsFileName()
    {
        QFETCH(QString, file);
        QFETCH(QString, stem);
        QFETCH(QString, kind);
        QFETCH(QString, remark);
        QCOMPARE(entryStem(file), stem);
        QCOMPARE(entryKind(file).kind, kind);
        QCOMPARE(remarkText(entryKind(file).remark), remark);
    }

    void successTextEndsWithAFullStopForAnEvenCount()
    {
        const QString text = QStringLiteral("Aktualizacja została zakończona pomyślnie");
        QCOMPARE(UpdateDownloads::successText(1), text);
        QCOMPARE(UpdateDownloads::successText(2), text + u'.');
        QCOMPARE(UpdateDownloads::successText(3), text);
    }
};

// No window is opened here, so the tests run without a display. The application object still
// provides the event loop that the waits and the background comparison need.
QTEST_GUILESS_MAIN(TestUpdateLogic)
#include "tst_updatelogic.moc"
