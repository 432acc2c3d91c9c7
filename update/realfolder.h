// The folders the updater fills inside the program folder (update/ and update.download/) are
// used only as the folders they are: one that is a symbolic link, or no folder at all, is
// refused, so that nothing is written into or removed from wherever a link points. The program
// folder itself may well be reached through a link; only the last step of a path is looked at.
#pragma once

#include <QString>

namespace zembrax {

// The folder at path as a real folder, made when missing; false for a link, anything else that
// is not a folder, and a folder that cannot be made.
[[nodiscard]] bool makeRealFolder(const QString &path);

// Removes the real folder at path with all it holds (links inside are removed, not followed);
// true when nothing is left there. A link or anything else that is not a folder stays as it is,
// and false comes back.
[[nodiscard]] bool removeRealFolder(const QString &path);

} // namespace zembrax
