/*
 * Empties the update folder in one pass over a listing taken before anything moves. applyUpdate
 * offers each regular file with a plain name to moveFile, which picks the target and renames the
 * file there; whatever is refused goes to removeEntry. Each entry's name ends up in exactly one of
 * the report's two lists.
 */
#include "applyupdate.h"

#include "contract.h"
#include "housekeeping.h"
#include "updatelist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace zembrax {

namespace {

constexpr QFileDevice::Permissions kProgramMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ReadOther;

bool removeEntry(const QFileInfo &entry)
{
    // isDir() follows links, so without the second test a link to a folder would reach
    // removeRecursively() and cost the linked folder its contents.
    if (entry.isDir() && !entry.isSymLink())
        return QDir(entry.filePath()).removeRecursively();
    return QFile::remove(entry.filePath());
}

bool moveFile(const ProgramFolder &folder, const QFileInfo &entry)
{
    const QString name = entry.fileName();
    const bool library = name.endsWith(QLatin1String(contract::kLibrarySuffix));
    if (library && !QDir().mkpath(folder.enginesFolder()))
        return false;
    const QString target = library ? folder.engineLibrary(name) : folder.file(name);
    // A rename over the old file: a program running from it keeps its open copy.
    if (QFileInfo(target).isDir() || std::rename(QFile::encodeName(entry.filePath()).constData(),
                                                 QFile::encodeName(target).constData()) != 0)
        return false;
    (void)QFile::setPermissions(target, isProgramFile(name) ? kProgramMode : kFileMode);
    // The file is in place by now, so a mode that could not be set is no failure.
    return true;
}

} // namespace

ApplyReport applyUpdate(const ProgramFolder &folder)
{
    ApplyReport report;
    // Hidden and System bring in dot files, broken links and special files, which would otherwise
    // stay behind unseen.
    const QFileInfoList entries =
        QDir(folder.updateFolder())
            .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name);
    for (const QFileInfo &entry : entries) {
        // isFile() is also true for a link to a file, hence the second test.
        const bool regular = entry.isFile() && !entry.isSymLink();
        if (regular && isPlainFileName(entry.fileName()) && moveFile(folder, entry)) {
            report.moved.append(entry.fileName());
            continue;
        }
        removeEntry(entry);
        report.dropped.append(entry.fileName());
    }
    return report;
}

} // namespace zembrax
