// What the torrent commands of zembrax-cli share: reading a .torrent file named on the command
// line, and showing the texts it holds.
#pragma once

#include "torrentfile.h"

#include <QString>

#include <string>

namespace zembrax::cli {

// A text of a torrent as the windows show it: UTF-8 when it is valid UTF-8, else Windows-1250.
[[nodiscard]] QString shown(const std::string &bytes);

// Loads a .torrent file into `model`, with `loaded` telling whether it loaded; false, with a
// message on stderr, when the file cannot even be read.
[[nodiscard]] bool readTorrent(const QString &path, torrent::TTorrentFile &model, bool &loaded);

} // namespace zembrax::cli
