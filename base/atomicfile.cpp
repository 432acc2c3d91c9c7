#include "atomicfile.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <stdio.h> // renameat2
#include <unistd.h>

namespace zembrax {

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
    m_mode = mode;
    m_writeError = 0;
    m_targetExisted = false;
    m_error.clear();
    m_errorNumber = 0;
    std::random_device entropy;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%08x.part", entropy());
        m_temporary = path + suffix;
        // 0666 before the umask, as any new file gets.
        m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    return m_fd >= 0 || fail(errno);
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
        const int renamed = m_mode == Mode::Replace
                                ? ::rename(m_temporary.c_str(), m_path.c_str())
                                : ::renameat2(AT_FDCWD, m_temporary.c_str(), AT_FDCWD,
                                              m_path.c_str(), RENAME_NOREPLACE);
        if (renamed == 0)
            return true;
        failure = errno;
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
