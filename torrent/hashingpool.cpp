#include "hashingpool.h"

namespace zembrax::torrent {

HashingPool::HashingPool(int threads, std::int64_t pieceLength, std::size_t blockSize,
                         std::vector<TTorrentPiece> &digests, PieceOrder &order)
    : m_pieceLength(pieceLength), m_blockSize(blockSize), m_digests(digests), m_order(order)
{
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
}

HashingPool::~HashingPool()
{
    stop();
    for (std::thread &thread : m_threads)
        thread.join();
}

void HashingPool::submit(PieceJob *job)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(job);
    }
    m_workAvailable.notify_one();
}

PieceJob *HashingPool::take()
{
    std::lock_guard lock(m_mutex);
    if (m_queue.empty())
        return nullptr;
    PieceJob *job = m_queue.front();
    m_queue.pop_front();
    return job;
}

void HashingPool::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop.store(true);
    }
    m_workAvailable.notify_all();
}

void HashingPool::work()
{
    PieceHasher hasher(m_pieceLength, m_blockSize);
    const std::function<bool()> stopRequested = [this] { return m_stop.load(); };
    for (;;) {
        PieceJob *job = nullptr;
        {
            std::unique_lock lock(m_mutex);
            m_workAvailable.wait(lock, [this] { return m_stop.load() || !m_queue.empty(); });
            if (m_stop.load())
                return;
            job = m_queue.front();
            m_queue.pop_front();
        }
        m_order.finish(job, hasher.digest(*job, m_digests, stopRequested));
    }
}

} // namespace zembrax::torrent
