#include "piecehasher.h"

#include <algorithm>
#include <new>

namespace zembrax::torrent {

namespace {

// A read from the page cache into a buffer that starts 8 or 16 bytes into a page, where malloc
// puts a block of this size, took 3.5 times as long on an AMD EPYC as into one on a page (0.49 s
// a GiB against 0.14 s; the copy's stores lag just behind its loads in the same place of a
// page): the buffer starts on a page.
constexpr std::size_t kBufferAlignment = 4096;

} // namespace

PieceHasher::PieceHasher(std::int64_t pieceLength, std::size_t blockSize)
    : m_pieceLength(pieceLength), m_blockSize(blockSize),
      m_buffer(static_cast<char *>(std::aligned_alloc(kBufferAlignment, blockSize)))
{
    if (!m_buffer)
        throw std::bad_alloc();
}

PieceJob::State PieceHasher::digest(PieceJob &job, std::vector<TTorrentPiece> &digests,
                                    const std::function<bool()> &stop)
{
    std::size_t part = 0;
    std::int64_t inPart = 0;
    for (std::size_t p = 0; p < job.pieceCount; ++p) {
        std::int64_t need = std::min<std::int64_t>(
            m_pieceLength, job.bytes - static_cast<std::int64_t>(p) * m_pieceLength);
        while (need > 0) {
            const PieceJob::Part &current = job.parts[part];
            if (inPart == current.length) {
                ++part;
                inPart = 0;
                continue;
            }
            const auto n = static_cast<std::size_t>(std::min<std::int64_t>(
                {need, current.length - inPart, static_cast<std::int64_t>(m_blockSize)}));
            if (!m_reader.read(current.path, current.offset + inPart, m_buffer.get(), n)) {
                job.failure = m_reader.failure();
                m_sha.Reset();
                return PieceJob::State::Failed;
            }
            m_sha.Transform(m_buffer.get(), n);
            need -= static_cast<std::int64_t>(n);
            inPart += static_cast<std::int64_t>(n);
            if (stop()) {
                m_sha.Reset();
                return PieceJob::State::Stopped;
            }
        }
        m_sha.Complete();
        digests[job.firstPiece + p] = TTorrentPiece(m_sha.Digest());
        m_sha.Reset();
    }
    return PieceJob::State::Done;
}

} // namespace zembrax::torrent
