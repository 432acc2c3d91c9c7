// Cuts the files of a new torrent, read in list order as one stream of bytes, into jobs of whole
// pieces, on the thread that drives the hashing. It checks each file as it comes to it: the file
// must open, be a regular file and have its listed size, so that no torrent is made of pieces that
// do not match its files. Empty files add no bytes; files that are all empty still make one piece,
// the digest of zero bytes, while data that ends on a piece boundary gets no extra empty piece.
//
// Jobs shrink towards the end of the stream, down to one piece, so that the threads that share
// them run out of work together rather than one finishing a large last job alone.
#pragma once

#include "creationfailure.h"
#include "piecejob.h"
#include "torrentfile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zembrax::torrent {

class PiecePlanner final
{
public:
    // What the planner asks and tells on its way through the list.
    struct Hooks
    {
        std::function<std::string(const TTorrentSubFile &)> diskPath;
        // Asked before each file; true ends the planning.
        std::function<bool()> aborted;
        // A file opened as a regular file: its path on disk and its size there.
        std::function<void(const std::string &, std::int64_t)> fileStarted;
    };
    enum class Step { Job, Ended, Aborted, Failed };

    // `files` is not copied: it must outlive the planner. Jobs hold at most about `jobBytes`,
    // and at least one piece; `threads` share them.
    PiecePlanner(const std::vector<TTorrentSubFile> &files, std::int64_t pieceLength,
                 std::int64_t jobBytes, int threads, Hooks hooks);

    // Fills `job` with the next run of pieces (Step::Job), or tells why there is none.
    [[nodiscard]] Step next(PieceJob &job);
    // For Step::Failed: the file that did not pass its check.
    [[nodiscard]] const CreationFailure &failure() const { return m_failure; }

private:
    [[nodiscard]] std::int64_t nextJobBytes() const;
    bool check(const TTorrentSubFile &file);
    bool fail(CreationError code, int systemError);

    const std::vector<TTorrentSubFile> &m_files;
    std::int64_t m_pieceLength;
    std::int64_t m_jobBytes;
    int m_threads;
    Hooks m_hooks;
    std::int64_t m_unplanned = 0; // bytes of the listed files not in a job yet
    std::size_t m_nextFile = 0;
    std::size_t m_nextPiece = 0;
    std::string m_path;
    std::int64_t m_offset = 0;
    std::int64_t m_remaining = 0;
    CreationFailure m_failure;
};

} // namespace zembrax::torrent
