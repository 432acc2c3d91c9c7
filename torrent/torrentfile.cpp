#include "torrentfile.h"

#include "bdecode.h"
#include "messagedigest.h"

#include <algorithm>
#include <sstream>

namespace zembrax::torrent {

namespace {

namespace msg = metainfo_messages;

const std::string &textOf(const BValue &value)
{
    return asScalar(value).Text;
}

std::int64_t integerOf(const BValue &value)
{
    return asScalar(value).Value;
}

// Keeps the low 32 bits and reads them as signed: 4294967297 becomes 1 and 2147483648 becomes
// -2147483648.
std::int32_t low32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The bencode writer of Save. Keys are written by the caller in sorted order.
class Writer final
{
public:
    explicit Writer(std::string &out) : m_out(out) {}

    // The prefix counts bytes, not characters: "spam" becomes 4:spam. Binary data needs no
    // escaping, since a reader relies on the length.
    void string(std::string_view bytes)
    {
        m_out += std::to_string(bytes.size());
        m_out += ':';
        m_out.append(bytes);
    }
    void integer(std::int64_t value)
    {
        m_out += 'i';
        m_out += std::to_string(value);
        m_out += 'e';
    }
    // The kind is 'd' or 'l'. The writer does not track nesting, so the caller pairs each begin
    // with an end.
    void begin(char kind) { m_out += kind; }
    void end() { m_out += 'e'; }

private:
    std::string &m_out;
};

// The folder components of a sub-file's Path, split at "\"; a trailing "\" adds nothing.
void writePathComponents(Writer &w, std::string_view path)
{
    // "films\old\" and "films\old" both give the components "films" and "old". Both forms occur:
    // readFiles leaves a trailing separator and the folder scan in torrent creation does not.
    for (std::size_t cut; (cut = path.find('\\')) != std::string_view::npos;) {
        w.string(path.substr(0, cut));
        path.remove_prefix(cut + 1);
    }
    if (!path.empty())
        w.string(path);
}

} // namespace

TTorrentPiece::TTorrentPiece(std::string_view raw)
{
    // Copies no more than kSize bytes and never reads past a shorter input.
    std::copy_n(raw.data(), std::min(raw.size(), kSize), m_raw.data());
}

std::string TTorrentPiece::HashHex() const
{
    return HexOfBytes(Hash());
}

// walk and readFiles append to the lists and set only the fields they find, so without this a
// second Load would mix two torrents.
void TTorrentFile::Clear()
{
    Announce.clear();
    Name.clear();
    Comment.clear();
    TotalLength = 0;
    CreationDate = 0;
    FileCount = 0;
    Errors.clear();
    Tree.reset();
    InfoHashHex.clear();
    InfoHash.clear();
    IsMultiFile = false;
    Files.clear();
    Pieces.clear();
    PieceLength = 0;
    BackupTrackers.clear();
}

void TTorrentFile::Init(const std::string &announce, const std::string &name,
                        const std::string &comment, const std::string &infoHash,
                        std::int64_t totalLength, bool isMultiFile)
{
    Announce = announce;
    Name = name;
    Comment = comment;
    InfoHash = infoHash;
    TotalLength = totalLength;
    IsMultiFile = isMultiFile;
    CreationDate = nowLocal();
}

// True means that the tree was walked without an exception. Missing segments are reported only in
// Errors, so a caller has to look there too.
bool TTorrentFile::Load(ByteStream &stream)
{
    Clear();
    BValuePtr root = BDecodeValue(stream);
    if (!root) {
        Errors.emplace_back(msg::kNotBencoded);
        return false;
    }
    try {
        if (root->kind() != BKind::Dictionary)
            throw EBencodeKindError("the top level is not a dictionary");
        // The kind was checked just above, which makes the downcast valid; release then hands the
        // ownership over to Tree.
        Tree.reset(static_cast<TObjectHash *>(root.release()));
        walk(stream);
    } catch (const std::exception &) {
        // Fields that were read before the exception keep their values.
        Errors.emplace_back(msg::kSomethingBad);
        return false;
    }
    return true;
}

void TTorrentFile::walk(ByteStream &stream)
{
    const TObjectHash &tree = *Tree;
    if (const BValue *announce = tree.findValue("announce"))
        Announce = textOf(*announce);
    else
        Errors.emplace_back(msg::kMissingAnnounce);

    if (const BValue *tiers = tree.findValue("announce-list")) {
        for (const BValuePtr &tier : asList(*tiers).items) {
            for (const BValuePtr &address : asList(*tier).items)
                BackupTrackers.push_back(textOf(*address));
        }
    }
    if (const BValue *comment = tree.findValue("comment"))
        Comment = textOf(*comment);
    if (const BValue *date = tree.findValue("creation date"))
        CreationDate = UnixTimeToDateTime(low32(integerOf(*date)));

    if (const BValue *infoValue = tree.findValue("info")) {
        const TObjectHash &info = asDictionary(*infoValue);
        if (const BValue *name = info.findValue("name")) {
            Name = textOf(*name);
            constexpr std::string_view kSuffix = ".torrent";
            if (Name.size() >= kSuffix.size() &&
                std::string_view(Name).substr(Name.size() - kSuffix.size()) == kSuffix)
                Name.resize(Name.size() - kSuffix.size());
        } else {
            Errors.emplace_back(msg::kMissingName);
        }
        if (const BValue *pieceLength = info.findValue("piece length"))
            PieceLength = low32(integerOf(*pieceLength));
        else
            Errors.emplace_back(msg::kMissingPieceLength);
        if (const BValue *pieces = info.findValue("pieces")) {
            const std::string &bytes = textOf(*pieces);
            const std::size_t count = bytes.size() / 20;
            Pieces.reserve(count);
            for (std::size_t k = 0; k < count; ++k)
                Pieces.emplace_back(std::string_view(bytes).substr(20 * k, 20));
        } else {
            Errors.emplace_back(msg::kMissingPieces);
        }
        readFiles(info);
        computeInfoHash(stream);
    } else {
        // The reader records where an "info" key's value began even when no value followed
        // it; hashing those bytes would make a broken file look valid.
        Errors.emplace_back(msg::kMissingInfo);
    }
}

void TTorrentFile::readFiles(const TObjectHash &info)
{
    if (const BValue *length = info.findValue("length")) {
        FileCount = 1;
        TotalLength = integerOf(*length);
        Files.push_back({Name, {}, {}, TotalLength, 0});
        return;
    }
    const BValue *filesValue = info.findValue("files");
    if (filesValue == nullptr) {
        Errors.emplace_back(msg::kMissingLengthAndFiles);
        return;
    }
    IsMultiFile = true;
    const TValueList &entries = asList(*filesValue);
    Files.reserve(entries.items.size());
    std::int64_t running = 0;
    for (std::size_t i = 0; i < entries.items.size(); ++i) {
        const TObjectHash &entry = asDictionary(*entries.items[i]);
        TTorrentSubFile file;
        if (const BValue *length = entry.findValue("length")) {
            file.Length = integerOf(*length);
        } else {
            Errors.push_back("Corrupt File: files[" + std::to_string(i) +
                             "] is missing a \"length\" segment");
        }
        if (const BValue *pathValue = entry.findValue("path")) {
            const auto &components = asList(*pathValue).items;
            for (std::size_t c = 0; c + 1 < components.size(); ++c) {
                file.Path += textOf(*components[c]);
                file.Path += '\\';
            }
            if (!components.empty())
                file.Name = textOf(*components.back());
        } else {
            Errors.push_back("Corrupt File: files[" + std::to_string(i) +
                             "] is missing a \"path\" segment");
        }
        file.Offset = running;
        // Wraps like the integers it adds rather than overflowing.
        running = static_cast<std::int64_t>(static_cast<std::uint64_t>(running) +
                                            static_cast<std::uint64_t>(file.Length));
        Files.push_back(std::move(file));
    }
    FileCount = static_cast<int>(Files.size());
    TotalLength = running;
}

void TTorrentFile::computeInfoHash(ByteStream &stream)
{
    const BValue *start = Tree->findValue("_info_start");
    const BValue *length = Tree->findValue("_info_length");
    if (start == nullptr || length == nullptr)
        return;
    const std::int64_t from = integerOf(*start);
    std::int64_t remaining = std::max<std::int64_t>(integerOf(*length), 0);
    const std::int64_t remembered = stream.position();
    stream.seek(from);
    TSHA1 sha;
    const std::string_view all = stream.contiguous();
    if (!all.empty()) {
        const auto at = static_cast<std::size_t>(stream.position());
        sha.TransformString(all.substr(
            at, static_cast<std::size_t>(std::min<std::int64_t>(remaining, all.size() - at))));
    } else {
        char block[64 * 1024];
        while (remaining > 0) {
            const std::size_t n = stream.read(
                block, static_cast<std::size_t>(std::min<std::int64_t>(remaining, sizeof block)));
            if (n == 0)
                break;
            sha.Transform(block, n);
            remaining -= static_cast<std::int64_t>(n);
        }
    }
    sha.Complete();
    InfoHashHex = sha.DigestHex();
    InfoHash = sha.Digest();
    stream.seek(remembered);
}

void TTorrentFile::Save(std::ostream &out, const std::vector<TTorrentPiece> &pieces) const
{
    const std::string bytes = encoded(pieces);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TTorrentFile::encoded(const std::vector<TTorrentPiece> &pieces) const
{
    std::string out;
    out.reserve(512 + 20 * pieces.size() + 64 * (IsMultiFile ? Files.size() : 0));
    Writer w(out);
    w.begin('d');
    w.string("announce");
    w.string(Announce);
    if (!BackupTrackers.empty()) {
        w.string("announce-list");
        w.begin('l');
        w.begin('l');
        w.string(Announce);
        w.end();
        for (const std::string &tracker : BackupTrackers) {
            if (tracker == Announce)
                continue;
            w.begin('l');
            w.string(tracker);
            w.end();
        }
        w.end();
    }
    if (!Comment.empty()) {
        w.string("comment");
        w.string(Comment);
    }
    if (CreationDate != 0) {
        w.string("creation date");
        w.integer(low32(DateTimeToUnixTime(CreationDate)));
    }
    w.string("info");
    w.begin('d');
    if (IsMultiFile) {
        w.string("files");
        w.begin('l');
        for (const TTorrentSubFile &file : Files) {
            w.begin('d');
            w.string("length");
            w.integer(file.Length);
            w.string("path");
            w.begin('l');
            writePathComponents(w, file.Path);
            w.string(file.Name);
            w.end();
            w.end();
        }
        w.end();
    } else {
        w.string("length");
        w.integer(TotalLength);
    }
    w.string("name");
    w.string(Name);
    w.string("piece length");
    w.integer(PieceLength);
    w.string("pieces");
    out += std::to_string(20 * pieces.size());
    out += ':';
    for (const TTorrentPiece &piece : pieces)
        out.append(piece.Hash());
    w.end();
    w.end();
    return out;
}

} // namespace zembrax::torrent
