// The jobs of pieces between planning and reporting, kept in the order they were planned: jobs
// finish on any thread in any order, and are taken back only in piece order, so that the pieces
// are reported in order. A fixed number of slots keeps the planning only so far ahead of the
// hashing. Only the planning thread takes slots, pushes and takes back jobs; any thread finishes
// one.
#pragma once

#include "piecejob.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace zembrax::torrent {

class PieceOrder final
{
public:
    explicit PieceOrder(std::size_t slots);
    PieceOrder(const PieceOrder &) = delete;
    PieceOrder &operator=(const PieceOrder &) = delete;

    // A slot to plan a job into; nullptr when every slot is in flight.
    [[nodiscard]] PieceJob *freeSlot();
    // Gives back a slot that was planned into nothing, or a job that was taken back.
    void release(PieceJob *job);
    // A planned job is in flight, after every job pushed before it.
    void push(PieceJob *job);
    // A job in flight has ended; wakes the planning thread.
    void finish(PieceJob *job, PieceJob::State state);
    // The oldest job in flight once it has ended, waiting up to `wait` for it; nullptr when it
    // has not ended (yet) or none is in flight.
    [[nodiscard]] PieceJob *takeFinished(std::chrono::milliseconds wait);
    [[nodiscard]] bool idle() const { return m_inFlight.empty(); }

private:
    std::vector<PieceJob> m_jobs;
    std::vector<PieceJob *> m_free;
    std::deque<PieceJob *> m_inFlight;
    std::mutex m_mutex; // guards the jobs' states
    std::condition_variable m_finished;
};

} // namespace zembrax::torrent
