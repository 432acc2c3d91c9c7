// One creation run of the wizard or of `zembrax-cli create`: a single-file, folder or per-entry
// creation on a worker thread of its own, so that hashing never holds up the window's thread or
// the command's Ctrl+C. The creation's hooks arrive as signals emitted on the worker (queued to
// receivers in other threads); abort() takes effect within one read. Destroying a run that still
// works aborts it and waits for the worker, which has nothing left to do but finish its read:
// nothing is written for an aborted torrent.
#pragma once

#include "torrentcreation.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QThread;

namespace zembrax::torrent {

class CreationRun final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CreationRun)

public:
    enum class Mode { SingleFile, Folder, PerEntry };

    explicit CreationRun(CreationSettings settings, QObject *parent = nullptr);
    ~CreationRun() override;

    // `source` and `output` are paths on disk; for PerEntry `output` is the folder to write into.
    // A run starts once.
    void start(Mode mode, const QString &source, const QString &output);
    void abort();
    // Thread-safe.
    [[nodiscard]] bool isAborted() const { return m_creation.isAborted(); }
    [[nodiscard]] bool isRunning() const;

signals:
    void torrentStarted(const QString &outputPath, qint64 totalLength, qint64 pieceLength);
    void fileStarted(const QString &path, qint64 size);
    void pieceHashed();
    void statusChanged(zembrax::torrent::HashingStatus status);
    // On the run's own thread, after the worker ended: every torrent's result, in order.
    void finished(const QList<zembrax::torrent::CreationResult> &results);

private:
    class Observer;

    std::unique_ptr<Observer> m_observer;
    TorrentCreation m_creation;
    QThread *m_worker = nullptr;
    QList<CreationResult> m_results;
};

} // namespace zembrax::torrent

Q_DECLARE_METATYPE(zembrax::torrent::CreationResult)
Q_DECLARE_METATYPE(zembrax::torrent::HashingStatus)
