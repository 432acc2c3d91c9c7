#include "terminationnotifier.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <sys/signalfd.h>
#include <unistd.h>

namespace zembrax {

namespace {

sigset_t terminationSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

} // namespace

void TerminationNotifier::blockSignalsOfThisProcess()
{
    const sigset_t set = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

TerminationNotifier::TerminationNotifier(QObject *parent) : QObject(parent)
{
    const sigset_t watched = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &watched, &m_previousMask);
    m_fd = signalfd(-1, &watched, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0) {
        // Without the descriptor the signals keep their default action: the process ends.
        qWarning("cannot watch for termination signals: %s", strerror(errno));
        pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationNotifier::readSignals);
}

TerminationNotifier::~TerminationNotifier()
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

void TerminationNotifier::readSignals()
{
    signalfd_siginfo info;
    bool any = false;
    while (::read(m_fd, &info, sizeof info) == sizeof info)
        any = true;
    if (any)
        emit terminationRequested();
}

} // namespace zembrax
