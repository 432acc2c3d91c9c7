#include "updateserial.h"

#include "fileio.h"
#include "updatelist.h"

namespace zembrax {

namespace {

QString recordKey(const QUrl &listAddress)
{
    return listAddress.toString(QUrl::FullyEncoded);
}

// The record's index among lines for the address, or -1.
qsizetype recordOf(const QStringList &lines, const QString &key)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = splitListRecord(lines[i]);
        if (fields.size() == 2 && fields[0] == key)
            return i;
    }
    return -1;
}

qint64 serialOf(const QStringList &lines, qsizetype record)
{
    return record < 0 ? 0 : listNumber(splitListRecord(lines[record]).value(1));
}

} // namespace

qint64 keptSerial(const QString &path, const QUrl &listAddress)
{
    const QStringList lines = readCp1250Lines(path).value_or(QStringList());
    return serialOf(lines, recordOf(lines, recordKey(listAddress)));
}

bool keepSerial(const QString &path, const QUrl &listAddress, qint64 serial)
{
    QStringList lines = readCp1250Lines(path).value_or(QStringList());
    const QString key = recordKey(listAddress);
    const qsizetype record = recordOf(lines, key);
    if (serial <= serialOf(lines, record))
        return true;
    const QString line = joinListRecord({key, QString::number(serial)});
    if (record < 0)
        lines.append(line);
    else
        lines[record] = line;
    return writeCp1250Lines(path, lines);
}

} // namespace zembrax
