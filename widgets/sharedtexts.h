// Fixed texts that windows of more than one folder show: the program's name and title, the
// buttons of the message and question windows, the folder picker's title. No language file
// replaces them; everything a language file can change lives in the language texts.
#pragma once

#include "programversion.h"

#include <QString>

namespace zembrax {

// The main window's caption, which is also the title of the message windows.
inline const QString kProgramName = QStringLiteral("Zembrax");
inline const QString kProgramVersion = QStringLiteral(ZEMBRAX_VERSION);
inline const QString kProgramTitle = kProgramName + QStringLiteral(" v.") + kProgramVersion;

inline const QString kButtonOk = QStringLiteral("OK");
inline const QString kButtonYes = QStringLiteral("Tak");
inline const QString kButtonNo = QStringLiteral("Nie");

inline const QString kChooseFolderTitle = QStringLiteral("Wybierz katalog");

} // namespace zembrax
