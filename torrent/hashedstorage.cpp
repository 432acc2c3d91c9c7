#include "hashedstorage.h"

#include "bdecode.h"
#include "messagedigest.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zembrax::torrent {

namespace {

// Reads small enough that what was just read is still in the core's cache when it is digested,
// and large enough that system calls cost nothing next to the digest. Measured best: a little
// smaller when two cores share the cache.
constexpr std::size_t kReadBlockAlone = 256 * 1024;
constexpr std::size_t kReadBlockShared = 128 * 1024;
// Pieces are handed out in jobs of about this many bytes (at least one piece).
constexpr std::int64_t kJobBytes = 4 * 1024 * 1024;
// How often the calling thread asks IsAborted while helper threads work.
constexpr auto kAbortPoll = std::chrono::milliseconds(2);

// Reads parts of files, keeping the last one open: consecutive parts are mostly of one file.
class PartReader final
{
public:
    PartReader() = default;
    ~PartReader() { close(); }
    PartReader(const PartReader &) = delete;
    PartReader &operator=(const PartReader &) = delete;

    // Exactly `count` bytes at `offset`; false with `failure` otherwise.
    bool read(const std::string &path, std::int64_t offset, char *target, std::size_t count,
              CreationFailure &failure)
    {
        if (m_fd < 0 || path != m_path) {
            close();
            m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            if (m_fd < 0) {
                failure = {CreationError::CannotOpen, path, errno};
                return false;
            }
            m_path = path;
        }
        while (count > 0) {
            const ssize_t n = ::pread(m_fd, target, count, offset);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                failure = {CreationError::CannotRead, path, errno};
                return false;
            }
            if (n == 0) {
                failure = {CreationError::Changed, path, 0};
                return false;
            }
            target += n;
            offset += n;
            count -= static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    std::string m_path;
    int m_fd = -1;
};

} // namespace

// A run of whole pieces (the last one of the torrent may be short) and where its bytes lie.
struct THashedStorage::Job
{
    struct Part
    {
        std::string path;
        std::int64_t offset = 0;
        std::int64_t length = 0;
    };
    enum class State { Queued, Done, Stopped, Failed };

    std::size_t firstPiece = 0;
    std::size_t pieceCount = 0;
    std::int64_t bytes = 0;
    std::vector<Part> parts;
    State state = State::Queued;
    CreationFailure failure;

    // Digests the job's pieces into `digests`. `stop` is asked after every read; `pieceDone` is
    // told each finished piece.
    State digest(std::int64_t pieceLength, char *buffer, std::size_t bufferSize, TSHA1 &sha,
                 PartReader &reader, std::vector<std::string> &digests,
                 const std::function<bool()> &stop, const std::function<void()> &pieceDone)
    {
        std::size_t part = 0;
        std::int64_t inPart = 0;
        for (std::size_t p = 0; p < pieceCount; ++p) {
            std::int64_t need = std::min<std::int64_t>(
                pieceLength, bytes - static_cast<std::int64_t>(p) * pieceLength);
            while (need > 0) {
                const Part &current = parts[part];
                if (inPart == current.length) {
                    ++part;
                    inPart = 0;
                    continue;
                }
                const auto n = static_cast<std::size_t>(std::min<std::int64_t>(
                    {need, current.length - inPart, static_cast<std::int64_t>(bufferSize)}));
                if (!reader.read(current.path, current.offset + inPart, buffer, n, failure))
                    return State::Failed;
                sha.Transform(buffer, n);
                need -= static_cast<std::int64_t>(n);
                inPart += static_cast<std::int64_t>(n);
                if (stop())
                    return State::Stopped;
            }
            sha.Complete();
            digests[firstPiece + p] = sha.Digest();
            sha.Reset();
            if (pieceDone)
                pieceDone();
        }
        return State::Done;
    }
};

// Walks the file list in order for the calling thread: opens each file to check it (FileStarted,
// IsAborted before each file) and cuts the stream into jobs.
class THashedStorage::Planner final
{
public:
    Planner(THashedStorage &owner, std::int64_t jobBytes) : m_owner(owner), m_jobBytes(jobBytes) {}

    // Fills `job` with the next run of pieces; false once the stream ended, was aborted or failed.
    bool next(Job &job)
    {
        job.parts.clear();
        job.bytes = 0;
        job.failure = {};
        job.state = Job::State::Queued;
        job.firstPiece = m_nextPiece;
        while (job.bytes < m_jobBytes) {
            if (m_remaining == 0) {
                if (m_nextFile == m_owner.Files().size()) {
                    m_ended = true;
                    break;
                }
                if (m_owner.IsAborted()) {
                    m_owner.m_outcome = Outcome::Aborted;
                    return false;
                }
                if (!check(m_owner.Files()[m_nextFile++]))
                    return false;
                continue;
            }
            const std::int64_t take = std::min(m_remaining, m_jobBytes - job.bytes);
            job.parts.push_back({m_path, m_offset, take});
            m_offset += take;
            m_remaining -= take;
            job.bytes += take;
        }
        if (job.bytes > 0) {
            const std::int64_t pieceLength = m_owner.m_pieceLength;
            job.pieceCount = static_cast<std::size_t>((job.bytes + pieceLength - 1) / pieceLength);
        } else if (m_nextPiece == 0 && !m_owner.Files().empty()) {
            // Files that are all empty still make one piece: the digest of zero bytes.
            job.pieceCount = 1;
        } else {
            return false;
        }
        m_nextPiece += job.pieceCount;
        return true;
    }

    [[nodiscard]] bool ended() const { return m_ended; }

private:
    bool check(const TTorrentSubFile &file)
    {
        m_path = m_owner.diskPathOf(file);
        // Non-blocking, so that a named pipe in place of a file cannot stall the open.
        const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return fail(CreationError::CannotOpen, errno);
        struct stat info
        {
        };
        const bool statted = ::fstat(fd, &info) == 0;
        const int statError = errno;
        ::close(fd);
        if (!statted)
            return fail(CreationError::CannotRead, statError);
        if (!S_ISREG(info.st_mode))
            return fail(CreationError::NotRegularFile, 0);
        m_owner.FileStarted(m_path, info.st_size);
        if (info.st_size != file.Length)
            return fail(CreationError::Changed, 0);
        m_offset = 0;
        m_remaining = file.Length;
        return true;
    }

    bool fail(CreationError code, int systemError)
    {
        m_owner.m_outcome = Outcome::Failed;
        m_owner.m_failure = {code, m_path, systemError};
        return false;
    }

    THashedStorage &m_owner;
    std::int64_t m_jobBytes;
    std::size_t m_nextFile = 0;
    std::size_t m_nextPiece = 0;
    std::string m_path;
    std::int64_t m_offset = 0;
    std::int64_t m_remaining = 0;
    bool m_ended = false;
};

// Helper threads that digest jobs, and the jobs in flight. Only the calling thread plans jobs
// and calls hooks.
class THashedStorage::Pool final
{
public:
    Pool(int threads, std::size_t jobCount, std::int64_t pieceLength,
         std::vector<std::string> &digests)
        : m_pieceLength(pieceLength), m_digests(digests), m_jobs(jobCount)
    {
        for (Job &job : m_jobs)
            m_free.push_back(&job);
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this] { work(); });
    }

    ~Pool()
    {
        stop();
        for (std::thread &thread : m_threads)
            thread.join();
    }

    Pool(const Pool &) = delete;
    Pool &operator=(const Pool &) = delete;

    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_stop.store(true);
        }
        m_workAvailable.notify_all();
    }

    // A free job, or nullptr when none is free now.
    Job *tryAcquire()
    {
        std::lock_guard lock(m_mutex);
        if (m_free.empty())
            return nullptr;
        Job *job = m_free.back();
        m_free.pop_back();
        return job;
    }

    void release(Job *job)
    {
        std::lock_guard lock(m_mutex);
        m_free.push_back(job);
    }

    void submit(Job *job)
    {
        {
            std::lock_guard lock(m_mutex);
            m_inFlight.push_back(job);
            m_queue.push_back(job);
        }
        m_workAvailable.notify_one();
    }

    // The oldest job in flight once it has finished, or nullptr when it has not (yet); waits a
    // little for it.
    Job *takeFinished(bool wait)
    {
        std::unique_lock lock(m_mutex);
        const auto finished = [this] {
            return !m_inFlight.empty() && m_inFlight.front()->state != Job::State::Queued;
        };
        if (wait && !finished())
            m_jobFinished.wait_for(lock, kAbortPoll, finished);
        if (!finished())
            return nullptr;
        Job *job = m_inFlight.front();
        m_inFlight.pop_front();
        return job;
    }

    [[nodiscard]] bool idle()
    {
        std::lock_guard lock(m_mutex);
        return m_inFlight.empty();
    }

private:
    void work()
    {
        TSHA1 sha;
        PartReader reader;
        const std::unique_ptr<char[]> buffer(new char[kReadBlockShared]);
        const std::function<bool()> stopRequested = [this] { return m_stop.load(); };
        for (;;) {
            Job *job = nullptr;
            {
                std::unique_lock lock(m_mutex);
                m_workAvailable.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                if (m_stopping)
                    return;
                job = m_queue.front();
                m_queue.pop_front();
            }
            Job::State state = job->digest(m_pieceLength, buffer.get(), kReadBlockShared, sha,
                                           reader, m_digests, stopRequested, {});
            if (state != Job::State::Done)
                sha.Reset();
            {
                std::lock_guard lock(m_mutex);
                job->state = state;
            }
            m_jobFinished.notify_one();
        }
    }

    std::int64_t m_pieceLength;
    std::vector<std::string> &m_digests;
    std::vector<Job> m_jobs;
    std::vector<Job *> m_free;
    std::deque<Job *> m_inFlight; // submitted, in piece order
    std::deque<Job *> m_queue;    // submitted, not yet taken by a thread
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_workAvailable;
    std::condition_variable m_jobFinished;
    bool m_stopping = false;
    std::atomic<bool> m_stop{false};
};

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
        const std::int64_t jobBytes =
            m_pieceLength * std::max<std::int64_t>(1, kJobBytes / m_pieceLength);
        Planner planner(*this, jobBytes);
        int threads = m_threadCount > 0 ? m_threadCount
                                        : static_cast<int>(std::thread::hardware_concurrency());
        if (expectedPieceCount(Files(), m_pieceLength) * m_pieceLength <= jobBytes)
            threads = 1;
        if (threads <= 1)
            hashOnThisThread(planner);
        else
            hashOnThreads(planner, threads);
    }
    StatusChanged(HashingStatus::Done);
}

void THashedStorage::hashOnThisThread(Planner &planner)
{
    const std::unique_ptr<char[]> buffer(new char[kReadBlockAlone]);
    std::vector<std::string> digests;
    TSHA1 sha;
    PartReader reader;
    const std::function<bool()> stop = [this] { return IsAborted(); };
    const std::function<void()> pieceDone = [this] {
        ++m_pieceCount;
        PieceHashed();
    };
    Job job;
    while (planner.next(job)) {
        digests.resize(job.firstPiece + job.pieceCount);
        const Job::State state = job.digest(m_pieceLength, buffer.get(), kReadBlockAlone, sha,
                                            reader, digests, stop, pieceDone);
        if (state == Job::State::Failed) {
            m_outcome = Outcome::Failed;
            m_failure = job.failure;
            break;
        }
        if (state == Job::State::Stopped) {
            m_outcome = Outcome::Aborted;
            break;
        }
    }
    digests.resize(static_cast<std::size_t>(m_pieceCount));
    finish(std::move(digests));
}

void THashedStorage::hashOnThreads(Planner &planner, int threads)
{
    std::vector<std::string> digests(
        static_cast<std::size_t>(expectedPieceCount(Files(), m_pieceLength)));
    {
        Pool pool(threads, static_cast<std::size_t>(threads) * 2, m_pieceLength, digests);
        bool stopped = false;
        // Reports the finished jobs in order; false once hashing must stop.
        const auto reportFinished = [&](bool wait) {
            while (Job *job = pool.takeFinished(wait)) {
                wait = false;
                if (job->state == Job::State::Failed) {
                    m_outcome = Outcome::Failed;
                    m_failure = job->failure;
                    return false;
                }
                if (job->state != Job::State::Done)
                    return false;
                for (std::size_t i = 0; i < job->pieceCount; ++i) {
                    ++m_pieceCount;
                    PieceHashed();
                }
                pool.release(job);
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
        for (;;) {
            Job *job = pool.tryAcquire();
            if (job == nullptr) {
                if (!reportFinished(true)) {
                    stopped = true;
                    break;
                }
                continue;
            }
            if (!planner.next(*job)) {
                pool.release(job);
                break;
            }
            pool.submit(job);
        }
        if (!stopped && planner.ended()) {
            while (!pool.idle()) {
                if (!reportFinished(true))
                    break;
            }
        }
        pool.stop();
    }
    digests.resize(static_cast<std::size_t>(m_pieceCount));
    finish(std::move(digests));
}

void THashedStorage::finish(std::vector<std::string> digests)
{
    m_pieces.clear();
    m_pieces.reserve(digests.size());
    for (const std::string &digest : digests)
        m_pieces.emplace_back(digest);
}

} // namespace zembrax::torrent
