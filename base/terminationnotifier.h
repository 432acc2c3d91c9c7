// Ctrl+C, SIGTERM and SIGHUP (a terminal closed, a session logging out) as a Qt signal, so that a
// program ends in order rather than dies: the windowed program saves its settings and removes its
// temporary files as "Zakończ" does, the updater and `zembrax-cli` stop their work without
// leaving a partial file.
//
// While the notifier lives, the three signals are blocked for the thread that made it and for
// every thread started after it (threads inherit the mask), and arrive through a signalfd that a
// QSocketNotifier watches, so no handler and no global is involved. A thread started before would
// still take the default action and end the process: a program whose QApplication starts threads
// calls blockSignalsOfThisProcess() first thing in main, and makes the notifier once the event
// loop can take its signal; a signal that came in between waits for it.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <memory>

namespace zembrax {

class TerminationNotifier final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationNotifier)

public:
    // Blocks the three signals for the calling thread and the threads it starts later.
    static void blockSignalsOfThisProcess();

    explicit TerminationNotifier(QObject *parent = nullptr);
    // Drops signals that arrived and were not read yet, then puts the mask back as it was.
    ~TerminationNotifier() override;

signals:
    void terminationRequested();

private:
    void readSignals();

    sigset_t m_previousMask;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace zembrax
