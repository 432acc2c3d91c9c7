// What the program does first at every start, before its settings are read: it finishes what an
// update left behind and tidies what older versions left.
//
// In order: a waiting "aktualizator_" replaces "aktualizator"; the last update list and files of
// older versions are deleted; the old search history is converted (migrateHistory); when the
// update folder holds a file and "apply" starts, it moves the file into place and the program
// must end at once, saving nothing; otherwise plug-in libraries that arrived in the program folder
// move into the engines folder. Deletions, renames and moves that fail are passed over, but a
// library leaves the program folder only once it is in the engines folder.
//
// An update that apply could not put in place is not handed over again (stalledupdate.h):
// apply restarts the program with kAfterStalledApply, and later starts find the update folder
// unchanged since then.
#pragma once

#include "programfolder.h"

#include <functional>

namespace zembrax {

enum class HousekeepingResult {
    Continue,
    HandedToApply, // the program ends now
    UpdateStalled, // the program goes on; the update waits in its folder, and the user is told
};

// What apply adds to the program's command line when it left files in the update folder.
inline const QString kAfterStalledApply = QStringLiteral("--after-apply=stalled");

[[nodiscard]] HousekeepingResult StartupHousekeeping(const ProgramFolder &folder,
                                                     const std::function<void()> &migrateHistory,
                                                     bool afterStalledApply = false);

// Starts "apply" for the program folder; false when it cannot be started.
bool startApply(const ProgramFolder &folder);
// Starts the updater for the program folder; false when it cannot be started.
bool startUpdater(const ProgramFolder &folder);

// Whether a file of the update is one of the programs (a new updater "aktualizator_" too): they
// are offered as applications and installed executable.
[[nodiscard]] bool isProgramFile(const QString &fileName);

} // namespace zembrax
