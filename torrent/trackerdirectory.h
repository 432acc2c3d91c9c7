// The tracker directory without its window: the records of "trackers.txt" (address, registration
// flag, country code) and the three views of them, grouped under header rows.
#pragma once

#include <QList>
#include <QString>

namespace zembrax::torrent {

struct TrackerRecord
{
    QString address;
    QString flag; // "0": open, "1": registration or upload required, else unknown
    QString countryCode;

    friend bool operator==(const TrackerRecord &, const TrackerRecord &) = default;
};

// One line "address|flag|further text"; a line without "|" gives an empty address, one with a
// single "|" an empty flag.
[[nodiscard]] TrackerRecord trackerRecord(const QString &line);
// Every line of the list, empty ones included; a final line break adds none.
[[nodiscard]] QList<TrackerRecord> parseTrackerList(const QString &text);
// The top-level domain of the address's host, in the case it was written ("pl" for
// "http://tracker.example.pl:2710/announce").
[[nodiscard]] QString countryCodeOf(const QString &address);
// The header of a registration group.
[[nodiscard]] QString registrationGroupName(const QString &flag);

enum class TrackerView { Alphabetical, Registration, Country };

struct TrackerRow
{
    QString text;
    bool isHeader = false;

    friend bool operator==(const TrackerRow &, const TrackerRow &) = default;
};

// The rows of a view: the records sorted by the view's key (letter case ignored, ties in list
// order), with a header row wherever the group key changes.
[[nodiscard]] QList<TrackerRow> trackerView(QList<TrackerRecord> records, TrackerView view);

} // namespace zembrax::torrent
