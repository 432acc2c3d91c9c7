#include "realfolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>

namespace zembrax {

namespace {

enum class Entry { Missing, Folder, Other };

// lstat: a link is an entry of its own, never the folder it points to.
Entry entryAt(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT ? Entry::Missing : Entry::Other;
    return S_ISDIR(info.st_mode) ? Entry::Folder : Entry::Other;
}

} // namespace

bool makeRealFolder(const QString &path)
{
    if (entryAt(path) == Entry::Missing)
        (void)QDir().mkpath(path);
    return entryAt(path) == Entry::Folder;
}

bool removeRealFolder(const QString &path)
{
    switch (entryAt(path)) {
    case Entry::Missing:
        return true;
    case Entry::Folder:
        return QDir(path).removeRecursively();
    case Entry::Other:
        break;
    }
    return false;
}

} // namespace zembrax
