// The trackers that torrents were made with, kept between runs in the program folder: the
// creation wizard's tracker list and the alternative trackers' list, each a Windows-1250 file of
// one address a line.
#pragma once

#include <QStringList>

#include <optional>

namespace zembrax {
class ProgramFolder;
}

namespace zembrax::torrent {

struct RememberedTrackers
{
    QStringList trackers;
    // Absent when only the tracker list could be read: the alternatives then stay as they are.
    std::optional<QStringList> alternatives;
};

// Nothing when the tracker list cannot be read, in which case neither list changes.
[[nodiscard]] std::optional<RememberedTrackers> loadRememberedTrackers(const ProgramFolder &folder);

// The tracker list with `used` appended, unless it holds it already (letter case ignored).
[[nodiscard]] QStringList withTracker(QStringList trackers, const QString &used);

// Writes the tracker list, then the alternatives; false when either cannot be written.
[[nodiscard]] bool saveRememberedTrackers(const ProgramFolder &folder, const QStringList &trackers,
                                          const QStringList &alternatives);

} // namespace zembrax::torrent
