// apply [--dir FOLDER]: puts a downloaded update in place. It waits until zembrax and the
// updater of the program folder have ended (at most 30 s; otherwise it ends with exit code 1 and
// leaves the update for the next start), moves what the update folder holds into the program
// folder and starts zembrax again. When a file of the update is left waiting (neither moved nor
// removed), it says so, tells the program it starts (kAfterStalledApply), and ends with exit
// code 1: that start goes on without handing the update over once more. An update folder that is
// a link or no folder is left alone, and ends it with exit code 1 as well.
#include "applyupdate.h"
#include "housekeeping.h"
#include "processlock.h"
#include "updatefolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <cstdio>

using namespace zembrax;
using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds kWaitForPrograms = 30s;

bool programsEnded(const ProgramFolder &folder)
{
    const auto deadline = std::chrono::steady_clock::now() + kWaitForPrograms;
    for (const QString &program : {kMainProgramName, kUpdaterProgramName}) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (!ProcessLock::waitUntilFree(folder.lockFile(program), std::max(left, 0ms)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const ProgramFolder folder =
        ProgramFolder::choose(programFolderArgument(QCoreApplication::arguments()));
    if (!programsEnded(folder)) {
        std::fprintf(stderr,
                     "apply: %s or %s of %s is still running; the next start applies the update\n",
                     qPrintable(kMainProgramName), qPrintable(kUpdaterProgramName),
                     qPrintable(folder.path()));
        return 1;
    }
    const ApplyReport report = applyUpdate(folder);
    const QByteArray update = QFile::encodeName(folder.updateFolder());
    if (!report.folderProblem.isEmpty())
        std::fprintf(stderr, "apply: %s %s; nothing was put in place\n", update.constData(),
                     qPrintable(report.folderProblem));
    for (const QString &name : report.dropped)
        std::fprintf(stderr, "apply: %s could not be put in place and was removed\n",
                     qPrintable(name));
    for (const QString &name : report.kept)
        std::fprintf(stderr,
                     "apply: %s could be neither put in place nor removed; it stays in %s\n",
                     qPrintable(name), update.constData());
    // Judged as the next start judges it, so that the two agree on what still waits.
    const bool stalled = updateIsWaiting(folder);
    QStringList arguments = {QStringLiteral("--dir"), folder.path()};
    if (stalled)
        arguments.append(kAfterStalledApply);
    if (!QProcess::startDetached(folder.executable(kMainProgramName), arguments, folder.path())) {
        std::fprintf(stderr, "apply: %s could not be started\n", qPrintable(kMainProgramName));
        return 1;
    }
    return stalled || !report.folderProblem.isEmpty() ? 1 : 0;
}
