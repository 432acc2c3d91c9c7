// The updater's windows offscreen against the stand-in, driven as a person does: the list, the
// selection with its details, sum and context menu, the choices and how each way ends; and the
// whole round, in which apply puts a newer plug-in in place that the next start loads.
#include "enginelist.h"
#include "housekeeping.h"
#include "program.h"
#include "selectionwindow.h"
#include "serverprocesses.h"
#include "testfiles.h"
#include "updateentry.h"
#include "updatersession.h"
#include "updatesignature.h"
#include "updaterwindow.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace zembrax;
using zembrax::testing::StandinProcess;
using namespace zembrax::testing;

namespace {

// kDemo holds the files the server offers as new and kBin the built programs that init() copies as
// the installed state. The tests compare installed files with kDemo by content or size, so the two
// sets must differ for an update to be found.
const QString kDemo = QStringLiteral(ZEMBRAX_DEMO_UPDATE_DIR);
const QString kBin = QStringLiteral(ZEMBRAX_BIN_DIR);
const QString kSuccess = QStringLiteral("Aktualizacja została zakończona pomyślnie");

// The wait runs the event loop, so a download or timer in progress can go on and open the box. A
// timeout gives null, which callers must check before pressing anything. Only boxes that are
// descendants of owner are found.
QMessageBox *shownMessageBox(QWidget *owner)
{
    // This doubles as the result of the wait: it stays null when ten seconds pass without a
    // visible box, which is why the value of qWaitFor can be dropped.
    QMessageBox *box = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QMessageBox *candidate : owner->findChildren<QMessageBox *>()) {
                if (candidate->isVisible())
                    box = candidate;
            }
            return box != nullptr;
        },
        10000);
    return box;
}

// The box must have a standard OK button; button() gives null for one that is absent, and there
// would be nothing to click.
void pressOk(QMessageBox *box)
{
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}

} // namespace

class TestUpdaterWindows final : public QObject
{
    Q_OBJECT

    ProgramFolder folder() const { return ProgramFolder(m_folder->path()); }

    // The window of a fresh updater run, started.
    void startUpdater(bool quiet = false)
    {
        // The window is built over the session, so the session comes first here and goes last in
        // cleanup(). Calling this twice in one test would replace the session while the earlier
        // window still exists.
        m_session = std::make_unique<UpdaterSession>(*m_network, folder(), builtInUpdateKey());
        m_window = std::make_unique<UpdaterWindow>(*m_session, quiet);
        // The spy is connected before start(), so even an end signalled during start() would be
        // counted.
        m_ended = std::make_unique<QSignalSpy>(m_window.get(), &UpdaterWindow::ended);
        m_window->start();
    }

    // The child is looked up just once, so it must already exist, hidden, when start() has
    // returned; the wait of up to ten seconds is for its becoming visible after the list has
    // arrived. Null means it never showed.
    SelectionWindow *shownSelection()
    {
        auto *selection = m_window->findChild<SelectionWindow *>();
        return selection && QTest::qWaitFor([&] { return selection->isVisible(); }, 10000)
                   ? selection
                   : nullptr;
    }

    QString status() const { return m_window->findChild<QLabel *>("status")->text(); }

    // visualRect() is in viewport coordinates, so the click has to go to the viewport and not to
    // the list itself, whose frame would shift the position.
    static void clickRow(SelectionWindow *selection, int row)
    {
        auto *list = selection->findChild<QAbstractItemView *>("files");
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Right-clicks the row and chooses the menu's one item; returns its caption.
    static QString toggleRow(SelectionWindow *selection, int row)
    {
        // The left click selects the row first, so that selection and menu concern the same entry.
        clickRow(selection, row);
        auto *list = selection->findChild<QAbstractItemView *>("files");
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        // A synthetic mouse click does not produce a context menu event, so one is built by hand.
        // It needs the point twice: relative to the viewport, and on the screen where the menu is
        // to open. sendEvent() handles it before returning, so an event on the stack is enough.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &event);
        auto *menu = selection->findChild<QMenu *>("entryMenu");
        // An empty caption tells the caller that no menu opened within two seconds.
        if (!QTest::qWaitFor([&] { return menu->isVisible(); }, 2000))
            return {};
        // The caption is read before the click, because the choice turns over with it: for a
        // chosen engine07 this returns the "Deaktywuj" text, and the next call the "Aktywuj" text.
        QAction *item = menu->actions().first();
        const QString caption = item->text();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return caption;
    }

    // Gives the display text of the row, which is the HTML the list draws; tests look for its tags
    // to tell a chosen entry (bold name) from one turned off.
    static QString rowMarkup(SelectionWindow *selection, int row)
    {
        auto *list = selection->findChild<QAbstractItemView *>("files");
        return list->model()->index(row, 0).data().toString();
    }

private slots:
    void initTestCase()
    {
        // The server has to run before the next step, since its proxy address goes into the
        // environment. A failure here ends the whole run, as no test can do without it.
        QVERIFY2(m_standin.start(), qPrintable(m_standin.error()));
        qputenv("http_proxy", m_standin.proxyUrl().toUtf8());
        qputenv("no_proxy", "127.0.0.1,localhost");
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        m_network = std::make_unique<QNetworkAccessManager>();
        // The default locale is process-wide, so text expected by the tests does not depend on the
        // language of the machine.
        QLocale::setDefault(QLocale(QLocale::Polish));
    }

    // cleanup() has already destroyed the last session by now, so the manager it was given is no
    // longer needed.
    void cleanupTestCase() { m_network.reset(); }

    // A program folder as the build lays it out (with a stand-in for "zembrax"), and the demo
    // update on the server.
    void init()
    {
        // Assigning the new folder deletes the one of the test before, which therefore outlasts
        // its cleanup(). Everything a test changes on the program's side lies in here.
        m_folder = std::make_unique<QTemporaryDir>();
        const ProgramFolder dir = folder();
        QVERIFY(QDir().mkpath(dir.enginesFolder()));
        // QFile::copy() carries the permissions over, so the copied programs below stay
        // executable. It refuses to overwrite, which is no obstacle in a new folder.
        QVERIFY(QFile::copy(kBin + QStringLiteral("/engines/engine07.so"),
                            dir.engineLibrary(QStringLiteral("engine07.so"))));
        for (const QString &file : {QStringLiteral("english.lng"), QStringLiteral("aktualizator"),
                                    QStringLiteral("apply")})
            QVERIFY(QFile::copy(kBin + u'/' + file, dir.file(file)));
        // The main program is a recorder, so that a restart by apply leaves a ".ran" file instead
        // of opening a window.
        QVERIFY(writeRecordingProgram(dir.program(kMainProgramName)));
        // The server's data outlives a test, and some tests damage it or publish another list, so
        // it is cleared before publishing again.
        QDir(m_standin.dataFolder()).removeRecursively();
        // The order here is the order of rows in the selection: 0 is engine07, 1 is english.lng, 2
        // is aktualizator. Tests address entries by these numbers. The updater's new file has a
        // different name from its entry, with a trailing underscore.
        QVERIFY2(m_standin.publishUpdate(
                     {{QStringLiteral("engine07.so"), kDemo + QStringLiteral("/engine07.so"),
                       QStringLiteral("Nowa wersja 1.2")},
                      {QStringLiteral("english.lng"), kDemo + QStringLiteral("/english.lng")},
                      {QStringLiteral("aktualizator"), kDemo + QStringLiteral("/aktualizator_")}}),
                 qPrintable(m_standin.error()));
    }

    // The window goes before the session it was built over.
    void cleanup()
    {
        m_window.reset();
        m_session.reset();
    }

    void nothingToUpdateIsSaidUnlessSilent_data()
    {
        QTest::addColumn<bool>("quiet");
        QTest::newRow("without -silent") << false;
        QTest::newRow("-silent") << true;
    }

    void nothingToUpdateIsSaidUnlessSilent()
    {
        QFETCH(bool, quiet);
        QVERIFY(m_standin.publishUpdate(
            {{QStringLiteral("engine07.so"), folder().engineLibrary("engine07.so")}}));
        startUpdater(quiet);
        QCOMPARE(status(), QStringLiteral("Pobieranie informacji o aktualizacjach . . ."));
        if (!quiet) {
            QMessageBox *box = shownMessageBox(m_window.get());
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Aktualizator"));
            QCOMPARE(box->text(), QStringLiteral("Nie znaleziono nowej wersji programu."));
            QCOMPARE(box->icon(), QMessageBox::Information);
            QCOMPARE(m_ended->count(), 0);
            pressOk(box);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_ended->count(), 1, 10000);
        QVERIFY(m_window->findChildren<QMessageBox *>().isEmpty() || !quiet);
    }

    // The selection: three-line entries, the details and the sum following the selection, and
    // the context menu turning a choice over.
    void selectionShowsAndTogglesEntries()
    {
        startUpdater();
        SelectionWindow *selection = shownSelection();
        QVERIFY(selection);
        QCOMPARE(selection->windowTitle(), QStringLiteral("Aktualizacja"));
        QVERIFY(selection->isModal());
        // The size is taken from the demo file, which is what would be downloaded, not from the
        // older one installed.
        const qint64 pluginSize = QFileInfo(kDemo + QStringLiteral("/engine07.so")).size();
        QCOMPARE(rowMarkup(selection, 0),
                 QStringLiteral("<b>engine07</b>, %1<br>Wtyczka do programu<br>"
                                "<span style=\"color:#008000\">Plik zalecany, lecz nie "
                                "wymagany</span>")
                     .arg(FormatSize(pluginSize)));
        QVERIFY(rowMarkup(selection, 2).startsWith(QStringLiteral("<b>aktualizator</b>")));
        QVERIFY(rowMarkup(selection, 2)
                    .contains(QStringLiteral("Aplikacja<br><span "
                                             "style=\"color:#ff0000\">")));
        auto *sum = selection->findChild<QLabel *>("sum");
        auto *details = selection->findChild<QPlainTextEdit *>("details");
        // With no row selected there is no figure yet; the total appears with the first selection.
        QCOMPARE(sum->text(), QStringLiteral("Suma :"));

        clickRow(selection, 0);
        // The sum covers all chosen files, not just the selected row: clicking engine07 shows the
        // size of the three together, and turning it off takes pluginSize away again.
        const qint64 all = pluginSize + QFileInfo(kDemo + QStringLiteral("/english.lng")).size() +
                           QFileInfo(kDemo + QStringLiteral("/aktualizator_")).size();
        // Polled, as are the later sums, so the label may be updated after the click has returned.
        QTRY_COMPARE(sum->text(), QStringLiteral("W sumie do ściągnięcia : ") + FormatSize(all));
        // The date is today's because init() has just published the update; the last line is the
        // note given with the entry there.
        QCOMPARE(details->toPlainText(),
                 QStringLiteral("Rozmiar : %1\nData : %2\nInformacje : Nowa wersja 1.2")
                     .arg(FormatSize(pluginSize),
                          QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));

        QCOMPARE(toggleRow(selection, 0), QStringLiteral("Deaktywuj \"engine07\""));
        // The bold tag marks a chosen entry, so its absence shows that the choice was turned off.
        QVERIFY(!rowMarkup(selection, 0).contains(QStringLiteral("<b>")));
        QTRY_COMPARE(sum->text(),
                     QStringLiteral("W sumie do ściągnięcia : ") + FormatSize(all - pluginSize));
        QCOMPARE(toggleRow(selection, 0), QStringLiteral("Aktywuj \"engine07\""));
        QVERIFY(rowMarkup(selection, 0).startsWith(QStringLiteral("<b>engine07</b>")));
        // One flag for each row in list order; off and on again must leave the first as it
        // started.
        QCOMPARE(selection->chosen(), (QList<bool>{true, true, true}));
    }

    void cancelEndsWithoutRecords()
    {
        startUpdater();
        SelectionWindow *selection = shownSelection();
        QVERIFY(selection);
        // One entry is turned off first, to show that cancelling drops a changed choice too
        // instead of recording it as declined.
        toggleRow(selection, 1);
        QTest::mouseClick(selection->findChild<QPushButton *>("cancel"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_ended->count(), 1, 10000);
        QVERIFY(!QFile::exists(folder().declinedUpdatesFile()));
        // A folder that does not exist counts as empty here as well.
        QVERIFY(QDir(folder().updateFolder()).isEmpty());
    }

    void nothingChosenRecordsEveryFile()
    {
        startUpdater(true); // quiet: the updater ends without a word
        SelectionWindow *selection = shownSelection();
        QVERIFY(selection);
        for (int row = 0; row < 3; ++row)
            toggleRow(selection, row);
        QTest::mouseClick(selection->findChild<QPushButton *>("update"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_ended->count(), 1, 10000);
        // Each of the three records ends in a newline, so the split gives three records and an
        // empty last part: four pieces.
        const QList<QByteArray> records = readFile(folder().declinedUpdatesFile()).split('\n');
        QCOMPARE(records.size(), 4);
        // A record begins with the name from the list, followed by the separator; the records keep
        // the order of the rows.
        QVERIFY(records[0].startsWith("engine07.so^^||^^"));
        QVERIFY(records[2].startsWith("aktualizator^^||^^"));
        QVERIFY(QDir(folder().updateFolder()).isEmpty());
    }

    void nothingChosenSaysSo()
    {
        startUpdater();
        SelectionWindow *selection = shownSelection();
        QVERIFY(selection);
        for (int row = 0; row < 3; ++row)
            toggleRow(selection, row);
        QTest::keyClick(selection, Qt::Key_Return); // "Aktualizuj" is the default button
        QMessageBox *box = shownMessageBox(m_window.get());
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Nie zaktualizowano żadnego pliku."));
        // The label has moved on from fetching the list to the progress text, although no file was
        // downloaded.
        QCOMPARE(m_window->findChild<QLabel *>("status")->text(),
                 QStringLiteral("Postęp aktualnego pliku ... "));
        pressOk(box);
        QTRY_COMPARE_WITH_TIMEOUT(m_ended->count(), 1, 10000);
    }

    // The whole round: the update is downloaded and verified, apply moves it into place and
    // starts the program again, and the next start puts the new updater in place and loads the
    // newer plug-in.
    void wholeRoundInstallsNewerPlugin()
    {
        startUpdater();
        SelectionWindow *selection = shownSelection();
        QVERIFY(selection);
        QTest::mouseClick(selection->findChild<QPushButton *>("update"), Qt::LeftButton);
        // This wait also covers the download and checking of all three files, so they have ten
        // seconds together.
        QMessageBox *box = shownMessageBox(m_window.get());
        QVERIFY(box);
        QCOMPARE(box->text(), kSuccess); // three files: no full stop
        // The field keeps the last file fetched, under its name on the server and not that of its
        // entry.
        QCOMPARE(m_window->findChild<QLineEdit *>("currentFile")->text(),
                 QStringLiteral("aktualizator_"));
        QVERIFY(
            m_window->findChild<QLineEdit *>("fileSize")
                ->text()
                .endsWith(FormatSize(QFileInfo(kDemo + QStringLiteral("/aktualizator_")).size())));
        pressOk(box);
        QTRY_COMPARE_WITH_TIMEOUT(m_ended->count(), 1, 10000);

        const ProgramFolder dir = folder();
        const QString restarted = dir.program(kMainProgramName) + QStringLiteral(".ran");
        // Apply and the program it starts are separate processes, so their traces are waited for.
        // Size is tested rather than existence, as the file may be created a moment before its
        // text is written. Once it is there, apply has finished moving files and the checks below
        // can follow.
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo(restarted).size() > 0; }, 10000));
        QCOMPARE(readFile(restarted).trimmed(),
                 QStringLiteral("--dir %1").arg(dir.path()).toUtf8());
        QVERIFY(QDir(dir.updateFolder()).isEmpty());
        QCOMPARE(readFile(dir.file(QStringLiteral("english.lng"))),
                 readFile(kDemo + QStringLiteral("/english.lng")));

        // The next start is played in this process, in the program's order: housekeeping first,
        // then start(), which loads the engines.
        Program next(dir.path());
        QCOMPARE(next.housekeep(), HousekeepingResult::Continue);
        // The updater is compared only now because housekeeping, not apply, puts it in place.
        QCOMPARE(readFile(dir.program(kUpdaterProgramName)),
                 readFile(kDemo + QStringLiteral("/aktualizator_")));
        QVERIFY(QFileInfo(dir.program(kUpdaterProgramName)).isExecutable());
        next.start();
        // One entry proves that the new library replaced the old one instead of being loaded
        // beside it; its version tells which of the two it is.
        QCOMPARE(next.engines().entries().size(), 1);
        QCOMPARE(next.engines().entries().first().version, QStringLiteral("1.2"));
    }

    void twoFilesEndWithFullStop()
    {
        // The recorder takes the place of the real apply, so the test sees when it is started and
        // the downloaded files are not moved.
        QFile::remove(folder().program(kApplyProgramName));
        QVERIFY(writeRecordingProgram(folder().program(kApplyProgramName)));
        startUpdater(true); // the success message shows in quiet mode too
        SelectionWindow *selection = shownSelection();
        QVERIFY(selection);
        // Without english.lng two files remain, and the message then ends in a full stop, unlike
        // the one for three.
        toggleRow(selection, 1);
        QTest::mouseClick(selection->findChild<QPushButton *>("update"), Qt::LeftButton);
        QMessageBox *box = shownMessageBox(m_window.get());
        QVERIFY(box);
        QCOMPARE(box->text(), kSuccess + u'.');
        // Apply must not start while the message is open; the recorder's file may appear only
        // after OK.
        QVERIFY(!QFile::exists(folder().program(kApplyProgramName) + QStringLiteral(".ran")));
        pressOk(box);
        QTRY_COMPARE_WITH_TIMEOUT(m_ended->count(), 1, 10000);
        QVERIFY(QTest::qWaitFor(
            [&] { return QFile::exists(folder().program(kApplyProgramName) + ".ran"); }, 5000));
        // The file name has 11 characters and the separator 6, so the first 17 hold both and leave
        // out the rest of the record.
        QCOMPARE(readFile(folder().declinedUpdatesFile()).left(17), "english.lng^^||^^");
    }

    // A file that fails, or a list that cannot be trusted: the label says so and the updater
    // waits for "Zakończ"; apply is not started.
    void failuresWaitForEnd_data()
    {
        // The damage column steers the test body: "file" changes a published file and goes through
        // the selection, anything else spoils the signature of the list.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("text");
        QTest::newRow("tampered file")
            << "file" << QStringLiteral("Wystąpił problem przy próbie pobrania pliku.");
        QTest::newRow("bad signature")
            << "signature"
            << QStringLiteral(
                   "Wystąpił błąd przy próbie pobrania aktualizacji. Spróbuj później...");
    }

    void failuresWaitForEnd()
    {
        QFETCH(QString, damage);
        QFETCH(QString, text);
        QFile::remove(folder().program(kApplyProgramName));
        QVERIFY(writeRecordingProgram(folder().program(kApplyProgramName)));
        const QString data = m_standin.dataFolder();
        if (damage == u"file") {
            const QString lng = data + QStringLiteral("/files/english.lng");
            // The replacement has the same length, so the size still agrees with the signed list
            // and the content alone gives the damage away. The list itself is left as published.
            QVERIFY(writeFile(lng, readFile(lng).replace("Search", "Seerch")));
        } else {
            // Filler bytes take the place of the signature, so the list is refused before any
            // selection is shown.
            QVERIFY(writeFile(data + QStringLiteral("/beta/config.cfg.sig"), QByteArray(64, 'x')));
        }
        startUpdater();
        if (damage == u"file") {
            SelectionWindow *selection = shownSelection();
            QVERIFY(selection);
            QTest::mouseClick(selection->findChild<QPushButton *>("update"), Qt::LeftButton);
        }
        QTRY_COMPARE(status(), text);
        // Time for a wrong end to show itself; the count below must still be zero.
        QTest::qWait(200);
        QCOMPARE(m_ended->count(), 0);
        QTest::mouseClick(m_window->findChild<QPushButton *>("end"), Qt::LeftButton);
        // Compared without waiting: the click itself has to signal the end.
        QCOMPARE(m_ended->count(), 1);
        QTest::qWait(200);
        QVERIFY(!QFile::exists(folder().program(kApplyProgramName) + QStringLiteral(".ran")));
        const QStringList kept = QDir(folder().updateFolder()).entryList(QDir::Files);
        // The files are fetched in list order. engine07.so was complete when english.lng failed,
        // so it stays, and aktualizator was not reached. With a bad signature nothing was fetched.
        QCOMPARE(kept, damage == u"file" ? QStringList{"engine07.so"} : QStringList());
    }

    // The program itself: a start that finds a file in update/ hands it to apply and ends at
    // once, moving no library and saving no setting.
    void programStartHandsUpdateToApply()
    {
        const ProgramFolder dir = folder();
        QFile::remove(dir.program(kApplyProgramName));
        QVERIFY(writeRecordingProgram(dir.program(kApplyProgramName)));
        // A single file waiting in this folder is enough to turn the start into a hand-over.
        QVERIFY(writeFile(dir.updateFolder() + QStringLiteral("/english.lng"), "waiting"));
        // A library lying in the program folder serves as a probe: it must still be there
        // afterwards, which shows that the start ended before moving it.
        QVERIFY(writeFile(dir.file(QStringLiteral("engine09.so")), "arrived"));
        QProcess program;
        program.start(kBin + QStringLiteral("/zembrax"), {QStringLiteral("--dir"), dir.path()});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        const QString ran = dir.program(kApplyProgramName) + QStringLiteral(".ran");
        // Apply outlives the program that started it, so its trace may come after the exit checked
        // above.
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo(ran).size() > 0; }, 5000));
        QCOMPARE(readFile(ran).trimmed(), QStringLiteral("--dir %1").arg(dir.path()).toUtf8());
        QVERIFY(QFile::exists(dir.file(QStringLiteral("engine09.so"))));
        QVERIFY(!QFile::exists(dir.configFile()));
        QVERIFY(!QFile::exists(dir.enabledEnginesFile()));
    }

    // A signal (a logout, Ctrl+C in its terminal) ends the updater as "Zakończ" does.
    void updaterEndsOnSignal()
    {
        QProcess updater;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("http_proxy"), QStringLiteral("http://127.0.0.1:1"));
        updater.setProcessEnvironment(env);
        updater.start(kBin + QStringLiteral("/aktualizator"), {"--dir", folder().path()});
        // The lock file is the sign that the updater is up; a signal sent earlier could hit it
        // before it is ready to handle one.
        QVERIFY(QTest::qWaitFor(
            [&] { return QFile::exists(folder().lockFile(kUpdaterProgramName)); }, 10000));
        QTest::qWait(300);
        QVERIFY(updater.state() == QProcess::Running); // waiting for "Zakończ" after the failure
        ::kill(static_cast<pid_t>(updater.processId()), SIGTERM);
        QVERIFY(updater.waitForFinished(10000));
        // A process killed by the signal itself would be reported as CrashExit, so NormalExit with
        // code 0 shows that the updater ended on its own.
        QCOMPARE(updater.exitStatus(), QProcess::NormalExit);
        QCOMPARE(updater.exitCode(), 0);
        QVERIFY(QDir(folder().updateFolder()).isEmpty());
    }

    void updateFolderCannotBeMade()
    {
        // An ordinary file under the folder's name makes creating the folder impossible.
        QVERIFY(writeFile(folder().updateFolder(), "a file where the folder goes"));
        startUpdater();
        QMessageBox *box = shownMessageBox(m_window.get());
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        pressOk(box);
        QTest::qWait(300);
        // After the error nothing goes on: the first status text stays, no list is stored and no
        // end is signalled until the window is closed.
        QCOMPARE(status(), QStringLiteral("Pobieranie informacji o aktualizacjach . . ."));
        QVERIFY(!QFile::exists(folder().updateListFile()));
        QCOMPARE(m_ended->count(), 0);
        m_window->close();
        // Closing the window signals the end exactly once, and before close() returns.
        QCOMPARE(m_ended->count(), 1);
    }

private:
    // Members are destroyed in reverse order, so the window goes before its session, and the
    // network manager before the server it talks to.
    StandinProcess m_standin;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<UpdaterSession> m_session;
    std::unique_ptr<UpdaterWindow> m_window;
    std::unique_ptr<QSignalSpy> m_ended;
};

QTEST_MAIN(TestUpdaterWindows)
#include "tst_updaterwindows.moc"
