#include "updatefolder.h"

#include <QFile>

#include <algorithm>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrax {

bool UpdateFolderEntry::isFile() const
{
    return S_ISREG(mode);
}

bool UpdateFolderEntry::isFolder() const
{
    return S_ISDIR(mode);
}

namespace {

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

UpdateFolderEntry entryOf(const char *name, const struct stat &status)
{
    return {QFile::decodeName(name),     QByteArray(name),           status.st_mode, status.st_size,
            nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

} // namespace

UpdateFolder::UpdateFolder(const ProgramFolder &folder)
{
    m_fd = ::open(QFile::encodeName(folder.updateFolder()).constData(),
                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    m_error = m_fd < 0 ? errno : 0;
    struct stat status = {};
    if (m_fd >= 0 && ::fstat(m_fd, &status) == 0)
        m_itself = entryOf(".", status);
}

UpdateFolder::~UpdateFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QList<UpdateFolderEntry> UpdateFolder::entries() const
{
    return isOpen() ? folderEntries(m_fd) : QList<UpdateFolderEntry>();
}

QList<UpdateFolderEntry> UpdateFolder::waitingFiles() const
{
    QList<UpdateFolderEntry> files = entries();
    files.removeIf([](const UpdateFolderEntry &entry) { return !entry.isFile(); });
    return files;
}

bool updateIsWaiting(const ProgramFolder &folder)
{
    return !UpdateFolder(folder).waitingFiles().isEmpty();
}

QList<UpdateFolderEntry> folderEntries(int dirFd)
{
    QList<UpdateFolderEntry> entries;
    // The listing gets a descriptor of its own, which closedir closes; the caller's stays open.
    const int listingFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = listingFd >= 0 ? ::fdopendir(listingFd) : nullptr;
    if (!dir) {
        if (listingFd >= 0)
            ::close(listingFd);
        return entries;
    }
    while (const dirent *item = ::readdir(dir)) {
        const std::string_view name = item->d_name;
        struct stat status = {};
        if (name == "." || name == ".." ||
            ::fstatat(dirFd, item->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        entries.append(entryOf(item->d_name, status));
    }
    ::closedir(dir);
    std::sort(
        entries.begin(), entries.end(),
        [](const UpdateFolderEntry &a, const UpdateFolderEntry &b) { return a.name < b.name; });
    return entries;
}

} // namespace zembrax
