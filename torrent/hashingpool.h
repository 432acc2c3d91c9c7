// Helper threads that digest the jobs of pieces queued to them, in the order they were queued,
// each with a hasher of its own, and tell the piece order when a job has ended. Stopping ends
// every helper after its current read. Only the planning thread queues and takes jobs.
#pragma once

#include "piecehasher.h"
#include "pieceorder.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace zembrax::torrent {

class HashingPool final
{
public:
    // `digests` and `order` must outlive the pool.
    HashingPool(int threads, std::int64_t pieceLength, std::size_t blockSize,
                std::vector<TTorrentPiece> &digests, PieceOrder &order);
    // Stops the helpers and waits for them.
    ~HashingPool();
    HashingPool(const HashingPool &) = delete;
    HashingPool &operator=(const HashingPool &) = delete;

    void submit(PieceJob *job);
    // The oldest job no helper has taken yet, for the planning thread to digest itself rather
    // than wait; nullptr when none is queued.
    [[nodiscard]] PieceJob *take();
    void stop();

private:
    void work();

    std::int64_t m_pieceLength;
    std::size_t m_blockSize;
    std::vector<TTorrentPiece> &m_digests;
    PieceOrder &m_order;
    std::deque<PieceJob *> m_queue;
    std::mutex m_mutex; // guards the queue
    std::condition_variable m_workAvailable;
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

} // namespace zembrax::torrent
