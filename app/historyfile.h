// The two history files of the program folder, "history.zb" (phrases searched) and
// "historylink.zb" (.torrent addresses downloaded or looked into): one line per phrase or
// address, "text^^||^^date of the last use^^||^^count", in the order they were first used.
#pragma once

#include <QDate>
#include <QString>

namespace zembrax {

// Counts one more use of text on day: the last line whose first part is text (exact case) gets
// the day in the system's short date format and its count plus one; without such a line one
// with the count 1 is appended. A count that is not a number counts as 0. False when the file
// could not be written.
[[nodiscard]] bool AddHistoryUse(const QString &path, const QString &text, const QDate &day);

} // namespace zembrax
