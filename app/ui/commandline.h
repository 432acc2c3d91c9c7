// The command line of zembrax: "--dir PATH" names the program folder (tests and the demo pass
// it); without it the program folder is the executable's. A file named besides is a .torrent to
// show in the details window.
#pragma once

#include "programfolder.h" // programFolderArgument, shared with the update's programs

#include <QString>
#include <QStringList>

#include <optional>

namespace zembrax {

// The first argument that is neither an option nor the folder of --dir, if any.
[[nodiscard]] std::optional<QString> torrentFileArgument(const QStringList &arguments);

} // namespace zembrax
