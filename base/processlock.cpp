#include "processlock.h"

#include <QFile>

#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zembrax {

namespace {

constexpr std::chrono::milliseconds kPollInterval{50};

} // namespace

ProcessLock::~ProcessLock()
{
    unlock();
}

bool ProcessLock::tryLock(const QString &path)
{
    unlock();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void ProcessLock::unlock()
{
    if (m_fd < 0)
        return;
    ::close(m_fd); // closing drops the lock
    m_fd = -1;
}

bool ProcessLock::waitUntilFree(const QString &path, std::chrono::milliseconds timeout)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool free = false;
    while (!(free = ::flock(fd, LOCK_EX | LOCK_NB) == 0) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kPollInterval);
    ::close(fd);
    return free;
}

} // namespace zembrax
