// The two history files of the program folder, "history.zb" (phrases searched) and
// "historylink.zb" (.torrent addresses downloaded or looked into): one line per phrase or
// address, "text^^||^^date of the last use^^||^^count", in the order they were first used.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace zembrax {

class ProgramFolder;

// A phrase or address as a history line holds it: line breaks and the field separator become
// spaces (addresses come from web pages), and a character that Windows-1250 cannot hold becomes
// "?", as the file stores it. Two texts are the same entry when these agree.
[[nodiscard]] QString historyText(const QString &text);
// A day as a history line gives the last use: the system's short date format.
[[nodiscard]] QString historyDate(const QDate &day);

// Counts one more use of text on day: the last line whose first part is text (exact case) gets
// the day in the system's short date format and its count plus one; without such a line one
// with the count 1 is appended. A count that is not a number counts as 0. False when the file
// could not be written.
[[nodiscard]] bool addHistoryUse(const QString &path, const QString &text, const QDate &day);

// AddSearchHistory: a searched phrase, less one trailing space, counted in "history.zb" today.
bool AddSearchHistory(const ProgramFolder &folder, QString phrase);
// AddLinkHistory: a downloaded or inspected .torrent address counted in "historylink.zb" today.
bool AddLinkHistory(const ProgramFolder &folder, const QString &address);

// MigrateOldHistory: the phrases of the old "szukane.fnd", one a line, become "history.zb" (each
// used once, today), replacing that file; the old file is then deleted. Nothing happens without
// an old file; false when the new one could not be written (the old one then stays).
bool MigrateOldHistory(const ProgramFolder &folder);

// One line of a history file as the history window shows it.
struct HistoryEntry
{
    QString text; // the phrase or address
    QString lastUse;
    QString count;
};

// The lines of a history file sorted as the history window lists them: whole lines, letter case
// ignored, in the system's order. A missing file has none.
[[nodiscard]] QList<HistoryEntry> readHistoryForDisplay(const QString &path);
// "Usuń": the line at index of that order goes; the file is written in that order.
[[nodiscard]] bool deleteHistoryEntry(const QString &path, int index);
// The window's rich text of an entry: the language text history_str with the entry's three parts
// escaped, so that a page's "<" or "&" shows as itself.
[[nodiscard]] QString historyItemHtml(const HistoryEntry &entry);

} // namespace zembrax
