// Torrent creation without windows: gathering the files of a file or folder, choosing the piece
// length, hashing, and writing the .torrent file. The creation wizard and `zembrax-cli create`
// are views over it. Creating blocks the caller; their creation run (CreationRun) calls it on a
// worker thread, hears progress through a CreationObserver (forwarded as queued signals) and
// aborts with requestAbort() from any thread.
//
// Paths on disk use "/"; the sub-files' Path keeps the metainfo model's "\" joins. A torrent is
// written only when every piece was hashed: after an abort or a file that could not be read,
// nothing is written (a file left with missing pieces would be corrupt). Files are written through
// a temporary file in the same folder and renamed into place, so a failure never leaves half a
// .torrent behind or spoils the previous one.
#pragma once

#include "creationfailure.h"
#include "hashedstorage.h"
#include "torrentfile.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace zembrax::torrent {

// The hooks of one creation run, called on the creating thread.
class CreationObserver
{
public:
    virtual ~CreationObserver() = default;
    // Hashing of one torrent begins: its output file, its total size and its piece length.
    virtual void torrentStarted(const std::string &outputPath, std::int64_t totalLength,
                                std::int64_t pieceLength);
    virtual void fileStarted(const std::string &path, std::int64_t size);
    virtual void pieceHashed();
    virtual void statusChanged(HashingStatus status);
};

struct CreationSettings
{
    std::string tracker;
    // The comment as it goes into the file; see commentFromLines.
    std::string comment;
    bool includeAlternatives = false;
    std::vector<std::string> alternatives;
    // The "chosen size" entry (0 = 128 KiB ... 7 = 16 MiB); -1 chooses automatically.
    int pieceSizeIndex = -1;
    // When positive, this piece length wins over both (the command line's --piece-length).
    std::int64_t fixedPieceLength = 0;
    // Threads that digest pieces; 0 uses every processor the creating thread may run on.
    int hashThreads = 0;
};

enum class CreationStatus { Written, Aborted, Failed };

struct CreationResult
{
    CreationStatus status = CreationStatus::Failed;
    std::string outputPath;
    // For Failed: what went wrong, with the source file or folder, or the output file.
    CreationFailure failure;
};

enum class PathKind { Missing, File, Folder, Other };

class TorrentCreation final
{
public:
    inline static constexpr int kPieceSizeChoices = 8;

    explicit TorrentCreation(CreationSettings settings, CreationObserver *observer = nullptr);

    // Thread-safe and async-signal-safe.
    void requestAbort() { m_abort.store(true); }
    void clearAbort() { m_abort.store(false); }
    [[nodiscard]] bool isAborted() const { return m_abort.load(); }

    // Appends the files under `folder` to `list`, names sorted bytewise and sub-folders expanded
    // in place; "Thumbs.db" (any letter case) is left out, and so are entries that are neither
    // files nor folders (pipes, sockets, broken links) and links back to a folder being scanned,
    // which would never end. Adds their sizes to runningTotal(). False, with failure(), when a
    // folder cannot be listed.
    [[nodiscard]] bool ScanFolder(std::vector<TTorrentSubFile> &list, const std::string &folder,
                                  const std::string &relativePath);
    [[nodiscard]] std::int64_t ChoosePieceLength(const std::vector<TTorrentSubFile> &list) const;
    // Hashes `list` into `model` (which gets the list, the piece length and the alternatives) and
    // writes it to `outputPath`.
    [[nodiscard]] CreationResult MakeTorrent(TTorrentFile &model, std::vector<TTorrentSubFile> list,
                                             const std::string &basePath,
                                             const std::string &outputPath);
    [[nodiscard]] CreationResult MakeSingleFileTorrent(const std::string &path,
                                                       const std::string &outputPath);
    // One torrent for a whole folder, named after its last path component.
    [[nodiscard]] CreationResult makeFolderTorrent(const std::string &folder,
                                                   const std::string &outputPath);
    // One torrent per entry of `folder` (files and folders, in byte order of their names),
    // each written to outputFolder/<entry>.torrent. After an abort every remaining entry ends
    // as aborted; after a failure the run stops, keeping the torrents already written.
    [[nodiscard]] std::vector<CreationResult> makeTorrentsPerEntry(const std::string &folder,
                                                                   const std::string &outputFolder);

    [[nodiscard]] std::int64_t runningTotal() const { return m_runningTotal; }
    // The folder that could not be listed, when ScanFolder failed.
    [[nodiscard]] const CreationFailure &failure() const { return m_failure; }

    // The comment box's lines, each followed by CR LF; no lines give an empty comment.
    [[nodiscard]] static std::string commentFromLines(const std::vector<std::string> &lines);
    // The path with one trailing "/" removed, as typed paths often end in one.
    [[nodiscard]] static std::string trimTrailingSeparator(const std::string &path);
    [[nodiscard]] static PathKind kindOf(const std::string &path);
    [[nodiscard]] static std::string lastComponent(const std::string &path);

private:
    bool scanEntries(std::vector<TTorrentSubFile> &list, const std::string &folder,
                     const std::string &relativePath);

    CreationSettings m_settings;
    CreationObserver *m_observer;
    CreationObserver m_silent;
    std::atomic<bool> m_abort{false};
    std::int64_t m_runningTotal = 0;
    CreationFailure m_failure;
    // The folders being scanned, outermost first, as (device, inode).
    std::vector<std::pair<std::uint64_t, std::uint64_t>> m_scanning;
};

} // namespace zembrax::torrent
