/*
 * Takes the first family in array order that the font database knows, on each call, so the
 * application object must already exist.
 */
#include "programfont.h"

#include <QFontDatabase>

namespace zembrax {

namespace {

constexpr int kPointSize = 8;
const QString kFamilies[] = {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")};

} // namespace

QFont programFont()
{
    QFont font;
    for (const QString &family : kFamilies) {
        if (QFontDatabase::hasFamily(family)) {
            font.setFamily(family);
            break;
        }
    }
    font.setPointSize(kPointSize);
    return font;
}

} // namespace zembrax
