#include "fileio.h"

#include "textcodec.h"

#include <QFile>
#include <QSaveFile>

namespace zembrax {

bool writeFileAtomically(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write (a full disk, a file size limit) shows only in what write and flush say:
    // the commit would otherwise put a cut file in place of the old one.
    if (file.write(data) != data.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QStringList> readCp1250Lines(const QString &path)
{
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    QStringList lines = decodeCp1250(*bytes).split(u'\n');
    // "a\r\n" splits into "a\r" and an empty piece; only that last piece goes, so blank lines
    // before it survive.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

bool writeCp1250Lines(const QString &path, const QStringList &lines)
{
    QByteArray data;
    for (const QString &line : lines)
        data.append(encodeCp1250(line)).append("\r\n");
    return writeFileAtomically(path, data);
}

QStringList splitListRecord(const QString &line)
{
    return line.split(kListFieldSeparator);
}

QString joinListRecord(const QStringList &fields)
{
    return fields.join(kListFieldSeparator);
}

} // namespace zembrax
