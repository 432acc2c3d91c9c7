#include "partreader.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zembrax::torrent {

PartReader::~PartReader()
{
    close();
}

bool PartReader::read(const std::string &path, std::int64_t offset, char *target, std::size_t count)
{
    if (m_fd < 0 || path != m_path) {
        close();
        // Non-blocking, so that a named pipe put in place of a file cannot stall the open.
        m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (m_fd < 0) {
            m_failure = {CreationError::CannotOpen, path, errno};
            return false;
        }
        m_path = path;
    }
    while (count > 0) {
        const ssize_t n = ::pread(m_fd, target, count, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_failure = {CreationError::CannotRead, path, errno};
            return false;
        }
        if (n == 0) {
            m_failure = {CreationError::Changed, path, 0};
            return false;
        }
        target += n;
        offset += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

void PartReader::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace zembrax::torrent
