#include "qttranslation.h"

#include "languagetexts.h"

namespace zembrax {

QString qtTranslationFile(const QString &language)
{
    return language == LanguageTexts::kBuiltinLanguage ? QStringLiteral("qtbase_pl.qm") : QString();
}

} // namespace zembrax
