#include "housekeeping.h"

#include "contract.h"
#include "stalledupdate.h"
#include "updatefolder.h"
#include "updatelist.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>

#include <cstdio>

namespace zembrax {

namespace {

constexpr qint64 kCopyChunk = 64 * 1024;

// Files of older versions: the engine list and rename script they kept, and the pictures and
// skins of their windows.
const QStringList kObsoleteFiles = {
    QStringLiteral("engines.txt"),
    QStringLiteral("rename.bat"),
};
const QStringList kObsoletePictures = {
    QStringLiteral("checkbox_checked.bmp"),
    QStringLiteral("checkbox_unchecked.bmp"),
    QStringLiteral("close.bmp"),
    QStringLiteral("items_checked_hover.bmp"),
    QStringLiteral("items_hover.bmp"),
    QStringLiteral("items_none.bmp"),
    QStringLiteral("panel.bmp"),
    QStringLiteral("zakladka1.bmp"),
    QStringLiteral("zakladka2.bmp"),
    QStringLiteral("zakladka3.bmp"),
    QStringLiteral("windows2k.skn"),
    QStringLiteral("default.skn"),
};

void removeFiles(const ProgramFolder &folder, const QStringList &names)
{
    // A missing file only makes remove() return false, which is the normal case once the folder
    // has been tidied.
    for (const QString &name : names)
        QFile::remove(folder.file(name));
}

// A whole copy of source under the name target, replacing what had it.
bool copyReplacing(const QString &source, const QString &target)
{
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    char buffer[kCopyChunk];
    for (qint64 got; (got = in.read(buffer, sizeof buffer)) != 0;) {
        if (got < 0 || out.write(buffer, got) != got)
            return false;
    }
    return out.commit();
}

// One rename puts the library in place over an older one; where no rename reaches (engines/ on
// another file system), a copy does, and the source goes only once the copy is whole.
void moveLibrary(const QString &source, const QString &target)
{
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) !=
            0 &&
        copyReplacing(source, target))
        QFile::remove(source);
}

// A library leaves the program folder only once it is in the engines folder.
void moveArrivedLibraries(const ProgramFolder &folder)
{
    const QString suffix = QLatin1String(contract::kLibrarySuffix);
    const QStringList libraries =
        QDir(folder.path()).entryList({QStringLiteral("*") + suffix}, QDir::Files);
    if (libraries.isEmpty())
        return;
    QDir().mkpath(folder.enginesFolder());
    for (const QString &library : libraries)
        moveLibrary(folder.file(library), folder.engineLibrary(library));
}

// A hand-over that made no progress is not repeated: apply said so on restarting the program,
// or the update folder holds just what it held then. Without apply the update waits for a later
// start; ending here would end every start.
HousekeepingResult handOverUpdate(const ProgramFolder &folder, bool afterStalledApply)
{
    if (!updateIsWaiting(folder)) {
        forgetStalledUpdate(folder);
        return HousekeepingResult::Continue;
    }
    if (afterStalledApply) {
        (void)recordStalledUpdate(folder);
        return HousekeepingResult::UpdateStalled;
    }
    if (isStalledUpdate(folder))
        return HousekeepingResult::UpdateStalled;
    return startApply(folder) ? HousekeepingResult::HandedToApply : HousekeepingResult::Continue;
}

} // namespace

HousekeepingResult StartupHousekeeping(const ProgramFolder &folder,
                                       const std::function<void()> &migrateHistory,
                                       bool afterStalledApply)
{
    const QString updater = folder.program(kUpdaterProgramName);
    if (QFile::exists(updater + u'_')) {
        QFile::remove(updater);
        QFile::rename(updater + u'_', updater);
    }
    QFile::remove(folder.updateListFile());
    removeFiles(folder, kObsoleteFiles);
    if (migrateHistory)
        migrateHistory();
    removeFiles(folder, kObsoletePictures);
    const HousekeepingResult result = handOverUpdate(folder, afterStalledApply);
    if (result != HousekeepingResult::HandedToApply)
        moveArrivedLibraries(folder);
    return result;
}

bool isProgramFile(const QString &fileName)
{
    // The name is compared by the section that sectionOfDownload gives for it, not as it stands,
    // and contains() respects letter case.
    const QStringList programs = {kMainProgramName, kCliProgramName, kUpdaterProgramName,
                                  kApplyProgramName};
    return programs.contains(sectionOfDownload(fileName));
}

bool startApply(const ProgramFolder &folder)
{
    // Apply waits for this program's lock to be released, so it has to run detached and outlive
    // its starter. True means only that it was launched, not that the update succeeded.
    return QProcess::startDetached(folder.executable(kApplyProgramName),
                                   {QStringLiteral("--dir"), folder.path()}, folder.path());
}

bool startUpdater(const ProgramFolder &folder)
{
    return QProcess::startDetached(folder.executable(kUpdaterProgramName),
                                   {QStringLiteral("--dir"), folder.path()}, folder.path());
}

} // namespace zembrax
