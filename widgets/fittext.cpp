#include "fittext.h"

namespace zembrax {

QString FitText(const QString &text, int width, const QFontMetrics &metrics)
{
    QString fitted = text;
    const qsizetype limit = text.size() + 1;
    qsizetype removed = 0;
    while (removed < limit && metrics.horizontalAdvance(fitted) > width) {
        // A character outside the basic plane is two code units; cutting between them would
        // leave half a character on the button.
        const bool pair = fitted.size() >= 2 && fitted.back().isLowSurrogate() &&
                          fitted.at(fitted.size() - 2).isHighSurrogate();
        fitted.chop(pair ? 2 : 1);
        ++removed;
    }
    if (removed > 0)
        fitted += QStringLiteral("...");
    return fitted;
}

} // namespace zembrax
