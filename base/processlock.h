// "This program of this program folder is running": each program that an update replaces holds
// an advisory lock (flock) on its lock file while it runs, and "apply" waits until every lock is
// free before it moves files. The system drops the lock when the process ends, however it ends,
// so a crashed program leaves no stale lock behind.
#pragma once

#include <QString>

#include <chrono>

namespace zembrax {

// What a non-blocking lock request that failed with an error number says of the lock.
enum class LockRefusal {
    Held,     // another process holds it
    Retry,    // a signal cut the request short
    Unserved, // the file system cannot say (no lock service, a descriptor it refuses): not held
};

[[nodiscard]] LockRefusal lockRefusal(int errorNumber);

class ProcessLock final
{
public:
    ProcessLock() = default;
    ~ProcessLock();
    ProcessLock(const ProcessLock &) = delete;
    ProcessLock &operator=(const ProcessLock &) = delete;

    // Takes the lock at path (the file is made when missing); false when another process holds
    // it or the file cannot be opened.
    bool tryLock(const QString &path);
    void unlock();

    // Waits until no process holds the lock at path, at most timeout; false when it is still
    // held then. A lock file that cannot be opened counts as free, and so does one whose file
    // system serves no lock: only another process's lock makes the wait go on.
    [[nodiscard]] static bool waitUntilFree(const QString &path, std::chrono::milliseconds timeout);

private:
    int m_fd = -1;
};

} // namespace zembrax
