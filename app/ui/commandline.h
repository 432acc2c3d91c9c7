// The command line of zembrax: "--dir PATH" names the program folder (tests and the demo pass
// it); without it the program folder is the executable's. A file named besides is a .torrent to
// show in the details window.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zembrax {

// The folder given with --dir, if any; the last one wins.
[[nodiscard]] std::optional<QString> programFolderArgument(const QStringList &arguments);

// The first argument that is neither an option nor the folder of --dir, if any.
[[nodiscard]] std::optional<QString> torrentFileArgument(const QStringList &arguments);

} // namespace zembrax
