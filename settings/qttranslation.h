// Which of Qt's own catalogues speaks the program's language, for what Qt's dialogs say
// themselves (the standard buttons, the file and colour dialogs). The built-in texts are Polish,
// so the built-in language takes Qt's Polish; a language file says nothing of the language it is
// in, so every one keeps Qt's English.
#pragma once

#include <QString>

namespace zembrax {

// The catalogue's file name in Qt's translations folder, empty for Qt's own English.
[[nodiscard]] QString qtTranslationFile(const QString &language);

} // namespace zembrax
