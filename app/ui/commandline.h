// The command line of zembrax: "--dir PATH" names the program folder (tests and the demo pass
// it); without it the program folder is the executable's.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zembrax {

// The folder given with --dir, if any; the last one wins.
[[nodiscard]] std::optional<QString> programFolderArgument(const QStringList &arguments);

} // namespace zembrax
