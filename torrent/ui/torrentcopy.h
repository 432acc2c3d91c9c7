// "Zapisz plik" of the details window: the bytes the window loaded, written to a new file. The
// window keeps the bytes rather than the path, since "~temp.torrent" is overwritten by the next
// download and deleted at exit.
#pragma once

#include <QByteArray>
#include <QString>

namespace zembrax::torrent {

enum class CopyResult {
    Saved,
    Exists, // a file of that name is there already; it is left as it was
    Failed, // the disk refused; nothing is left behind
};

// Writes bytes to the file `path`, which must not exist yet.
[[nodiscard]] CopyResult saveTorrentCopy(const QByteArray &bytes, const QString &path);

} // namespace zembrax::torrent
