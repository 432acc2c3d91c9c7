#include "processlock.h"

#include <QFile>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zembrax {

namespace {

constexpr std::chrono::milliseconds kPollInterval{50};

} // namespace

LockRefusal lockRefusal(int errorNumber)
{
    switch (errorNumber) {
    case EWOULDBLOCK:
        return LockRefusal::Held;
    case EINTR:
        return LockRefusal::Retry;
    default:
        return LockRefusal::Unserved;
    }
}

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
    // A shared lock on a read-only descriptor: network file systems refuse an exclusive one on
    // such a descriptor, and a shared one still conflicts with the program's exclusive lock.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool held = false;
    while (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        const LockRefusal refusal = lockRefusal(errno);
        if (refusal == LockRefusal::Unserved)
            break;
        if (refusal == LockRefusal::Held) {
            if ((held = std::chrono::steady_clock::now() >= deadline))
                break;
            std::this_thread::sleep_for(kPollInterval);
        }
    }
    ::close(fd);
    return !held;
}

} // namespace zembrax
