// What "apply" does once the programs of the folder have ended: every regular file of the update
// folder moves into the program folder by rename (a plug-in library straight into the engines
// folder); a new updater keeps its name "aktualizator_" for the next start to put in place.
// Program files get mode 0755, every other file 0644. Links are never followed: a link, a
// folder or anything else that is no regular file is removed from the update folder, and so is a
// file that cannot be moved, so that the folder ends empty and the next start does not hand it
// over again.
#pragma once

#include "programfolder.h"

#include <QStringList>

namespace zembrax {

struct ApplyReport
{
    QStringList moved;   // names put in place
    QStringList dropped; // names removed without being put in place
};

[[nodiscard]] ApplyReport applyUpdate(const ProgramFolder &folder);

} // namespace zembrax
