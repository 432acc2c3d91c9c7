// How the updater presents a file of the update: its size as text, its short name, and what
// kind of file it is with a remark on whether the program needs it.
#pragma once

#include <QLocale>
#include <QString>

namespace zembrax {

// Bytes in b, kb, mb or gb (each step divides by 1024, at most three steps), with at most four
// fraction digits in their shortest form and the locale's decimal separator: 1536 bytes read as
// "1,5 kb" where the separator is a comma.
[[nodiscard]] QString FormatSize(qint64 bytes, const QLocale &locale = QLocale::system());

// The file name up to its first ".", without the trailing "_" of a new updater.
[[nodiscard]] QString entryStem(const QString &fileName);

struct EntryKind
{
    enum class Remark { None, Required, Optional, Recommended };

    QString kind;
    Remark remark = Remark::None;
};

// The kind by the file name's extension (letter case matters), program files by their name.
[[nodiscard]] EntryKind entryKind(const QString &fileName);
[[nodiscard]] QString remarkText(EntryKind::Remark remark);

} // namespace zembrax
