/*
 * Implements the two byte streams, one over borrowed memory and one over a regular file, and a
 * helper that loads a whole file through the latter. Both keep their own position, which reads
 * advance and seeks clamp to the data.
 */
#include "bytestream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrax::torrent {

std::size_t MemoryStream::read(char *target, std::size_t count)
{
    // The position never passes the size, because seek() clamps it and reads advance by at most
    // the rest, so this subtraction cannot wrap.
    const std::size_t n = std::min(count, m_bytes.size() - m_position);
    std::memcpy(target, m_bytes.data() + m_position, n);
    m_position += n;
    return n;
}

void MemoryStream::seek(std::int64_t position)
{
    m_position = static_cast<std::size_t>(std::clamp<std::int64_t>(position, 0, size()));
}

FileStream::FileStream(const std::string &path)
{
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        m_openError = std::strerror(errno);
        return;
    }
    struct stat info
    {
    };
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // The struct starts zeroed, so a failed fstat also ends as "not a regular file".
        m_openError = S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file";
        ::close(m_fd);
        // Makes isOpen() false and keeps the destructor from closing the descriptor again.
        m_fd = -1;
        return;
    }
    m_size = info.st_size;
}

FileStream::~FileStream()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::size_t FileStream::read(char *target, std::size_t count)
{
    if (m_fd < 0)
        return 0;
    std::size_t done = 0;
    while (done < count) {
        // pread takes the offset explicitly, so m_position is the only position that counts.
        // Interrupted calls are repeated; an error ends the read like the end of the file, with
        // the bytes obtained so far.
        const ssize_t n = ::pread(m_fd, target + done, count - done, m_position);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
        m_position += n;
    }
    return done;
}

void FileStream::seek(std::int64_t position)
{
    m_position = std::clamp<std::int64_t>(position, 0, m_size);
}

bool readWholeFile(const std::string &path, std::string &contents, std::string &error)
{
    FileStream file(path);
    if (!file.isOpen()) {
        error = file.openError();
        return false;
    }
    // The size is only a hint: a file that grows or shrinks meanwhile is read to its real end.
    contents.resize(static_cast<std::size_t>(file.size()));
    std::size_t filled = file.read(contents.data(), contents.size());
    contents.resize(filled);
    char more[4096];
    for (std::size_t n; (n = file.read(more, sizeof more)) > 0;)
        contents.append(more, n);
    error.clear();
    return true;
}

} // namespace zembrax::torrent
