// The language texts: every caption and message the program shows, by key, with its built-in
// Polish text. Every part of the program reads its texts here at the moment it shows them; a
// language file replaces any of them.
#pragma once

#include "languagetable.h"

#include <QObject>
#include <QString>

#include <array>

namespace zembrax {

enum class Text : int {
#define ZEMBRAX_TEXT_ENUM(key, builtin) key,
    ZEMBRAX_LANGUAGE_TEXTS(ZEMBRAX_TEXT_ENUM)
#undef ZEMBRAX_TEXT_ENUM
};

inline constexpr int kTextCount = 0
#define ZEMBRAX_TEXT_COUNT(key, builtin) +1
    ZEMBRAX_LANGUAGE_TEXTS(ZEMBRAX_TEXT_COUNT)
#undef ZEMBRAX_TEXT_COUNT
    ;

class LanguageTexts final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LanguageTexts)

public:
    // The name of the built-in language; no file of that name is shipped.
    static inline const QString kBuiltinLanguage = QStringLiteral("polski");
    static inline const QString kFileSuffix = QStringLiteral(".lng");

    static LanguageTexts &instance();

    [[nodiscard]] QString get(Text id) const { return m_texts[static_cast<int>(id)]; }
    [[nodiscard]] const QString &activeLanguage() const { return m_active; }

    [[nodiscard]] static QString keyOf(Text id);
    [[nodiscard]] static QString builtinText(Text id);

    // Resets every text to its built-in value, then overlays the values of
    // programFolder/name.lng (section "a"); a missing file is an empty one.
    void applyLanguage(const QString &programFolder, const QString &name);

signals:
    void languageApplied();

private:
    LanguageTexts();

    std::array<QString, kTextCount> m_texts;
    QString m_active = kBuiltinLanguage;
};

// The languages the settings offer: the built-in one first, then the name of every language file
// of the program folder (up to its first ".lng"), in the order the folder lists them.
[[nodiscard]] QStringList availableLanguages(const QString &programFolder);

// The current text of a key; "%s" and "%d" placeholders are filled by formatText.
[[nodiscard]] inline QString text(Text id)
{
    return LanguageTexts::instance().get(id);
}

// Replaces the placeholders of a language text in order: each argument fills the next "%s" or
// "%d". A text with fewer placeholders shows fewer arguments.
[[nodiscard]] QString formatText(const QString &pattern, const QStringList &arguments);

} // namespace zembrax
