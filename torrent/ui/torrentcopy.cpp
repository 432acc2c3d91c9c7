#include "torrentcopy.h"

#include <QFile>

namespace zembrax::torrent {

CopyResult saveTorrentCopy(const QByteArray &bytes, const QString &path)
{
    QFile file(path);
    // NewOnly makes "does it exist" and "create it" one step, so no other writer slips between.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFile::exists(path) ? CopyResult::Exists : CopyResult::Failed;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.close();
        file.remove();
        return CopyResult::Failed;
    }
    return CopyResult::Saved;
}

} // namespace zembrax::torrent
