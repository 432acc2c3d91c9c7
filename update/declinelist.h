// "update.not": the versions the user turned down, one record a line: the file's section name,
// "^^||^^" and the value recorded for that version (the list's crc, which the list gives the
// md5's value). The updater appends; lines are never removed.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace zembrax {

class DeclineList final
{
public:
    // A missing or unreadable file declines nothing.
    [[nodiscard]] static DeclineList read(const QString &path);

    // Declined: some record names the section (letter case ignored) with exactly this md5.
    [[nodiscard]] bool isDeclined(const QString &sectionName, const QString &md5) const;

    // Adds one record per (name, value) after the existing lines, creating the file when
    // missing. False when it cannot be written; the file then stays as it was.
    [[nodiscard]] static bool append(const QString &path,
                                     const QList<std::pair<QString, QString>> &records);

private:
    QList<std::pair<QString, QString>> m_records;
};

} // namespace zembrax
