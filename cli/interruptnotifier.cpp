#include "interruptnotifier.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <sys/signalfd.h>
#include <unistd.h>

namespace zembrax::cli {

InterruptNotifier::InterruptNotifier(QObject *parent) : QObject(parent)
{
    sigset_t watched;
    sigemptyset(&watched);
    sigaddset(&watched, SIGINT);
    sigaddset(&watched, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &watched, &m_previousMask);
    m_fd = signalfd(-1, &watched, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0) {
        // Without the descriptor the signals keep their default action: the process ends.
        qWarning("zembrax-cli: cannot watch for Ctrl+C: %s", strerror(errno));
        pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &InterruptNotifier::readSignals);
}

InterruptNotifier::~InterruptNotifier()
{
    if (m_fd < 0)
        return;
    m_notifier.reset();
    // A signal that came as the work ended was meant for the work; unblocked, it would end the
    // process instead.
    signalfd_siginfo info;
    while (::read(m_fd, &info, sizeof info) == sizeof info) {
    }
    ::close(m_fd);
    pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
}

void InterruptNotifier::readSignals()
{
    signalfd_siginfo info;
    bool any = false;
    while (::read(m_fd, &info, sizeof info) == sizeof info)
        any = true;
    if (any)
        emit interrupted();
}

} // namespace zembrax::cli
