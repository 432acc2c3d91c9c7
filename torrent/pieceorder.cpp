#include "pieceorder.h"

namespace zembrax::torrent {

PieceOrder::PieceOrder(std::size_t slots) : m_jobs(slots)
{
    for (PieceJob &job : m_jobs)
        m_free.push_back(&job);
}

PieceJob *PieceOrder::freeSlot()
{
    if (m_free.empty())
        return nullptr;
    PieceJob *job = m_free.back();
    m_free.pop_back();
    return job;
}

void PieceOrder::release(PieceJob *job)
{
    m_free.push_back(job);
}

void PieceOrder::push(PieceJob *job)
{
    m_inFlight.push_back(job);
}

void PieceOrder::finish(PieceJob *job, PieceJob::State state)
{
    {
        std::lock_guard lock(m_mutex);
        job->state = state;
    }
    m_finished.notify_one();
}

PieceJob *PieceOrder::takeFinished(std::chrono::milliseconds wait)
{
    if (m_inFlight.empty())
        return nullptr;
    PieceJob *oldest = m_inFlight.front();
    {
        std::unique_lock lock(m_mutex);
        if (!m_finished.wait_for(lock, wait,
                                 [oldest] { return oldest->state != PieceJob::State::Queued; }))
            return nullptr;
    }
    m_inFlight.pop_front();
    return oldest;
}

} // namespace zembrax::torrent
