// Fixed texts of the program's logic, which no language file replaces: those of saved result
// lists.
#pragma once

#include <QString>

namespace zembrax {

// Saved result lists: the two load errors (with the file's name), the file dialogs' filter.
inline const QString kListMissing = QStringLiteral("Plik \"%s\" nie istnieje!");
inline const QString kListNotAList = QStringLiteral("\"%s\" nie jest prawidłowym plikiem wyników!");
inline const QString kListFilter = QStringLiteral("Wyszukiwania Zembrax (*.zbr)");
inline const QString kListSuffix = QStringLiteral(".zbr");

} // namespace zembrax
