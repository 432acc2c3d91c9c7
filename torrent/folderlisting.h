// What the torrent folder browser lists, without the window: the rows of a disk folder (its
// sub-folders and .torrent files with their main facts), the rows inside one torrent's folders,
// walking between them as a double-click does, and the CSV export. Disk paths use "/"; folders
// inside a torrent keep the model's "\" joins, as the details window shows them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace zembrax::torrent {

enum class BrowserIcon { Folder, File, Up };

struct BrowserRow
{
    BrowserIcon icon = BrowserIcon::Folder;
    QString caption;
    QString size;
    QString files;
    QString hash;
    QString blockSize;
    QString tracker;
    // The row's .torrent file, kInsideTorrent for folder rows inside a torrent, or empty.
    QString target;

    friend bool operator==(const BrowserRow &, const BrowserRow &) = default;
};

inline const QString kInsideTorrent = QStringLiteral("torrent");

class TorrentFolderBrowser final
{
public:
    enum class Outcome {
        Shown,
        NoSuchFolder, // the folder to list is gone: the rows stay as they were
        Nothing,      // the row leads nowhere
    };

    [[nodiscard]] const QList<BrowserRow> &rows() const { return m_rows; }
    // The folder listed (ending with "/"), or the torrent shown, followed by "\" and the
    // torrent folder when inside one.
    [[nodiscard]] const QString &location() const { return m_location; }

    // "..", the sub-folders and the files named "*.torrent" in any letter case, each in the
    // order the file system gives them; a file whose name ends in exactly ".torrent" is a
    // torrent row, any other entry a folder row.
    Outcome listFolder(QString path);
    // Shows the contents of the torrent at path in the current torrent folder ("" for the top).
    void showTorrentContents(QString torrentPath);
    // What a double-click on the row does.
    Outcome activate(int row);

    // The rows that name a target, as the export writes them (Windows-1250, CR LF lines).
    [[nodiscard]] QByteArray csv() const;
    // Where an export chosen as `chosen` goes: ".csv" is added to a path without any ".".
    [[nodiscard]] static QString csvPath(const QString &chosen);

private:
    QList<BrowserRow> m_rows;
    QString m_location;
    QString m_torrentPath;   // the torrent shown, while inside one
    QString m_torrentFolder; // the folder inside it, ending with "\"; "" at its top
};

// The facts of one .torrent file as a row; a file that does not load shows its name only.
[[nodiscard]] BrowserRow torrentFileRow(const QString &path);

} // namespace zembrax::torrent
