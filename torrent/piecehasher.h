// Digests jobs of pieces on one thread. It reads each part in blocks small enough that what was
// just read is still in the core's cache when it is digested, and large enough that system calls
// cost nothing next to the digest, so that reading costs no extra pass over memory.
#pragma once

#include "messagedigest.h"
#include "partreader.h"
#include "piecejob.h"
#include "torrentfile.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace zembrax::torrent {

class PieceHasher final
{
public:
    PieceHasher(std::int64_t pieceLength, std::size_t blockSize);
    PieceHasher(const PieceHasher &) = delete;
    PieceHasher &operator=(const PieceHasher &) = delete;

    // Digests the job's pieces into `digests` from job.firstPiece on, and gives how the job
    // ended (with job.failure when it failed). `stop` is asked after every read.
    [[nodiscard]] PieceJob::State digest(PieceJob &job, std::vector<TTorrentPiece> &digests,
                                         const std::function<bool()> &stop);

private:
    std::int64_t m_pieceLength;
    std::size_t m_blockSize;
    struct Release
    {
        void operator()(char *buffer) const { std::free(buffer); }
    };

    std::unique_ptr<char, Release> m_buffer;
    TSHA1 m_sha;
    PartReader m_reader;
};

} // namespace zembrax::torrent
