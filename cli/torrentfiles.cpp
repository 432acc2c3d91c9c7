#include "torrentfiles.h"

#include "bytestream.h"
#include "localpath.h"
#include "textcodec.h"

#include <QTextStream>

namespace zembrax::cli {

QString shown(const std::string &bytes)
{
    return decodeUtf8OrCp1250(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

bool readTorrent(const QString &path, torrent::TTorrentFile &model, bool &loaded)
{
    std::string bytes;
    std::string error;
    if (!torrent::readWholeFile(torrent::toLocalPath(path), bytes, error)) {
        QTextStream(stderr) << "zembrax-cli: cannot read " << path << ": "
                            << QString::fromLocal8Bit(error.c_str()) << '\n';
        return false;
    }
    torrent::MemoryStream stream(bytes);
    loaded = model.Load(stream);
    return true;
}

} // namespace zembrax::cli
