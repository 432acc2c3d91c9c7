// What "apply" does once the programs of the folder have ended: every regular file of the update
// folder moves into the program folder by rename (a plug-in library straight into the engines
// folder); a new updater keeps its name "aktualizator_" for the next start to put in place.
// Program files get mode 0755, every other file 0644. Links are never followed: the update folder
// is worked on only when it is a folder of its own, and a link in it, a folder or anything else
// that is no regular file is removed, and so is a file that cannot be moved. What can be neither
// moved nor removed (a read-only update folder) stays, and the report says so.
#pragma once

#include "programfolder.h"

#include <QStringList>

namespace zembrax {

struct ApplyReport
{
    QStringList moved;   // names put in place
    QStringList dropped; // names removed without being put in place
    QStringList kept;    // names neither put in place nor removed: they are still there
    // Set when the update folder was left alone: why (a link or a file in its place, or it
    // cannot be read).
    QString folderProblem;
};

[[nodiscard]] ApplyReport applyUpdate(const ProgramFolder &folder);

} // namespace zembrax
