#include "creationrun.h"

#include "localpath.h"

#include <QThread>

namespace zembrax::torrent {

// Called on the worker: passes each hook on as the run's signal.
class CreationRun::Observer final : public CreationObserver
{
public:
    explicit Observer(CreationRun &run) : m_run(run) {}

    void torrentStarted(const std::string &outputPath, std::int64_t totalLength,
                        std::int64_t pieceLength) override
    {
        emit m_run.torrentStarted(fromLocalPath(outputPath), totalLength, pieceLength);
    }
    void fileStarted(const std::string &path, std::int64_t size) override
    {
        emit m_run.fileStarted(fromLocalPath(path), size);
    }
    void pieceHashed() override { emit m_run.pieceHashed(); }
    void statusChanged(HashingStatus status) override { emit m_run.statusChanged(status); }

private:
    CreationRun &m_run;
};

CreationRun::CreationRun(CreationSettings settings, QObject *parent)
    : QObject(parent), m_observer(std::make_unique<Observer>(*this)),
      m_creation(std::move(settings), m_observer.get())
{
}

CreationRun::~CreationRun()
{
    if (m_worker != nullptr) {
        m_creation.requestAbort();
        m_worker->wait();
    }
}

void CreationRun::start(Mode mode, const QString &source, const QString &output)
{
    Q_ASSERT(m_worker == nullptr);
    m_worker =
        QThread::create([this, mode, source = toLocalPath(source), output = toLocalPath(output)] {
            switch (mode) {
            case Mode::SingleFile:
                m_results.append(m_creation.MakeSingleFileTorrent(source, output));
                break;
            case Mode::Folder:
                m_results.append(m_creation.makeFolderTorrent(source, output));
                break;
            case Mode::PerEntry:
                for (CreationResult &result : m_creation.makeTorrentsPerEntry(source, output))
                    m_results.append(std::move(result));
                break;
            }
        });
    m_worker->setParent(this);
    // The results were written before the worker ended, and are read here only after it has.
    connect(m_worker, &QThread::finished, this, [this] { emit finished(m_results); });
    m_worker->start();
}

void CreationRun::abort()
{
    m_creation.requestAbort();
}

bool CreationRun::isRunning() const
{
    return m_worker != nullptr && !m_worker->isFinished();
}

} // namespace zembrax::torrent
