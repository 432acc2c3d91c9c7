// Fixed captions of the online services' windows: they stay as they are in every language.
#pragma once

#include <QString>

namespace zembrax {

inline const QString kHintPanelCaption = QStringLiteral("Podpowiedź szukanego hasła");
inline const QString kNoticeCaption = QStringLiteral("Wiadomość dla użytkowników programu ZBX");

} // namespace zembrax
