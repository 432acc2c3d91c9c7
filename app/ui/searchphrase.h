// The phrase that "Szukaj" searches for, taken from the search box.
#pragma once

#include <QString>

namespace zembrax {

// The box text without one trailing space, if it ends in one; other spaces stay.
[[nodiscard]] QString phraseFromBox(const QString &boxText);

} // namespace zembrax
