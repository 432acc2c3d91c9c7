// Reading and writing the program's small files. Writes are atomic: a failed save leaves the
// previous file intact.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zembrax {

[[nodiscard]] bool writeFileAtomically(const QString &path, const QByteArray &data);
[[nodiscard]] std::optional<QByteArray> readWholeFile(const QString &path);

// Windows-1250 text files whose lines end in CR LF (a bare LF is accepted when reading).
// A missing file reads as nullopt; a final line break adds no empty line.
[[nodiscard]] std::optional<QStringList> readCp1250Lines(const QString &path);
[[nodiscard]] bool writeCp1250Lines(const QString &path, const QStringList &lines);

// List files ("engines.fnd", "history.zb", ...): one record a line, fields separated by
// "^^||^^".
inline const QString kListFieldSeparator = QStringLiteral("^^||^^");
[[nodiscard]] QStringList splitListRecord(const QString &line);
[[nodiscard]] QString joinListRecord(const QStringList &fields);

} // namespace zembrax
