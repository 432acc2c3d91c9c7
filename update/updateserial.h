// "update.serial": the highest serial of an update list accepted so far, kept for each list
// address (the program's list and the updater's are two sequences), one record a line: the
// address, "^^||^^" and the serial. A signed list stays valid for ever, so without this record
// whoever answers for the maker's server could offer an older signed list again and roll files
// back; a list whose serial is below the kept one is refused. A missing file, and an address
// without a record, keep 0.
#pragma once

#include <QString>
#include <QUrl>

namespace zembrax {

[[nodiscard]] qint64 keptSerial(const QString &path, const QUrl &listAddress);

// Keeps serial for the address when it is above the kept one, writing the file atomically; false
// when it cannot be written. Only a list whose signature was verified may raise it.
[[nodiscard]] bool keepSerial(const QString &path, const QUrl &listAddress, qint64 serial);

} // namespace zembrax
