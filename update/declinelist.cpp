/*
 * Loads the records as pairs and searches them one by one. append works on the file alone, so a
 * list read earlier does not see what is added later.
 */
#include "declinelist.h"

#include "asciicase.h"
#include "fileio.h"

namespace zembrax {

DeclineList DeclineList::read(const QString &path)
{
    DeclineList list;
    for (const QString &line : readCp1250Lines(path).value_or(QStringList())) {
        // The first separator splits the line, so a second one stays in the value; lines without
        // any are skipped.
        const qsizetype separator = line.indexOf(kListFieldSeparator);
        if (separator >= 0)
            list.m_records.append(
                {line.left(separator), line.mid(separator + kListFieldSeparator.size())});
    }
    return list;
}

bool DeclineList::isDeclined(const QString &sectionName, const QString &md5) const
{
    for (const auto &[name, value] : m_records) {
        if (value == md5 && equalsIgnoringCase(name, sectionName))
            return true;
    }
    return false;
}

bool DeclineList::append(const QString &path, const QList<std::pair<QString, QString>> &records)
{
    // All old lines are written back, including those that read() skips.
    QStringList lines = readCp1250Lines(path).value_or(QStringList());
    for (const auto &[name, value] : records)
        lines.append(name + kListFieldSeparator + value);
    return writeCp1250Lines(path, lines);
}

} // namespace zembrax
