// The update folder as the start-up and "apply" see it. Both ask here what waits in it, so that
// what apply leaves behind is exactly what makes the next start hand the update over again.
//
// Only the folder itself counts: a symbolic link in its place, or a file, holds no update and
// is never worked through. The folder is opened without following a link, and its entries are
// looked at without following theirs; the program folder may itself be reached through a link.
#pragma once

#include "programfolder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cerrno>

#include <sys/types.h>

namespace zembrax {

// One entry of the update folder, as it stands (a link is the link, not what it points to).
struct UpdateFolderEntry
{
    QString name;
    QByteArray nativeName; // the name's bytes, for the calls relative to the folder
    mode_t mode = 0;
    qint64 size = 0;
    // Nanoseconds since the epoch: the last write of the content, and the last change of the
    // entry itself (content, mode or owner).
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    [[nodiscard]] bool isFile() const;
    [[nodiscard]] bool isFolder() const;
};

class UpdateFolder final
{
public:
    explicit UpdateFolder(const ProgramFolder &folder);
    ~UpdateFolder();
    UpdateFolder(const UpdateFolder &) = delete;
    UpdateFolder &operator=(const UpdateFolder &) = delete;

    // Open: the folder is there and is a folder of its own.
    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }
    // Why it is not open: ENOENT when there is none, ELOOP or ENOTDIR for a link or a file in
    // its place, or what else opening it said.
    [[nodiscard]] int error() const { return m_error; }
    // A link or something else than a folder stands in its place.
    [[nodiscard]] bool isRefused() const { return m_error == ELOOP || m_error == ENOTDIR; }
    // The open folder, for work relative to it (renameat, unlinkat); -1 when not open.
    [[nodiscard]] int descriptor() const { return m_fd; }
    // The folder itself as it stood when opened (a file came or went, its mode or owner).
    [[nodiscard]] const UpdateFolderEntry &itself() const { return m_itself; }

    // Every entry but "." and "..", by name; none when the folder is not open.
    [[nodiscard]] QList<UpdateFolderEntry> entries() const;
    // What makes an update wait: every regular file, hidden and read-only ones too; no folder, no
    // link, no special file.
    [[nodiscard]] QList<UpdateFolderEntry> waitingFiles() const;

private:
    int m_fd = -1;
    int m_error = 0;
    UpdateFolderEntry m_itself;
};

// Whether the update folder of the program folder holds a waiting update.
[[nodiscard]] bool updateIsWaiting(const ProgramFolder &folder);

// The entries of the folder open as dirFd, by name, without "." and ".."; what cannot be
// looked at is left out.
[[nodiscard]] QList<UpdateFolderEntry> folderEntries(int dirFd);

} // namespace zembrax
