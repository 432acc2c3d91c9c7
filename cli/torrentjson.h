// `zembrax-cli show --json`: the metainfo model as one JSON object, for scripts and for checking
// the model against other readers.
#pragma once

#include "torrentfile.h"

#include <QByteArray>

namespace zembrax::cli {

// The model's fields, its problems and its files, followed by a line feed.
[[nodiscard]] QByteArray toJson(const torrent::TTorrentFile &model, bool loaded);

} // namespace zembrax::cli
