// Cutting a tab's caption to the width of its button.
#pragma once

#include <QFontMetrics>
#include <QString>

namespace zembrax {

// While the text is wider than width pixels in the given font, its last character goes (at most
// as many times as it has characters, plus one); when anything went, "..." is appended. The
// result may be wider than width by the dots, as the strip's buttons allow for them.
[[nodiscard]] QString FitText(const QString &text, int width, const QFontMetrics &metrics);

} // namespace zembrax
