#include "filesteptrace.h"

#include <QFile>

#include <csignal>
#include <cstdint>

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zembrax::testing {

namespace {

constexpr int kCannotTrace = 77;

bool placesAFile(std::uint64_t call)
{
    switch (call) {
#ifdef SYS_rename
    case SYS_rename:
#endif
#ifdef SYS_link
    case SYS_link:
#endif
    case SYS_renameat:
    case SYS_renameat2:
    case SYS_linkat:
        return true;
    default:
        return false;
    }
}

QString pathOfDescriptor(pid_t process, std::uint64_t fd)
{
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/%2").arg(process).arg(fd));
}

} // namespace

std::optional<QStringList> traceFileSteps(const std::function<bool()> &work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return QStringList{QStringLiteral("failed")};
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(kCannotTrace);
        ::raise(SIGSTOP);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return QStringList{QStringLiteral("failed")};
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotTrace)
        return std::nullopt;
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    QStringList steps;
    std::uint64_t call = 0;
    int pendingSignal = 0;
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, pendingSignal);
        pendingSignal = 0;
        if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
            break;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            pendingSignal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0)
            continue;
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            call = info.entry.nr;
            if (call == SYS_fsync || call == SYS_fdatasync)
                steps << QStringLiteral("fsync ") + pathOfDescriptor(child, info.entry.args[0]);
        } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && info.exit.rval == 0 &&
                   placesAFile(call)) {
            steps << QStringLiteral("placed");
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringList{QStringLiteral("failed")};
    return steps;
}

} // namespace zembrax::testing
