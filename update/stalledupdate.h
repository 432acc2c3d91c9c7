// What a start remembers of an update that "apply" could not put in place (a read-only update
// folder, files left there by another user): the names, sizes and times of the files that were
// waiting then, and of the folder. While the update folder holds exactly those, a start does not
// hand it over again but goes on and tells the user, so that the program and apply never start
// each other for ever; any change (a new download, a file removed or rewritten, a mode or an
// owner set right) hands it over anew.
//
// The record lies in the user's state folder, $XDG_STATE_HOME/zembrax (by default
// ~/.local/state/zembrax), one file per program folder: the program folder may be read-only.
#pragma once

#include "programfolder.h"

#include <QByteArray>
#include <QString>

namespace zembrax {

// The user's state folder of Zembrax.
[[nodiscard]] QString userStateFolder();
// The record of the program folder's stalled update.
[[nodiscard]] QString stalledUpdateRecord(const ProgramFolder &folder);

// Records what the update folder holds now as stalled; false when the record cannot be written.
bool recordStalledUpdate(const ProgramFolder &folder);
// Whether the update folder holds exactly what it held when it was last recorded as stalled.
[[nodiscard]] bool isStalledUpdate(const ProgramFolder &folder);
// Forgets the record, once no update waits any more.
void forgetStalledUpdate(const ProgramFolder &folder);

} // namespace zembrax
