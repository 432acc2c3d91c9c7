#include "atomicfile.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h> // renameat2
#include <sys/stat.h>
#include <unistd.h>

namespace zembrax {

namespace {

// A temporary file is the target's name, a dot, one 32-bit random number in hex and this end.
constexpr int kTemporaryDigits = 8;
constexpr std::string_view kTemporaryEnd = ".part";
// A running save has just made or written its temporary file; one untouched this long is none's.
constexpr std::time_t kLeftoverAge = 60 * 60;
// The permission bits a new file takes over: a set-id bit was granted to the old content.
constexpr mode_t kPermissionBits = 0777;

std::string temporaryName(const std::string &target, std::uint32_t number)
{
    char digits[kTemporaryDigits + 1];
    std::snprintf(digits, sizeof digits, "%0*x", kTemporaryDigits, number);
    return target + '.' + digits + std::string(kTemporaryEnd);
}

bool isTemporaryOf(std::string_view entry, std::string_view name)
{
    if (entry.size() != name.size() + 1 + kTemporaryDigits + kTemporaryEnd.size() ||
        !entry.starts_with(name) || entry[name.size()] != '.' || !entry.ends_with(kTemporaryEnd))
        return false;
    const std::string_view digits = entry.substr(name.size() + 1, kTemporaryDigits);
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A link to one of the user's own files (a dotfile manager's) is written through: the link stays
// and the file it points to takes the bytes. A link to anything else, or to nothing, is replaced
// by the file as any other entry of the name would be: another user's file is not the user's to
// change, and a dangling link names no file of the user's to keep.
std::string writtenPath(const std::string &path)
{
    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                               &std::free);
    if (!resolved || ::lstat(resolved.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid())
        return path;
    return resolved.get();
}

std::optional<mode_t> permissionsOf(const std::string &path)
{
    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return info.st_mode & kPermissionBits;
}

// Nothing else removes the temporary file of a save that was killed or lost its power. Only the
// user's own regular files go, and only old ones: a younger one may be a running save's.
void removeLeftovers(const std::string &target)
{
    struct CloseFolder
    {
        void operator()(DIR *folder) const { ::closedir(folder); }
    };
    const std::unique_ptr<DIR, CloseFolder> folder(::opendir(folderOf(target).c_str()));
    if (!folder)
        return;
    const std::string name = nameOf(target);
    const std::time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(folder.get())) {
        if (!isTemporaryOf(entry->d_name, name))
            continue;
        struct stat info
        {
        };
        if (::fstatat(::dirfd(folder.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            now - info.st_mtime > kLeftoverAge)
            ::unlinkat(::dirfd(folder.get()), entry->d_name, 0);
    }
}

// A rename is a change of the folder: until the folder is on the disk, a crash can bring back the
// old file. The file already has its name, so a folder that cannot be synced (some file systems
// refuse) fails nothing.
void syncFolder(const std::string &target)
{
    const int fd = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    static_cast<void>(::fsync(fd));
    ::close(fd);
}

int tryNoReplaceStep(NoReplaceStep step, const std::string &from, const std::string &to)
{
    switch (step) {
    case NoReplaceStep::RenameNoReplace:
        return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0
                   ? 0
                   : errno;
    case NoReplaceStep::LinkThenUnlink:
        if (::link(from.c_str(), to.c_str()) != 0)
            return errno;
        // The file has its name; the temporary one is only a second name of it now.
        ::unlink(from.c_str());
        return 0;
    case NoReplaceStep::CheckThenRename: {
        struct stat info
        {
        };
        if (::lstat(to.c_str(), &info) == 0)
            return EEXIST;
        if (errno != ENOENT)
            return errno;
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    }
    return EINVAL;
}

} // namespace

std::optional<NoReplaceStep> nextNoReplaceStep(NoReplaceStep step, int error)
{
    switch (step) {
    case NoReplaceStep::RenameNoReplace:
        // An older kernel lacks the call, a file system (older NFS, some FUSE ones) the flag.
        if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP)
            return NoReplaceStep::LinkThenUnlink;
        break;
    case NoReplaceStep::LinkThenUnlink:
        // A file system without hard links: FAT says EPERM.
        if (error == EPERM || error == EOPNOTSUPP)
            return NoReplaceStep::CheckThenRename;
        break;
    case NoReplaceStep::CheckThenRename:
        break;
    }
    return std::nullopt;
}

int renameWithoutReplacing(const std::string &from, const std::string &to, NoReplaceStep first)
{
    std::optional<NoReplaceStep> step = first;
    int error = 0;
    while (step) {
        error = tryNoReplaceStep(*step, from, to);
        if (error == 0)
            return 0;
        step = nextNoReplaceStep(*step, error);
    }
    return error;
}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::fail(int error)
{
    m_error = "Cannot write \"" + m_path + "\": " + std::strerror(error);
    m_errorNumber = error;
    return false;
}

bool AtomicFile::open(const std::string &path, Mode mode)
{
    discard();
    m_path = path;
    m_target = mode == Mode::Replace ? writtenPath(path) : path;
    m_mode = mode;
    m_writeError = 0;
    m_targetExisted = false;
    m_error.clear();
    m_errorNumber = 0;
    removeLeftovers(m_target);
    // A new file gets 0666 before the umask, as any new file does. One that replaces a file is
    // made with no more rights than that file, so that no other user can open it before the
    // bits below are set, and then gets exactly its bits, which the umask may have narrowed.
    const std::optional<mode_t> previous =
        mode == Mode::Replace ? permissionsOf(m_target) : std::nullopt;
    const mode_t bits = previous.value_or(0666);
    std::random_device entropy;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temporary = temporaryName(m_target, static_cast<std::uint32_t>(entropy()));
        m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, bits);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0)
        return fail(errno);
    // A file system without permission bits (FAT) refuses; the file keeps the narrower bits.
    if (previous)
        static_cast<void>(::fchmod(m_fd, bits));
    return true;
}

bool AtomicFile::write(std::string_view bytes)
{
    if (m_fd < 0 || m_writeError != 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A file size limit or a full disk: a short write, then an error.
            m_writeError = n < 0 ? errno : ENOSPC;
            return fail(m_writeError);
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFile::commit()
{
    if (m_fd < 0)
        return fail(EBADF);
    int failure = m_writeError;
    if (failure == 0 && ::fsync(m_fd) != 0)
        failure = errno;
    if (::close(m_fd) != 0 && failure == 0)
        failure = errno;
    m_fd = -1;
    if (failure == 0) {
        failure = m_mode == Mode::Replace
                      ? (::rename(m_temporary.c_str(), m_target.c_str()) == 0 ? 0 : errno)
                      : renameWithoutReplacing(m_temporary, m_target);
        if (failure == 0) {
            syncFolder(m_target);
            return true;
        }
        m_targetExisted = failure == EEXIST;
    }
    ::unlink(m_temporary.c_str());
    return fail(failure);
}

void AtomicFile::discard()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_temporary.c_str());
}

bool writeFileAtomically(const std::string &path, std::string_view bytes, std::string &error)
{
    AtomicFile file;
    const bool written = file.open(path) && file.write(bytes) && file.commit();
    error = file.error();
    return written;
}

} // namespace zembrax
