#include "filedigest.h"

#include "messagedigest.h"

#include <QCryptographicHash>
#include <QFile>

namespace zembrax {

QString fileMd5(const QString &path)
{
    torrent::TMD5 md5;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() > 0) {
        if (const uchar *bytes = file.map(0, file.size())) {
            md5.Transform(bytes, static_cast<std::size_t>(file.size()));
        } else {
            // Files a mapping refuses (a pipe, a special file) are read through.
            while (!file.atEnd()) {
                const QByteArray chunk = file.read(1 << 20);
                if (chunk.isEmpty())
                    break;
                md5.Transform(chunk.constData(), static_cast<std::size_t>(chunk.size()));
            }
        }
    }
    md5.Complete();
    return QString::fromStdString(md5.DigestHex());
}

QString fileSha256(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace zembrax
