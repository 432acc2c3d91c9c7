#include "pieceplanner.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrax::torrent {

PiecePlanner::PiecePlanner(const std::vector<TTorrentSubFile> &files, std::int64_t pieceLength,
                           std::int64_t jobBytes, int threads, Hooks hooks)
    : m_files(files), m_pieceLength(pieceLength),
      m_jobBytes(pieceLength * std::max<std::int64_t>(1, jobBytes / pieceLength)),
      m_threads(std::max(1, threads)), m_hooks(std::move(hooks))
{
    for (const TTorrentSubFile &file : m_files)
        m_unplanned += std::max<std::int64_t>(file.Length, 0);
}

std::int64_t PiecePlanner::nextJobBytes() const
{
    if (m_threads == 1)
        return m_jobBytes;
    // Two jobs a thread of what is left, so that the last ones are small.
    const std::int64_t share = m_unplanned / (2 * m_threads) / m_pieceLength * m_pieceLength;
    return std::clamp(share, m_pieceLength, m_jobBytes);
}

PiecePlanner::Step PiecePlanner::next(PieceJob &job)
{
    job.parts.clear();
    job.bytes = 0;
    job.failure = {};
    job.state = PieceJob::State::Queued;
    job.firstPiece = m_nextPiece;
    const std::int64_t jobBytes = nextJobBytes();
    while (job.bytes < jobBytes) {
        if (m_remaining == 0) {
            if (m_nextFile == m_files.size())
                break;
            if (m_hooks.aborted())
                return Step::Aborted;
            if (!check(m_files[m_nextFile++]))
                return Step::Failed;
            continue;
        }
        const std::int64_t take = std::min(m_remaining, jobBytes - job.bytes);
        job.parts.push_back({m_path, m_offset, take});
        m_offset += take;
        m_remaining -= take;
        job.bytes += take;
    }
    m_unplanned -= job.bytes;
    if (job.bytes > 0) {
        job.pieceCount = static_cast<std::size_t>((job.bytes + m_pieceLength - 1) / m_pieceLength);
    } else if (m_nextPiece == 0 && !m_files.empty()) {
        // Files that are all empty still make one piece: the digest of zero bytes.
        job.pieceCount = 1;
    } else {
        return Step::Ended;
    }
    m_nextPiece += job.pieceCount;
    return Step::Job;
}

bool PiecePlanner::check(const TTorrentSubFile &file)
{
    m_path = m_hooks.diskPath(file);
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
    m_hooks.fileStarted(m_path, info.st_size);
    if (info.st_size != file.Length)
        return fail(CreationError::Changed, 0);
    m_offset = 0;
    m_remaining = file.Length;
    return true;
}

bool PiecePlanner::fail(CreationError code, int systemError)
{
    m_failure = {code, m_path, systemError};
    return false;
}

} // namespace zembrax::torrent
