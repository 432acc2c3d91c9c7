/*
 * Reads and writes the two remembered tracker lists as separate files and adds a newly used
 * tracker to a list in memory; nothing reaches the disk until the save.
 */
#include "rememberedtrackers.h"

#include "asciicase.h"
#include "fileio.h"
#include "programfolder.h"

#include <algorithm>

namespace zembrax::torrent {

std::optional<RememberedTrackers> loadRememberedTrackers(const ProgramFolder &folder)
{
    std::optional<QStringList> trackers = readCp1250Lines(folder.trackerListFile());
    if (!trackers)
        return std::nullopt;
    // The second read may fail by itself, which leaves only the alternatives absent.
    return RememberedTrackers{std::move(*trackers),
                              readCp1250Lines(folder.alternativeTrackersFile())};
}

QStringList withTracker(QStringList trackers, const QString &used)
{
    const bool known = std::any_of(trackers.cbegin(), trackers.cend(), [&](const QString &tracker) {
        return equalsIgnoringCase(tracker, used);
    });
    if (!known)
        trackers.append(used);
    return trackers;
}

bool saveRememberedTrackers(const ProgramFolder &folder, const QStringList &trackers,
                            const QStringList &alternatives)
{
    // Saved first and combined last, so that a failure here does not short-circuit the second
    // write.
    const bool trackersSaved = writeCp1250Lines(folder.trackerListFile(), trackers);
    return writeCp1250Lines(folder.alternativeTrackersFile(), alternatives) && trackersSaved;
}

} // namespace zembrax::torrent
