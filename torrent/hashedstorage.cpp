#include "hashedstorage.h"

#include "hashingpool.h"
#include "piecehasher.h"
#include "pieceorder.h"
#include "pieceplanner.h"

#include <algorithm>
#include <chrono>
#include <sched.h>
#include <thread>

namespace zembrax::torrent {

namespace {

// The hashing threads' blocks of reading (see PieceHasher); measured best: a little smaller when
// two cores share the cache.
constexpr std::size_t kReadBlockAlone = 256 * 1024;
constexpr std::size_t kReadBlockShared = 128 * 1024;
// Pieces are handed out in jobs of about this many bytes (at least one piece).
constexpr std::int64_t kJobBytes = 4 * 1024 * 1024;
// How often the calling thread asks IsAborted while it waits for the helper threads.
constexpr auto kAbortPoll = std::chrono::milliseconds(2);

// The processors the calling thread may run on: limited to two of them, it hashes best with two
// threads, however many the machine has.
int coresToUse()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace

THashedStorage::THashedStorage(const std::vector<TTorrentSubFile> &files, std::int64_t pieceLength,
                               bool isMultiFile, std::string basePath)
    : m_files(&files), m_pieceLength(pieceLength), m_isMultiFile(isMultiFile),
      m_basePath(std::move(basePath))
{
}

THashedStorage::~THashedStorage() = default;

// hashOnThreads sizes its digest vector by this, so it has to agree with the pieces that Planner
// hands out, including the single piece for files that are all empty.
std::int64_t THashedStorage::expectedPieceCount(const std::vector<TTorrentSubFile> &files,
                                                std::int64_t pieceLength)
{
    if (files.empty() || pieceLength <= 0)
        return 0;
    std::int64_t total = 0;
    for (const TTorrentSubFile &file : files)
        total += std::max<std::int64_t>(file.Length, 0);
    return total == 0 ? 1 : (total + pieceLength - 1) / pieceLength;
}

std::string THashedStorage::diskPathOf(const TTorrentSubFile &file) const
{
    if (!file.FullPath.empty())
        return file.FullPath;
    if (!m_isMultiFile)
        return m_basePath;
    // With base "/t", Path "a\b" and Name "c" this gives "/t/a/b/c", and Path "a\b\" gives the
    // same, since the separator is added only when missing.
    std::string path = m_basePath + '/';
    for (const char c : file.Path)
        path += c == '\\' ? '/' : c;
    if (!file.Path.empty() && file.Path.back() != '\\')
        path += '/';
    return path + file.Name;
}

void THashedStorage::HashFiles()
{
    m_pieces.clear();
    m_pieceCount = 0;
    m_failure = {};
    m_outcome = Outcome::Complete;
    StatusChanged(HashingStatus::Started);
    if (m_pieceLength <= 0 || m_pieceLength > std::int64_t{1} << 30) {
        m_outcome = Outcome::Failed;
        m_failure = {CreationError::InvalidPieceLength, {}, 0};
    } else {
        int threads = m_threadCount > 0 ? m_threadCount : coresToUse();
        if (expectedPieceCount(Files(), m_pieceLength) * m_pieceLength <= kJobBytes)
            threads = 1;
        hashOnThreads(threads);
    }
    StatusChanged(HashingStatus::Done);
}

void THashedStorage::hashOnThreads(int threads)
{
    PiecePlanner planner(
        Files(), m_pieceLength, kJobBytes, threads,
        {[this](const TTorrentSubFile &file) { return diskPathOf(file); },
         [this] { return IsAborted(); },
         [this](const std::string &path, std::int64_t size) { FileStarted(path, size); }});
    const std::size_t block = threads > 1 ? kReadBlockShared : kReadBlockAlone;
    const std::function<bool()> aborted = [this] { return IsAborted(); };
    m_pieces.resize(static_cast<std::size_t>(expectedPieceCount(Files(), m_pieceLength)));
    {
        PieceOrder order(static_cast<std::size_t>(threads) * 2);
        HashingPool pool(threads - 1, m_pieceLength, block, m_pieces, order);
        PieceHasher hasher(m_pieceLength, block);
        PiecePlanner::Step step = PiecePlanner::Step::Job;
        while (m_outcome == Outcome::Complete) {
            // Planning as far ahead as the slots allow.
            PieceJob *slot = nullptr;
            while (step == PiecePlanner::Step::Job && (slot = order.freeSlot()) != nullptr) {
                step = planner.next(*slot);
                if (step == PiecePlanner::Step::Job) {
                    order.push(slot);
                    pool.submit(slot);
                } else {
                    order.release(slot);
                }
            }
            if (step == PiecePlanner::Step::Aborted) {
                m_outcome = Outcome::Aborted;
            } else if (step == PiecePlanner::Step::Failed) {
                m_outcome = Outcome::Failed;
                m_failure = planner.failure();
            } else if (PieceJob *job = order.takeFinished(std::chrono::milliseconds::zero())) {
                report(*job);
                order.release(job);
            } else if (order.idle()) {
                break;
            } else if (PieceJob *own = pool.take()) {
                // Digesting a queued job here rather than waiting for the helpers keeps every
                // core at work with no thread of its own for the planning and reporting.
                const PieceJob::State state = hasher.digest(*own, m_pieces, aborted);
                order.finish(own, state);
                if (state == PieceJob::State::Stopped)
                    m_outcome = Outcome::Aborted;
            } else if (PieceJob *waited = order.takeFinished(kAbortPoll)) {
                report(*waited);
                order.release(waited);
            } else if (IsAborted()) {
                m_outcome = Outcome::Aborted;
            }
        }
        pool.stop();
    }
    m_pieces.resize(static_cast<std::size_t>(m_pieceCount));
}

void THashedStorage::report(const PieceJob &job)
{
    switch (job.state) {
    case PieceJob::State::Done:
        for (std::size_t i = 0; i < job.pieceCount; ++i) {
            ++m_pieceCount;
            PieceHashed();
        }
        if (IsAborted())
            m_outcome = Outcome::Aborted;
        break;
    case PieceJob::State::Failed:
        m_outcome = Outcome::Failed;
        m_failure = job.failure;
        break;
    case PieceJob::State::Queued:
    case PieceJob::State::Stopped:
        m_outcome = Outcome::Aborted;
        break;
    }
}

} // namespace zembrax::torrent
