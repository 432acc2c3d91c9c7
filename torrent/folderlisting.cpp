#include "folderlisting.h"

#include "bytestream.h"
#include "textcodec.h"
#include "torrentfile.h"
#include "torrentfilename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zembrax::torrent {

namespace {

const QString kUp = QStringLiteral("..");
const QString kCsvHeader =
    QStringLiteral("Nazwa pliku;Oryginalna nazwa;Rozmiar;Plików;Hash;Block Size;Tracker");
constexpr QChar kTorrentSeparator = u'\\';

QString shown(const std::string &bytes)
{
    return decodeUtf8OrCp1250(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// The target tells activate where "up" leads: empty goes to a disk folder, kInsideTorrent back to
// the top of the torrent shown.
BrowserRow upRow(const QString &target = {})
{
    BrowserRow row;
    row.icon = BrowserIcon::Up;
    row.caption = kUp;
    row.target = target;
    return row;
}

BrowserRow folderRow(const QString &caption, const QString &target = {})
{
    BrowserRow row;
    row.caption = caption;
    row.target = target;
    return row;
}

// The folder holding location: its last character and everything from its last "/" on go.
QString parentFolder(const QString &location)
{
    // "/home/user/" becomes "/home/", and "/home/" becomes "/". It serves a torrent's location
    // too: "/home/a.torrent" gives "/home/", the folder that holds it.
    const QString shortened = location.left(location.size() - 1);
    return shortened.left(shortened.lastIndexOf(u'/')) + u'/';
}

} // namespace

// The name and target are set first, so each early return leaves a usable row. Its empty hash then
// keeps activate from opening it as a torrent.
BrowserRow torrentFileRow(const QString &path)
{
    BrowserRow row;
    row.icon = BrowserIcon::File;
    row.target = path;
    row.caption = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return row;
    const QByteArray bytes = file.readAll();
    // The stream only views these bytes, so the array must outlive the loading.
    MemoryStream stream(std::string_view(bytes.constData(), size_t(bytes.size())));
    TTorrentFile torrent;
    // Bencode without an info dictionary is no torrent either.
    if (!torrent.Load(stream) || torrent.InfoHashHex.empty())
        return row;
    // The caption changes from the file's name to the name stored in the torrent; the file's name
    // remains available through the target.
    row.caption = shown(torrent.Name);
    row.size = QString::number(torrent.TotalLength);
    row.files = QString::number(torrent.FileCount);
    row.hash = QString::fromStdString(torrent.InfoHashHex);
    row.blockSize = QString::number(torrent.PieceLength);
    row.tracker = shown(torrent.Announce);
    return row;
}

TorrentFolderBrowser::Outcome TorrentFolderBrowser::listFolder(QString path)
{
    if (!path.endsWith(u'/'))
        path.append(u'/');
    // Checked before anything is changed, so a vanished folder leaves rows and location as they
    // were.
    if (!QFileInfo(path).isDir())
        return Outcome::NoSuchFolder;
    const QDir dir(path);
    m_rows.clear();
    if (path != QStringLiteral("/"))
        m_rows.append(upRow());
    for (const QString &folder : dir.entryList(
             QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted))
        m_rows.append(folderRow(folder));
    // The mask ignores letter case, as on the file systems the browser was made for; only an
    // exact ".torrent" makes a torrent row.
    for (const QString &file :
         dir.entryList({QStringLiteral("*") + kTorrentSuffix},
                       QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
        // "A.TORRENT" passes the mask but becomes a folder row without facts, and activating it
        // does nothing because it is no directory.
        m_rows.append(file.endsWith(kTorrentSuffix, Qt::CaseSensitive) ? torrentFileRow(path + file)
                                                                       : folderRow(file));
    }
    m_location = path;
    // Forgetting the torrent and its folder makes the next torrent open at its top.
    m_torrentPath.clear();
    m_torrentFolder.clear();
    return Outcome::Shown;
}

// Reads the file anew on each call. The rows are cleared first, so a torrent that cannot be read
// or loaded leaves an empty list.
void TorrentFolderBrowser::showTorrentContents(QString torrentPath)
{
    m_rows.clear();
    // A path given in quotes loses its first and last character.
    if (torrentPath.size() > 2 && torrentPath.startsWith(u'"'))
        torrentPath = torrentPath.mid(1, torrentPath.size() - 2);
    m_torrentPath = torrentPath;
    QFile file(torrentPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    MemoryStream stream(std::string_view(bytes.constData(), size_t(bytes.size())));
    TTorrentFile torrent;
    if (!torrent.Load(stream))
        return;
    m_rows.append(upRow(m_torrentFolder.isEmpty() ? QString() : kInsideTorrent));
    if (m_torrentFolder.isEmpty()) {
        QStringList folders;
        for (const TTorrentSubFile &sub : torrent.Files) {
            const QString folder = shown(sub.Path);
            // Each distinct path gives one row, in order of first appearance. Nested folders are
            // not walked level by level: "a\b\" is a single row "a\b" at the top.
            if (!folder.isEmpty() && !folders.contains(folder))
                folders.append(folder);
        }
        for (const QString &folder : std::as_const(folders)) {
            m_rows.append(folderRow(folder.endsWith(kTorrentSeparator) ? folder.chopped(1) : folder,
                                    kInsideTorrent));
        }
    }
    for (const TTorrentSubFile &sub : torrent.Files) {
        // Only files lying directly in the current folder match; at the top the folder is empty,
        // which selects the files without a path.
        if (shown(sub.Path) != m_torrentFolder)
            continue;
        BrowserRow row;
        row.icon = BrowserIcon::File;
        row.caption = shown(sub.Name);
        row.size = QString::number(sub.Length);
        m_rows.append(row);
    }
}

TorrentFolderBrowser::Outcome TorrentFolderBrowser::activate(int index)
{
    if (index < 0 || index >= m_rows.size())
        return Outcome::Nothing;
    // A copy, because the calls below clear m_rows and would leave a reference dangling.
    const BrowserRow row = m_rows[index];
    const QString torrentPath = m_torrentPath;
    // Opening a torrent or going up must start at the top; only the last branch sets a folder
    // again.
    m_torrentFolder.clear();
    // Only a torrent that loaded has a hash, so this test alone recognises a torrent row.
    if (!row.hash.isEmpty()) {
        m_location = row.target;
        showTorrentContents(row.target);
        return Outcome::Shown;
    }
    if (row.icon == BrowserIcon::Up && row.target == kInsideTorrent) {
        m_location = torrentPath;
        showTorrentContents(torrentPath);
        return Outcome::Shown;
    }
    if (row.icon == BrowserIcon::Up)
        return listFolder(parentFolder(m_location));
    if (row.target != kInsideTorrent) {
        // Disk folders reach this point, but also files that did not load as torrents; the
        // directory test turns the latter into Nothing.
        const QString folder = m_location + row.caption;
        return QFileInfo(folder).isDir() ? listFolder(folder) : Outcome::Nothing;
    }
    // Restores the separator removed for the caption, so that the comparison with the files' paths
    // matches. For "docs" in "/home/a.torrent" the location becomes "/home/a.torrent\docs\".
    m_torrentFolder = row.caption + kTorrentSeparator;
    m_location = torrentPath + kTorrentSeparator + m_torrentFolder;
    showTorrentContents(torrentPath);
    return Outcome::Shown;
}

QByteArray TorrentFolderBrowser::csv() const
{
    QByteArray out = encodeCp1250(kCsvHeader) + "\r\n";
    for (const BrowserRow &row : m_rows) {
        // Disk folders and files inside a torrent carry no target and are left out.
        if (row.target.isEmpty())
            continue;
        const QStringList fields{QFileInfo(row.target).fileName(),
                                 row.caption,
                                 row.size,
                                 row.files,
                                 row.hash,
                                 row.blockSize,
                                 row.tracker};
        out += encodeCp1250(fields.join(u';')) + "\r\n";
    }
    return out;
}

QString TorrentFolderBrowser::csvPath(const QString &chosen)
{
    // "/tmp/list" becomes "/tmp/list.csv", while "/tmp/list.txt" is kept.
    return chosen.contains(u'.') ? chosen : chosen + QStringLiteral(".csv");
}

} // namespace zembrax::torrent
