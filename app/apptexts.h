// Fixed texts of the program's logic, which no language file replaces: those of saved result
// lists and the message naming an export a plug-in lacks.
#pragma once

#include <QString>

namespace zembrax {

// Saved result lists: the two load errors (with the file's name), the file dialogs' filter.
inline const QString kListMissing = QStringLiteral("Plik \"%s\" nie istnieje!");
inline const QString kListNotAList = QStringLiteral("\"%s\" nie jest prawidłowym plikiem wyników!");
inline const QString kListFilter = QStringLiteral("Wyszukiwania Zembrax (*.zbr)");
inline const QString kListSuffix = QStringLiteral(".zbr");

// The export the properties window needs and a plug-in lacks (%s: the export, then the library
// file).
inline const QString kMissingExport =
    QStringLiteral("Funkcja \"%s\" nie istnieje w bibliotece \"%s\"");

} // namespace zembrax
