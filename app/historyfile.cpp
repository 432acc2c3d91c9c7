#include "historyfile.h"

#include "fileio.h"

#include <QLocale>

#include <algorithm>

namespace zembrax {

namespace {

// The count is whatever follows the line's last "^" or "|", as the file has always been read.
int countOf(const QString &line)
{
    const qsizetype last = std::max(line.lastIndexOf(u'^'), line.lastIndexOf(u'|'));
    bool ok = false;
    const int count = line.mid(last + 1).toInt(&ok);
    return ok && count > 0 ? count : 0;
}

} // namespace

bool AddHistoryUse(const QString &path, const QString &text, const QDate &day)
{
    QStringList lines = readCp1250Lines(path).value_or(QStringList());
    const QString date = QLocale::system().toString(day, QLocale::ShortFormat);
    qsizetype match = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (splitListRecord(lines[i]).value(0) == text)
            match = i;
    }
    if (match >= 0) {
        lines[match] = joinListRecord({text, date, QString::number(countOf(lines[match]) + 1)});
    } else {
        lines.append(joinListRecord({text, date, QStringLiteral("1")}));
    }
    return writeCp1250Lines(path, lines);
}

} // namespace zembrax
