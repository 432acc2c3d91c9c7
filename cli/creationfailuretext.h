// How `zembrax-cli create` words a creation that failed: in English, naming the file or folder
// and giving the operating system's reason.
#pragma once

#include "creationfailure.h"

#include <QString>

namespace zembrax::cli {

[[nodiscard]] QString creationFailureText(const torrent::CreationFailure &failure);

} // namespace zembrax::cli
