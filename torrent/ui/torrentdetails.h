// What the torrent details window shows of one .torrent file, worked out without the window:
// loading the file, and every field as text in the user's locale.
#pragma once

#include "datetime.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace zembrax::torrent {

class TTorrentFile;

// One row of the file list: name, folder ("\" at the top level) and size.
struct TorrentFileRow
{
    QString name;
    QString folder;
    QString size;

    friend bool operator==(const TorrentFileRow &, const TorrentFileRow &) = default;
};

struct TorrentDetails
{
    QString name;
    QString totalSize;
    QString infoHashHex;
    QByteArray infoHash; // raw, for the scrape
    QString creationDate;
    QString pieceLength;
    QString comment;
    QList<TorrentFileRow> files;
    QStringList trackers; // the announce address, then every backup tracker, duplicates kept
};

struct LoadedTorrent
{
    enum class State {
        Empty,    // no file, or no bencoded metainfo: the window opens empty and says nothing
        Invalid,  // bencoded but without an info dictionary: the window does not open
        Complete, // details holds the fields
    };
    State state = State::Empty;
    TorrentDetails details;
    // The file's bytes as read, which "Zapisz plik" saves; null when there was no file.
    QByteArray bytes;
};

// Reads the file at path (a path in double quotes loses them) and works out what the window
// shows, with sizes in the unit `bytesUnit` and numbers and dates in `locale`.
[[nodiscard]] LoadedTorrent loadTorrentDetails(QString path, const QString &bytesUnit,
                                               const QLocale &locale);
[[nodiscard]] TorrentDetails torrentDetails(const TTorrentFile &torrent, const QString &bytesUnit,
                                            const QLocale &locale);

// value with the locale's group separator between every three digits, whatever grouping the
// locale itself prefers.
[[nodiscard]] QString groupedNumber(std::int64_t value, const QLocale &locale);
// The locale's short date and long time (without a time zone); only the date at midnight. 0 is
// 30 December 1899.
[[nodiscard]] QString creationDateText(TDateTime value, const QLocale &locale);

} // namespace zembrax::torrent
