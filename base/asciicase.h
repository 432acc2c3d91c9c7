// "Letter case ignored" in this program folds only the letters A to Z; accented letters and
// everything else compare exactly. Qt's own case-insensitive functions fold all of Unicode, so
// these stand in for them wherever such a rule applies.
#pragma once

#include <QString>
#include <QStringView>

namespace zembrax {

[[nodiscard]] QString asciiUpper(QStringView text);
[[nodiscard]] QString asciiLower(QStringView text);

[[nodiscard]] bool equalsIgnoringCase(QStringView a, QStringView b);
// Position of the first occurrence of part at or after from; -1 when there is none or part is
// empty.
[[nodiscard]] qsizetype indexOfIgnoringCase(QStringView text, QStringView part, qsizetype from = 0);
[[nodiscard]] bool containsIgnoringCase(QStringView text, QStringView part);
// Every occurrence of from (A-Z folded) replaced by to.
[[nodiscard]] QString replaceIgnoringCase(QStringView text, QStringView from, QStringView to);

} // namespace zembrax
