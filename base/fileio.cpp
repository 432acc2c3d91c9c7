#include "fileio.h"

#include "atomicfile.h"
#include "textcodec.h"

#include <QFile>

namespace zembrax {

bool writeFileAtomically(const QString &path, const QByteArray &data)
{
    std::string error;
    return writeFileAtomically(QFile::encodeName(path).toStdString(),
                               std::string_view(data.constData(), size_t(data.size())), error);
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
