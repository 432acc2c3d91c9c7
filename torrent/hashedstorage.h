// The piece hashing of torrent creation. It reads the files of a new torrent in order as one
// continuous stream of bytes, cuts it into pieces of PieceLength bytes (the last one shorter) and
// takes the SHA-1 digest of each. Creation derives from it and implements the four hooks to drive
// its progress display and to let the user abort.
//
// HashFiles blocks its caller. A creation run calls it on a worker thread: the hooks are then
// called on that thread, so the run forwards them as queued signals and answers IsAborted from an
// atomic flag. Hashing spreads over one thread for each processor the caller may run on
// (setThreadCount): the calling thread checks the files in order (FileStarted) and cuts the stream
// into jobs of whole pieces (PiecePlanner), reports finished pieces in order (PieceOrder,
// PieceHashed) and in between digests queued jobs itself; helper threads (HashingPool) digest the
// others. Pieces and their order are the same whatever the thread count. IsAborted is asked before
// each file, after each read of the calling thread and every few milliseconds while it waits; the
// helpers stop after their current read.
//
// Every file is read exactly as long as the list says. A file that cannot be opened or read, or
// whose size is not the listed one (it changed since it was listed), ends the hashing as failed
// with a failure naming it, so that no torrent is made from pieces that do not match its files.
#pragma once

#include "creationfailure.h"
#include "torrentfile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zembrax::torrent {

struct PieceJob;

// The stages of one hashing; Done comes also after an abort or a failure.
enum class HashingStatus { Started, Done };

class THashedStorage
{
public:
    enum class Outcome { NotRun, Complete, Aborted, Failed };

    // `files` is not copied: it must outlive the hashing.
    THashedStorage(const std::vector<TTorrentSubFile> &files, std::int64_t pieceLength,
                   bool isMultiFile, std::string basePath);
    virtual ~THashedStorage();
    THashedStorage(const THashedStorage &) = delete;
    THashedStorage &operator=(const THashedStorage &) = delete;

    // Threads that digest pieces, the calling one included; 0 (the default) means one per
    // processor the calling thread may run on.
    void setThreadCount(int count) { m_threadCount = count; }

    void HashFiles();

    [[nodiscard]] const std::vector<TTorrentSubFile> &Files() const { return *m_files; }
    [[nodiscard]] const std::vector<TTorrentPiece> &Pieces() const { return m_pieces; }
    [[nodiscard]] std::int64_t PieceCount() const { return m_pieceCount; }

    [[nodiscard]] Outcome outcome() const { return m_outcome; }
    // Why the hashing failed, with the file on disk; for Failed only.
    [[nodiscard]] const CreationFailure &failure() const { return m_failure; }

    // The number of pieces that files of these lengths make.
    [[nodiscard]] static std::int64_t expectedPieceCount(const std::vector<TTorrentSubFile> &files,
                                                         std::int64_t pieceLength);
    // The file on disk that a sub-file stands for.
    [[nodiscard]] std::string diskPathOf(const TTorrentSubFile &file) const;

protected:
    virtual void FileStarted(const std::string &path, std::int64_t size) = 0;
    virtual void PieceHashed() = 0;
    virtual void StatusChanged(HashingStatus status) = 0;
    // Asked before each file and after each read; true stops the hashing.
    [[nodiscard]] virtual bool IsAborted() = 0;

private:
    void hashOnThreads(int threads);
    // Counts and tells the pieces of a job taken back in order, or ends the hashing as the job
    // ended.
    void report(const PieceJob &job);

    const std::vector<TTorrentSubFile> *m_files;
    std::int64_t m_pieceLength;
    bool m_isMultiFile;
    std::string m_basePath;
    int m_threadCount = 0;
    std::vector<TTorrentPiece> m_pieces;
    std::int64_t m_pieceCount = 0;
    Outcome m_outcome = Outcome::NotRun;
    CreationFailure m_failure;
};

} // namespace zembrax::torrent
