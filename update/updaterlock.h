// One updater at a time in a program folder. The running updater holds its lock file, which
// "apply" waits on as well: a check that finds something starts no updater while one runs (the
// user may still be choosing in it, and the periodic check would add one every interval), and a
// second updater ends at once, before it touches the update's folders, so that no updater
// deletes another's downloads.
#pragma once

#include "processlock.h"
#include "programfolder.h"

namespace zembrax {

[[nodiscard]] bool isUpdaterRunning(const ProgramFolder &folder);

// Starts the updater for what a check found; false when one runs already or it cannot be
// started.
bool startUpdaterUnlessRunning(const ProgramFolder &folder);

// Takes the updater's lock into lock for this process; false when another updater holds it. A
// lock that cannot be had for another reason (a folder that cannot be written, a file system
// that serves no locks) does not stop the updater: it finds out itself what it can write.
[[nodiscard]] bool claimUpdaterLock(ProcessLock &lock, const ProgramFolder &folder);

} // namespace zembrax
