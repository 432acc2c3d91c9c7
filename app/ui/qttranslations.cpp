#include "qttranslations.h"

#include "languagetexts.h"
#include "qttranslation.h"

#include <QCoreApplication>
#include <QDir>

namespace zembrax {

QtTranslations::QtTranslations(QString folder, QObject *parent)
    : QObject(parent), m_folder(std::move(folder))
{
    LanguageTexts &texts = LanguageTexts::instance();
    connect(&texts, &LanguageTexts::languageApplied, this,
            [this, &texts] { follow(texts.activeLanguage()); });
    follow(texts.activeLanguage());
}

void QtTranslations::follow(const QString &language)
{
    const QString file = qtTranslationFile(language);
    const QString wanted = file.isEmpty() ? QString() : QDir(m_folder).filePath(file);
    if (wanted == m_wanted)
        return;
    m_wanted = wanted;
    // A translator takes itself out of the application when it goes.
    m_translator.reset();
    if (wanted.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(wanted) && QCoreApplication::installTranslator(translator.get()))
        m_translator = std::move(translator);
}

} // namespace zembrax
