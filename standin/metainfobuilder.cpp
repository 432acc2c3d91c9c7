#include "metainfobuilder.h"

#include "bytestream.h"
#include "datetime.h"
#include "messagedigest.h"
#include "torrentfile.h"

#include <map>
#include <mutex>

namespace zembrax::standin {

namespace {

using torrent::TTorrentPiece;

// Feeds the data in chunks of 65536 bytes so that a long piece needs no buffer of its own size: a
// length of 100000 is hashed as 65536 and then 34464 bytes.
TTorrentPiece digestOf(char fill, std::int64_t length)
{
    torrent::TSHA1 sha1;
    const std::string chunk(1 << 16, fill);
    for (std::int64_t left = length; left > 0; left -= static_cast<std::int64_t>(chunk.size()))
        sha1.Transform(chunk.data(),
                       static_cast<std::size_t>(std::min<std::int64_t>(left, chunk.size())));
    sha1.Complete();
    return TTorrentPiece(sha1.Digest());
}

// Full pieces repeat across entries of the same fill byte and piece length.
TTorrentPiece fullPieceOf(char fill, std::int32_t length)
{
    static std::mutex mutex;
    static std::map<std::pair<char, std::int32_t>, TTorrentPiece> cache;
    // Held while a missing digest is computed as well, so two threads asking for the same piece do
    // not both hash it.
    std::lock_guard lock(mutex);
    auto it = cache.find({fill, length});
    if (it == cache.end())
        it = cache.emplace(std::make_pair(fill, length), digestOf(fill, length)).first;
    return it->second;
}

} // namespace

std::string metainfoFor(const CatalogueEntry &entry, const std::string &announce)
{
    torrent::TTorrentFile metainfo;
    metainfo.Announce = announce;
    metainfo.Name = entry.files.size() == 1 ? entry.files.front().path : entry.name;
    metainfo.Comment = "zembrax stand-in catalogue entry " + std::to_string(entry.id);
    // A fixed date: the file, not only its info-hash, stays the same from run to run.
    metainfo.CreationDate = torrent::UnixTimeToDateTime(1230768000 + entry.id * 3600);
    metainfo.TotalLength = entry.sizeBytes;
    metainfo.IsMultiFile = entry.files.size() > 1;
    std::int64_t offset = 0;
    for (const CatalogueFile &file : entry.files) {
        torrent::TTorrentSubFile sub;
        sub.Name = file.path;
        sub.Length = file.length;
        sub.Offset = offset;
        offset += file.length;
        metainfo.Files.push_back(sub);
    }
    metainfo.FileCount = static_cast<int>(metainfo.Files.size());
    metainfo.PieceLength = entry.pieceLength;

    const char fill = static_cast<char>(entry.id % 16 + 1);
    const std::int64_t fullPieces = entry.sizeBytes / metainfo.PieceLength;
    const std::int64_t lastLength = entry.sizeBytes % metainfo.PieceLength;
    std::vector<TTorrentPiece> pieces(static_cast<std::size_t>(fullPieces),
                                      fullPieceOf(fill, metainfo.PieceLength));
    if (lastLength > 0)
        pieces.push_back(digestOf(fill, lastLength));
    return metainfo.encoded(pieces);
}

// Builds the whole torrent on each call and lets the model's own loader compute the hash; the
// result is empty if loading fails.
std::string infoHashOf(const CatalogueEntry &entry)
{
    const std::string encoded = metainfoFor(entry, "http://127.0.0.1/announce");
    torrent::MemoryStream stream(encoded);
    torrent::TTorrentFile metainfo;
    return metainfo.Load(stream) ? metainfo.InfoHashHex : std::string();
}

} // namespace zembrax::standin
