// Fixed texts of the search, which no language file replaces: the message naming an export a
// plug-in lacks.
#pragma once

#include <QString>

namespace zembrax {

// The export the properties window needs and a plug-in lacks (%s: the export, then the library
// file).
inline const QString kMissingExport =
    QStringLiteral("Funkcja \"%s\" nie istnieje w bibliotece \"%s\"");

} // namespace zembrax
