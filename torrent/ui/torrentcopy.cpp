#include "torrentcopy.h"

#include "atomicfile.h"

#include <QFile>

namespace zembrax::torrent {

CopyResult saveTorrentCopy(const QByteArray &bytes, const QString &path)
{
    // KeepExisting makes "does it exist" and "put it there" one step, so no other writer slips
    // between.
    AtomicFile file;
    if (file.open(QFile::encodeName(path).toStdString(), AtomicFile::Mode::KeepExisting) &&
        file.write(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))) &&
        file.commit())
        return CopyResult::Saved;
    return file.targetExisted() || QFile::exists(path) ? CopyResult::Exists : CopyResult::Failed;
}

} // namespace zembrax::torrent
