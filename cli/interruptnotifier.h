// Ctrl+C and SIGTERM as a Qt signal, for a command that must stop its work in order rather than
// die: `zembrax-cli create` aborts its creation so that no half-made torrent is written.
//
// While the notifier lives, SIGINT and SIGTERM are blocked for the thread that made it and for
// every thread started after it (threads inherit the mask), and arrive through a signalfd that a
// QSocketNotifier watches, so no handler and no global is involved. Make it before starting
// threads: a thread started earlier would still take the default action, ending the process.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <memory>

namespace zembrax::cli {

class InterruptNotifier final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InterruptNotifier)

public:
    explicit InterruptNotifier(QObject *parent = nullptr);
    // Drops signals that arrived and were not read yet, then unblocks them again.
    ~InterruptNotifier() override;

signals:
    void interrupted();

private:
    void readSignals();

    sigset_t m_previousMask;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace zembrax::cli
