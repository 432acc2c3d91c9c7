/*
 * Reads a .torrent file and turns it into texts ready for display. loadTorrentDetails() keeps the
 * raw bytes, parses them and, if an info hash came out, has torrentDetails() format the fields
 * with the given locale and unit.
 */
#include "torrentdetails.h"

#include "bytestream.h"
#include "textcodec.h"
#include "torrentfile.h"

#include <QDateTime>
#include <QFile>

#include <cmath>

namespace zembrax::torrent {

namespace {

QString shown(const std::string &bytes)
{
    return decodeUtf8OrCp1250(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

QString sizeText(const QString &number, const QString &bytesUnit)
{
    return number + u' ' + bytesUnit;
}

// The locale's long time format less its time-zone fields: the model's date-times carry no zone.
QString timeFormatWithoutZone(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    // A t inside quotes is literal text and stays; outside them it stands for the time zone.
    // "HH:mm:ss tttt" becomes "HH:mm:ss " here, and the final simplified() drops the space left
    // behind.
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept.append(c);
    }
    return kept.simplified();
}

} // namespace

QString groupedNumber(std::int64_t value, const QLocale &locale)
{
    QString digits = QString::number(value);
    // The sign is taken off first, or it would count as a digit and -123 would get a separator
    // right after it.
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: 1234567 gets a separator before i = 1 (6 left) and i =
        // 4 (3 left), giving 1 234 567 where the separator is a space.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += locale.groupSeparator();
        grouped += digits[i];
    }
    return negative ? locale.negativeSign() + grouped : grouped;
}

QString creationDateText(TDateTime value, const QLocale &locale)
{
    constexpr qint64 kMsPerDay = 24 * 60 * 60 * 1000;
    double days = 0;
    // Whole days count from 30 December 1899 and the fraction is the time of day, taken without
    // its sign: 1.5 is 31 December at 12:00, and -1.25 is 29 December at 06:00.
    const double fraction = std::modf(value, &days);
    qint64 ms = std::llround(std::fabs(fraction) * kMsPerDay);
    QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
    // Rounding can reach a full 86400000 ms, which is no valid time of day, so it carries into the
    // next date.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        date = date.addDays(1);
    }
    const QString dateText = locale.toString(date, QLocale::ShortFormat);
    // Midnight exactly is shown as a date alone.
    if (ms == 0)
        return dateText;
    return dateText + u' ' +
           locale.toString(QTime::fromMSecsSinceStartOfDay(int(ms)), timeFormatWithoutZone(locale));
}

TorrentDetails torrentDetails(const TTorrentFile &torrent, const QString &bytesUnit,
                              const QLocale &locale)
{
    TorrentDetails details;
    details.name = shown(torrent.Name);
    details.totalSize = sizeText(groupedNumber(torrent.TotalLength, locale), bytesUnit);
    details.infoHashHex = QString::fromStdString(torrent.InfoHashHex);
    details.infoHash = QByteArray::fromStdString(torrent.InfoHash);
    details.comment = shown(torrent.Comment);
    details.pieceLength = QString::number(torrent.PieceLength);
    details.creationDate = creationDateText(torrent.CreationDate, locale);
    for (const TTorrentSubFile &file : torrent.Files) {
        details.files.append({shown(file.Name),
                              file.Path.empty() ? QStringLiteral("\\") : shown(file.Path),
                              sizeText(QString::number(file.Length), bytesUnit)});
    }
    // The main tracker is always entry 0, even when empty, and the backups follow in file order.
    details.trackers.append(shown(torrent.Announce));
    for (const std::string &tracker : torrent.BackupTrackers)
        details.trackers.append(shown(tracker));
    return details;
}

LoadedTorrent loadTorrentDetails(QString path, const QString &bytesUnit, const QLocale &locale)
{
    // Drops the quotes around a path such as "a.torrent"; the length check leaves a bare pair of
    // quotes as it is.
    if (path.size() > 2 && path.startsWith(u'"'))
        path = path.mid(1, path.size() - 2);
    LoadedTorrent loaded;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return loaded;
    loaded.bytes = file.readAll();
    if (loaded.bytes.isNull())
        loaded.bytes = QByteArray(""); // an empty file is still a file that can be copied
    TTorrentFile torrent;
    MemoryStream stream(std::string_view(loaded.bytes.constData(), size_t(loaded.bytes.size())));
    // The bytes are already stored, so a file that fails to parse still returns them, with the
    // state left at its default.
    if (!torrent.Load(stream))
        return loaded;
    // Parsed, but without an info hash: the details stay unfilled.
    if (torrent.InfoHashHex.empty()) {
        loaded.state = LoadedTorrent::State::Invalid;
        return loaded;
    }
    loaded.state = LoadedTorrent::State::Complete;
    loaded.details = torrentDetails(torrent, bytesUnit, locale);
    return loaded;
}

} // namespace zembrax::torrent
