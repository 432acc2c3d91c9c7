#include "applyupdate.h"

#include "contract.h"
#include "housekeeping.h"
#include "updatefolder.h"
#include "updatelist.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrax {

namespace {

constexpr mode_t kProgramMode = 0755;
constexpr mode_t kFileMode = 0644;
// Folders nested deeper than this in the update folder are no download; they stay.
constexpr int kMaxRemovedDepth = 16;

// Removes the folder name of parentFd with everything in it, links as links.
bool removeFolder(int parentFd, const QByteArray &name, int depthLeft)
{
    const int fd =
        ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = depthLeft > 0;
    for (const UpdateFolderEntry &entry : folderEntries(fd)) {
        if (!removed)
            break;
        removed = entry.isFolder() ? removeFolder(fd, entry.nativeName, depthLeft - 1)
                                   : ::unlinkat(fd, entry.nativeName.constData(), 0) == 0;
    }
    ::close(fd);
    return removed && ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0;
}

bool removeEntry(int updateFd, const UpdateFolderEntry &entry)
{
    return entry.isFolder() ? removeFolder(updateFd, entry.nativeName, kMaxRemovedDepth)
                            : ::unlinkat(updateFd, entry.nativeName.constData(), 0) == 0;
}

bool moveFile(const ProgramFolder &folder, int updateFd, const UpdateFolderEntry &entry)
{
    const QString &name = entry.name;
    const bool library = name.endsWith(QLatin1String(contract::kLibrarySuffix));
    if (library && !QDir().mkpath(folder.enginesFolder()))
        return false;
    const QString target = library ? folder.engineLibrary(name) : folder.file(name);
    // The file is held open from the check to the rename, so that its mode is set on the very
    // file that moves; a file that cannot be read would be of no use in place.
    const int fd = ::openat(updateFd, entry.nativeName.constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status = {};
    bool moved = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (moved) {
        // Not the owner's (left by root, say): the file keeps the mode it has.
        (void)::fchmod(fd, isProgramFile(name) ? kProgramMode : kFileMode);
        // A rename over the old file: a program running from it keeps its open copy.
        moved = ::renameat(updateFd, entry.nativeName.constData(), AT_FDCWD,
                           QFile::encodeName(target).constData()) == 0;
    }
    ::close(fd);
    return moved;
}

} // namespace

ApplyReport applyUpdate(const ProgramFolder &folder)
{
    ApplyReport report;
    const UpdateFolder update(folder);
    if (!update.isOpen()) {
        if (update.isRefused())
            report.folderProblem = QStringLiteral("is a link or no folder");
        else if (update.error() != ENOENT)
            report.folderProblem = QString::fromLocal8Bit(std::strerror(update.error()));
        return report;
    }
    for (const UpdateFolderEntry &entry : update.entries()) {
        if (entry.isFile() && isPlainFileName(entry.name) &&
            moveFile(folder, update.descriptor(), entry))
            report.moved.append(entry.name);
        else if (removeEntry(update.descriptor(), entry))
            report.dropped.append(entry.name);
        else
            report.kept.append(entry.name);
    }
    return report;
}

} // namespace zembrax
