// zembrax: the program. One instance per user and program folder; a splash while the windows are
// made; then the main window until the user ends the program. "zembrax FILE.torrent" shows the
// file in the details window, in the running instance when there is one. A start that finds a
// downloaded update hands it to "apply" and ends, which starts the program again (saying so when
// it left the update waiting, and then the start goes on without handing it over). Installed, the
// program keeps the user's files in the user's data folder and brings the shipped files there.
#include "commandline.h"
#include "hintstyle.h"
#include "housekeeping.h"
#include "mainwindow.h"
#include "mainwindowtexts.h"
#include "processlock.h"
#include "program.h"
#include "programfont.h"
#include "qttranslations.h"
#include "sharedtexts.h"
#include "shippedfiles.h"
#include "singleinstance.h"
#include "splashwindow.h"
#include "terminationnotifier.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

using namespace zembrax;

int main(int argc, char *argv[])
{
    // Before QApplication starts its threads: a logout or Ctrl+C ends the program as "Zakończ".
    TerminationNotifier::blockSignalsOfThisProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(kProgramName);
    QApplication::setApplicationVersion(kProgramVersion);
    QGuiApplication::setDesktopFileName(QStringLiteral("zembrax"));
    QApplication::setFont(programFont());
    QApplication::setStyle(new HintStyle);
    QtTranslations qtTranslations;

    Program program(ProgramFolder::choose(programFolderArgument(QApplication::arguments())));

    const std::optional<QString> torrentArgument = torrentFileArgument(QApplication::arguments());
    const QString torrentFile =
        torrentArgument ? QFileInfo(*torrentArgument).absoluteFilePath() : QString();
    SingleInstance instance(program.folder().path());
    if (!instance.claim(torrentFile))
        return 0;
    (void)bringShippedFiles(program.folder());
    // Held while the program runs: an update waits for it to end before replacing files.
    ProcessLock running;
    (void)running.tryLock(program.folder().lockFile(kMainProgramName));
    if (program.housekeep(QApplication::arguments().contains(kAfterStalledApply)) ==
        HousekeepingResult::HandedToApply)
        return 0;
    program.readEnginesAhead();

    SplashWindow splash;
    splash.show();
    QApplication::processEvents();

    MainWindow window(program);
    QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                     &MainWindow::showFromTray);
    QObject::connect(&instance, &SingleInstance::fileOpenRequested, &window,
                     &MainWindow::openTorrentFile);
    QObject::connect(&window, &MainWindow::exitRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    TerminationNotifier termination;
    QObject::connect(&termination, &TerminationNotifier::terminationRequested, &window,
                     &MainWindow::exitProgram);
    // Hidden in the tray the window is no reason to end.
    QApplication::setQuitOnLastWindowClosed(false);

    splash.setStatus(kSplashWelcome);
    window.show();
    splash.raise();
    splash.closeSoon();
    if (!torrentFile.isEmpty())
        window.openTorrentFile(torrentFile);
    return QApplication::exec();
}
