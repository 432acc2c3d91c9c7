#include "torrentcreation.h"

#include "atomicfile.h"
#include "hashedstorage.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrax::torrent {

namespace {

// ChoosePieceLength shifts this left by PieceSizeIndex, so each step of the index doubles the
// piece.
constexpr std::int64_t kMinimumChosenPiece = std::int64_t{1} << 17;

// Only ASCII letters are folded, so the result does not depend on the locale. Comparing the
// lengths first keeps the index inside kThumbs and rejects longer names such as "thumbs.db.bak".
bool isThumbsDb(std::string_view name)
{
    constexpr std::string_view kThumbs = "thumbs.db";
    if (name.size() != kThumbs.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != kThumbs[i])
            return false;
    }
    return true;
}

// The names in a folder, without "." and ".."; false when it cannot be listed.
bool listFolder(const std::string &folder, std::vector<std::string> &names,
                CreationFailure &failure)
{
    DIR *dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        failure = {CreationError::CannotList, folder, errno};
        return false;
    }
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    const int error = errno;
    ::closedir(dir);
    if (error != 0) {
        failure = {CreationError::CannotList, folder, error};
        return false;
    }
    std::sort(names.begin(), names.end());
    return true;
}

// Hooks of one torrent's hashing, passed on to the observer; aborting reads the creation's flag.
class TMakeTorrentBTHashedStorage final : public THashedStorage
{
public:
    TMakeTorrentBTHashedStorage(const std::vector<TTorrentSubFile> &files, std::int64_t pieceLength,
                                bool isMultiFile, std::string basePath, CreationObserver &observer,
                                const TorrentCreation &creation)
        : THashedStorage(files, pieceLength, isMultiFile, std::move(basePath)),
          m_observer(observer), m_creation(creation)
    {
    }

protected:
    void FileStarted(const std::string &path, std::int64_t size) override
    {
        m_observer.fileStarted(path, size);
    }
    void PieceHashed() override { m_observer.pieceHashed(); }
    void StatusChanged(HashingStatus status) override { m_observer.statusChanged(status); }
    bool IsAborted() override { return m_creation.isAborted(); }

private:
    // Neither object is owned; both must outlive the storage, which holds because MakeTorrent
    // keeps it as a local.
    CreationObserver &m_observer;
    const TorrentCreation &m_creation;
};

} // namespace

void CreationObserver::torrentStarted(const std::string &, std::int64_t, std::int64_t) {}
void CreationObserver::fileStarted(const std::string &, std::int64_t) {}
void CreationObserver::pieceHashed() {}
void CreationObserver::statusChanged(HashingStatus) {}

// Without an observer the calls go to m_silent, so m_observer is never null and is used without a
// check. m_silent is constructed after m_observer, but only its address is taken here.
TorrentCreation::TorrentCreation(CreationSettings settings, CreationObserver *observer)
    : m_settings(std::move(settings)), m_observer(observer != nullptr ? observer : &m_silent)
{
}

// m_scanning holds the chain of folders from the outermost scan down to this one. If a/b is a link
// to a, stat follows it and finds the pair of a still in the chain, so the link is skipped and the
// scan goes on as a success. A folder reached from two siblings is scanned twice, because its pair
// is removed after the first visit.
bool TorrentCreation::ScanFolder(std::vector<TTorrentSubFile> &list, const std::string &folder,
                                 const std::string &relativePath)
{
    struct stat self
    {
    };
    if (::stat(folder.c_str(), &self) == 0) {
        const std::pair<std::uint64_t, std::uint64_t> id{self.st_dev, self.st_ino};
        if (std::find(m_scanning.begin(), m_scanning.end(), id) != m_scanning.end())
            return true;
        m_scanning.push_back(id);
    } else {
        // A placeholder keeps the pop_back below balanced; whether the folder can be read is left
        // to scanEntries.
        m_scanning.emplace_back(0, 0);
    }
    const bool scanned = scanEntries(list, folder, relativePath);
    // Runs after a failed scan too, so the chain is empty again once the outermost call returns.
    m_scanning.pop_back();
    return scanned;
}

bool TorrentCreation::scanEntries(std::vector<TTorrentSubFile> &list, const std::string &folder,
                                  const std::string &relativePath)
{
    std::vector<std::string> names;
    if (!listFolder(folder, names, m_failure))
        return false;
    for (const std::string &name : names) {
        const std::string full = folder + '/' + name;
        const PathKind kind = kindOf(full);
        if (kind == PathKind::Folder) {
            if (!ScanFolder(list, full, relativePath.empty() ? name : relativePath + '\\' + name))
                return false;
        } else if (kind == PathKind::File && !isThumbsDb(name)) {
            struct stat info
            {
            };
            ::stat(full.c_str(), &info);
            TTorrentSubFile file{name, relativePath, full, info.st_size, 0};
            m_runningTotal += file.Length;
            list.push_back(std::move(file));
        }
    }
    return true;
}

std::int64_t TorrentCreation::ChoosePieceLength(const std::vector<TTorrentSubFile> &list) const
{
    if (m_settings.fixedPieceLength > 0)
        return m_settings.fixedPieceLength;
    if (m_settings.pieceSizeIndex >= 0 && m_settings.pieceSizeIndex < kPieceSizeChoices)
        return kMinimumChosenPiece << m_settings.pieceSizeIndex;
    std::int64_t total = 0;
    for (const TTorrentSubFile &file : list)
        total += file.Length;
    if (total > 2'000'000'000)
        return 2'097'152;
    if (total > 1'000'000'000)
        return 1'048'576;
    if (total > 450'000'000)
        return 524'288;
    return 262'144;
}

CreationResult TorrentCreation::MakeTorrent(TTorrentFile &model, std::vector<TTorrentSubFile> list,
                                            const std::string &basePath,
                                            const std::string &outputPath)
{
    CreationResult result;
    result.outputPath = outputPath;
    model.Files = std::move(list);
    const std::int64_t pieceLength = ChoosePieceLength(model.Files);
    model.PieceLength = static_cast<std::int32_t>(pieceLength);
    if (m_settings.includeAlternatives) {
        model.BackupTrackers.insert(model.BackupTrackers.end(), m_settings.alternatives.begin(),
                                    m_settings.alternatives.end());
    }
    m_observer->torrentStarted(outputPath, m_runningTotal, pieceLength);
    TMakeTorrentBTHashedStorage storage(model.Files, pieceLength, model.IsMultiFile, basePath,
                                        *m_observer, *this);
    storage.setThreadCount(m_settings.hashThreads);
    storage.HashFiles();
    if (isAborted() || storage.outcome() == THashedStorage::Outcome::Aborted) {
        result.status = CreationStatus::Aborted;
        return result;
    }
    if (storage.outcome() != THashedStorage::Outcome::Complete) {
        result.failure = storage.failure();
        return result;
    }
    AtomicFile file;
    bool written = file.open(outputPath);
    if (written) {
        // A write that failed fails the commit, which gives its reason.
        static_cast<void>(file.write(model.encoded(storage.Pieces())));
        written = file.commit();
    }
    if (!written) {
        result.failure = {CreationError::CannotWrite, outputPath, file.errorNumber()};
        return result;
    }
    result.status = CreationStatus::Written;
    return result;
}

CreationResult TorrentCreation::MakeSingleFileTorrent(const std::string &path,
                                                      const std::string &outputPath)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return {CreationStatus::Failed, outputPath, {CreationError::CannotOpen, path, errno}};
    const std::string name = lastComponent(path);
    std::vector<TTorrentSubFile> list{{name, {}, path, info.st_size, 0}};
    m_runningTotal = info.st_size;
    TTorrentFile model;
    model.Init(m_settings.tracker, name, m_settings.comment, {}, info.st_size, false);
    return MakeTorrent(model, std::move(list), path, outputPath);
}

CreationResult TorrentCreation::makeFolderTorrent(const std::string &folder,
                                                  const std::string &outputPath)
{
    std::vector<TTorrentSubFile> list;
    m_runningTotal = 0;
    if (!ScanFolder(list, folder, {}))
        return {CreationStatus::Failed, outputPath, m_failure};
    TTorrentFile model;
    model.Init(m_settings.tracker, lastComponent(folder), m_settings.comment, {}, 0, true);
    return MakeTorrent(model, std::move(list), folder, outputPath);
}

std::vector<CreationResult> TorrentCreation::makeTorrentsPerEntry(const std::string &folder,
                                                                  const std::string &outputFolder)
{
    std::vector<CreationResult> results;
    std::vector<std::string> names;
    if (!listFolder(folder, names, m_failure)) {
        results.push_back({CreationStatus::Failed, outputFolder, m_failure});
        return results;
    }
    for (const std::string &name : names) {
        const std::string entry = folder + '/' + name;
        const std::string output = outputFolder + '/' + name + ".torrent";
        if (isAborted()) {
            results.push_back({CreationStatus::Aborted, output, {}});
            continue;
        }
        switch (kindOf(entry)) {
        case PathKind::Folder:
            results.push_back(makeFolderTorrent(entry, output));
            break;
        case PathKind::File:
            results.push_back(MakeSingleFileTorrent(entry, output));
            break;
        default:
            break;
        }
        if (!results.empty() && results.back().status == CreationStatus::Failed)
            break;
    }
    return results;
}

std::string TorrentCreation::commentFromLines(const std::vector<std::string> &lines)
{
    std::string comment;
    for (const std::string &line : lines) {
        comment += line;
        comment += "\r\n";
    }
    return comment;
}

std::string TorrentCreation::trimTrailingSeparator(const std::string &path)
{
    if (path.size() > 1 && path.back() == '/')
        return path.substr(0, path.size() - 1);
    return path;
}

PathKind TorrentCreation::kindOf(const std::string &path)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return PathKind::Missing;
    if (S_ISDIR(info.st_mode))
        return PathKind::Folder;
    if (S_ISREG(info.st_mode))
        return PathKind::File;
    return PathKind::Other;
}

std::string TorrentCreation::lastComponent(const std::string &path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const std::size_t slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

} // namespace zembrax::torrent
