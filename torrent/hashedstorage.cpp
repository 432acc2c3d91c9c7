#include "hashedstorage.h"

#include "hashingpool.h"
#include "piecehasher.h"
#include "pieceorder.h"
#include "pieceplanner.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace zembrax::torrent {

namespace {

// Measured best: a little smaller when two cores share the cache.
constexpr std::size_t kReadBlockAlone = 256 * 1024;
constexpr std::size_t kReadBlockShared = 128 * 1024;
// Pieces are handed out in jobs of about this many bytes (at least one piece).
constexpr std::int64_t kJobBytes = 4 * 1024 * 1024;
// How often the calling thread asks IsAborted while helper threads work.
constexpr auto kAbortPoll = std::chrono::milliseconds(2);

} // namespace

THashedStorage::THashedStorage(const std::vector<TTorrentSubFile> &files, std::int64_t pieceLength,
                               bool isMultiFile, std::string basePath)
    : m_files(&files), m_pieceLength(pieceLength), m_isMultiFile(isMultiFile),
      m_basePath(std::move(basePath))
{
}

THashedStorage::~THashedStorage() = default;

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
        PiecePlanner planner(
            Files(), m_pieceLength, kJobBytes,
            {[this](const TTorrentSubFile &file) { return diskPathOf(file); },
             [this] { return IsAborted(); },
             [this](const std::string &path, std::int64_t size) { FileStarted(path, size); }});
        int threads = m_threadCount > 0 ? m_threadCount
                                        : static_cast<int>(std::thread::hardware_concurrency());
        if (expectedPieceCount(Files(), m_pieceLength) * m_pieceLength <= kJobBytes)
            threads = 1;
        if (threads <= 1)
            hashOnThisThread(planner);
        else
            hashOnThreads(planner, threads);
    }
    StatusChanged(HashingStatus::Done);
}

void THashedStorage::hashOnThisThread(PiecePlanner &planner)
{
    PieceHasher hasher(m_pieceLength, kReadBlockAlone);
    m_pieces.resize(static_cast<std::size_t>(expectedPieceCount(Files(), m_pieceLength)));
    const std::function<bool()> stop = [this] { return IsAborted(); };
    const std::function<void()> pieceDone = [this] {
        ++m_pieceCount;
        PieceHashed();
    };
    PieceJob job;
    for (;;) {
        const PiecePlanner::Step step = planner.next(job);
        if (step == PiecePlanner::Step::Aborted) {
            m_outcome = Outcome::Aborted;
        } else if (step == PiecePlanner::Step::Failed) {
            m_outcome = Outcome::Failed;
            m_failure = planner.failure();
        }
        if (step != PiecePlanner::Step::Job)
            break;
        const PieceJob::State state = hasher.digest(job, m_pieces, stop, pieceDone);
        if (state == PieceJob::State::Failed) {
            m_outcome = Outcome::Failed;
            m_failure = job.failure;
            break;
        }
        if (state == PieceJob::State::Stopped) {
            m_outcome = Outcome::Aborted;
            break;
        }
    }
    m_pieces.resize(static_cast<std::size_t>(m_pieceCount));
}

void THashedStorage::hashOnThreads(PiecePlanner &planner, int threads)
{
    m_pieces.resize(static_cast<std::size_t>(expectedPieceCount(Files(), m_pieceLength)));
    {
        PieceOrder order(static_cast<std::size_t>(threads) * 2);
        HashingPool pool(threads, m_pieceLength, kReadBlockShared, m_pieces, order);
        // Reports the finished jobs in order; false once hashing must stop.
        const auto reportFinished = [&](bool wait) {
            while (PieceJob *job =
                       order.takeFinished(wait ? kAbortPoll : std::chrono::milliseconds::zero())) {
                wait = false;
                if (job->state == PieceJob::State::Failed) {
                    m_outcome = Outcome::Failed;
                    m_failure = job->failure;
                    return false;
                }
                if (job->state != PieceJob::State::Done)
                    return false;
                for (std::size_t i = 0; i < job->pieceCount; ++i) {
                    ++m_pieceCount;
                    PieceHashed();
                }
                order.release(job);
                if (IsAborted()) {
                    m_outcome = Outcome::Aborted;
                    return false;
                }
            }
            if (IsAborted()) {
                m_outcome = Outcome::Aborted;
                return false;
            }
            return true;
        };
        bool stopped = false;
        bool ended = false;
        while (!ended) {
            PieceJob *job = order.freeSlot();
            if (job == nullptr) {
                if (!reportFinished(true)) {
                    stopped = true;
                    break;
                }
                continue;
            }
            const PiecePlanner::Step step = planner.next(*job);
            if (step == PiecePlanner::Step::Job) {
                order.push(job);
                pool.submit(job);
                continue;
            }
            order.release(job);
            if (step == PiecePlanner::Step::Aborted) {
                m_outcome = Outcome::Aborted;
                stopped = true;
            } else if (step == PiecePlanner::Step::Failed) {
                m_outcome = Outcome::Failed;
                m_failure = planner.failure();
                stopped = true;
            }
            ended = true;
        }
        while (!stopped && !order.idle()) {
            if (!reportFinished(true))
                break;
        }
        pool.stop();
    }
    m_pieces.resize(static_cast<std::size_t>(m_pieceCount));
}

} // namespace zembrax::torrent
