// aktualizator [-silent] [--dir FOLDER]: the updater. It fetches the update list, offers the
// files that differ from the program folder's, downloads the chosen ones into the update folder
// and hands them to "apply". "-silent" counts only as the first argument, and only keeps it from
// saying that there is nothing to do. While another updater of the folder runs, it ends at once.
#include "programfont.h"
#include "terminationnotifier.h"
#include "updaterlock.h"
#include "updatersession.h"
#include "updatesignature.h"
#include "updaterwindow.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>

#include <cstdio>

using namespace zembrax;

int main(int argc, char *argv[])
{
    // Before QApplication starts its threads: a logout or Ctrl+C ends the updater as "Zakończ".
    TerminationNotifier::blockSignalsOfThisProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(kUpdaterProgramName);
    QApplication::setFont(programFont());
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    const QStringList arguments = QApplication::arguments();
    const bool quiet = arguments.size() > 1 && arguments[1] == u"-silent";
    const ProgramFolder folder = ProgramFolder::choose(programFolderArgument(arguments));
    // Held while the updater runs: "apply" waits for it to end.
    ProcessLock running;
    if (!claimUpdaterLock(running, folder)) {
        std::fprintf(stderr, "%s: the updater of %s is running already\n",
                     qPrintable(kUpdaterProgramName), qPrintable(folder.path()));
        return 0;
    }

    QNetworkAccessManager network;
    UpdaterSession session(network, folder, builtInUpdateKey());
    UpdaterWindow window(session, quiet);
    QObject::connect(&window, &UpdaterWindow::ended, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    TerminationNotifier termination;
    QObject::connect(&termination, &TerminationNotifier::terminationRequested, &window,
                     &QWidget::close);
    window.start();
    return QApplication::exec();
}
