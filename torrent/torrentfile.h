// The in-memory form of a .torrent file (BitTorrent metainfo): trackers, name, comment, creation
// date, files, pieces and the info-hash. The details window and the folder browser load files
// with it, the scrape client uses its info-hash, and torrent creation fills it and saves it.
//
// Loading is lenient like the bencode reader beneath it: every problem found becomes an English
// message in Errors, and only data that is not a bencoded dictionary at all, or a value of the
// wrong kind where the walk needs another, makes Load return false.
#pragma once

#include "bytestream.h"
#include "datetime.h"
#include "objecthash.h"

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zembrax::torrent {

// One file of a torrent. Path is the folder part in the model's format: components each
// followed by "\" as loaded, or joined by "\" as built by creation; empty at the top.
struct TTorrentSubFile
{
    std::string Name;
    std::string Path;
    std::string FullPath; // the file on disk; set by creation only
    std::int64_t Length = 0;
    std::int64_t Offset = 0;
};

// One piece's SHA-1 digest. Kept inline, 20 bytes, because a torrent holds tens of thousands of
// them and every separate allocation costs time when a large file loads.
class TTorrentPiece final
{
public:
    static constexpr std::size_t kSize = 20;

    TTorrentPiece() = default;
    // From the raw digest bytes; a shorter input is padded with zero bytes, a longer one cut.
    explicit TTorrentPiece(std::string_view raw);

    // The 20 raw digest bytes.
    [[nodiscard]] std::string_view Hash() const { return {m_raw.data(), kSize}; }
    // The digest as 40 lower-case hex digits.
    [[nodiscard]] std::string HashHex() const;

    friend bool operator==(const TTorrentPiece &, const TTorrentPiece &) = default;

private:
    std::array<char, kSize> m_raw{};
};

// The messages of Load, exactly as the windows and the command line show them.
namespace metainfo_messages {
inline constexpr char kNotBencoded[] =
    "Error parsing file; does not appear to be valid bencoded metainfo";
inline constexpr char kMissingAnnounce[] = "Corrupt File: Missing \"announce\" segment";
inline constexpr char kMissingInfo[] = "Corrupt File: Missing \"info\" segment";
inline constexpr char kMissingName[] = "Corrupt File: Missing \"info.name\" segment";
inline constexpr char kMissingPieceLength[] = "Corrupt File: Missing \"info.piece length\" segment";
inline constexpr char kMissingPieces[] = "Corrupt File: Missing \"info.pieces\" segment";
inline constexpr char kMissingLengthAndFiles[] =
    "Corrupt File: Missing both \"info.length\" and \"info.files\" segments (should have one or "
    "the other)";
inline constexpr char kSomethingBad[] =
    "Something bad happened while trying to load the file, probably corrupt metainfo";
} // namespace metainfo_messages

class TTorrentFile final
{
public:
    TTorrentFile() = default;
    TTorrentFile(const TTorrentFile &) = delete;
    TTorrentFile &operator=(const TTorrentFile &) = delete;

    void Clear();
    // Used by creation: sets these fields and the creation date to now (local time).
    void Init(const std::string &announce, const std::string &name, const std::string &comment,
              const std::string &infoHash, std::int64_t totalLength, bool isMultiFile);
    // Reads one metainfo file from the stream's position. True when it decoded to a dictionary
    // and was walked to the end; problems are in Errors either way.
    [[nodiscard]] bool Load(ByteStream &stream);
    // Writes the metainfo with the given pieces (not the model's own Pieces).
    void Save(std::ostream &out, const std::vector<TTorrentPiece> &pieces) const;
    [[nodiscard]] std::string encoded(const std::vector<TTorrentPiece> &pieces) const;

    std::string Announce;
    std::string Name;
    std::string Comment;
    std::int64_t TotalLength = 0;
    TDateTime CreationDate = 0;
    int FileCount = 0;
    std::vector<std::string> Errors;
    std::unique_ptr<TObjectHash> Tree;
    std::string InfoHashHex;
    std::string InfoHash;
    bool IsMultiFile = false;
    std::vector<TTorrentSubFile> Files;
    std::vector<TTorrentPiece> Pieces;
    std::int32_t PieceLength = 0;
    std::vector<std::string> BackupTrackers;

private:
    void walk(ByteStream &stream);
    void readFiles(const TObjectHash &info);
    void computeInfoHash(ByteStream &stream);
};

} // namespace zembrax::torrent
