// The file name a result's .torrent is saved under. A row's name comes from a web page, so it
// may hold anything: the name made here never leaves the folder it is put in.
#pragma once

#include <QString>

namespace zembrax {

// The extension of a saved .torrent file.
inline const QString kTorrentSuffix = QStringLiteral(".torrent");

// The most a saved name may take, in bytes of UTF-8, before ".torrent" is appended; file
// systems allow 255.
inline constexpr int kMaxTorrentNameBytes = 200;

// name with every path separator ("/" and "\") and control character replaced by "_", cut to
// kMaxTorrentNameBytes bytes of UTF-8 without splitting a character; "torrent" when nothing is
// left or only dots are ("." and ".." name folders).
[[nodiscard]] QString safeTorrentFileName(const QString &name);

} // namespace zembrax
