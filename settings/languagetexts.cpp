/*
 * Keeps one table of texts, indexed by the Text value, and refills it when the language changes.
 * The constructor fills it with the built-in texts, so lookups work before a language is applied.
 * applyLanguage overwrites each slot and only then tells listeners, first by signal and then by
 * event. formatText works apart from the table, on a pattern already fetched.
 */
#include "languagetexts.h"

#include "inifile.h"
#include "listfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

namespace zembrax {

namespace {

struct BuiltinEntry
{
    const char *key;
    const char *text;
};

constexpr BuiltinEntry kBuiltins[] = {
#define ZEMBRAX_TEXT_ENTRY(key, builtin) {#key, builtin},
    ZEMBRAX_LANGUAGE_TEXTS(ZEMBRAX_TEXT_ENTRY)
#undef ZEMBRAX_TEXT_ENTRY
};
// The table and the enum grow from the same list, so a Text value is also the index of its entry.
static_assert(std::size(kBuiltins) == kTextCount);

const QString kLanguageSection = QStringLiteral("a");

} // namespace

LanguageTexts::LanguageTexts()
{
    for (int i = 0; i < kTextCount; ++i)
        m_texts[i] = QString::fromUtf8(kBuiltins[i].text);
}

LanguageTexts &LanguageTexts::instance()
{
    static LanguageTexts texts;
    return texts;
}

QString LanguageTexts::keyOf(Text id)
{
    return QString::fromLatin1(kBuiltins[static_cast<int>(id)].key);
}

QString LanguageTexts::builtinText(Text id)
{
    return QString::fromUtf8(kBuiltins[static_cast<int>(id)].text);
}

void LanguageTexts::applyLanguage(const QString &programFolder, const QString &name)
{
    m_active = name;
    const IniFile file(QDir(programFolder).filePath(name + kFileSuffix));
    for (int i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<Text>(i);
        // The fallback is the built-in text, not the present one, so a key the new file lacks does
        // not keep the wording of the language before.
        m_texts[i] = file.readString(kLanguageSection, keyOf(id), builtinText(id));
    }
    emit languageApplied();
    // The application hands the change to every window as QEvent::LanguageChange, so windows
    // made at any time follow without a list of them.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        // sendEvent delivers before it returns and takes no ownership, so the event can live on
        // the stack.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(application, &change);
    }
}

QStringList availableLanguages(const QString &programFolder)
{
    QStringList files;
    ListFiles(programFolder, QStringLiteral("*") + LanguageTexts::kFileSuffix, false, files);
    QStringList names{LanguageTexts::kBuiltinLanguage};
    for (const QString &file : std::as_const(files)) {
        // The mask ignores letter case; the file of a name is read with the suffix as written.
        if (const qsizetype suffix = file.indexOf(LanguageTexts::kFileSuffix); suffix >= 0)
            names.append(file.left(suffix));
    }
    return names;
}

QString formatText(const QString &pattern, const QStringList &arguments)
{
    QString out;
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == u's' || pattern[i + 1] == u'd')) {
            if (next < arguments.size())
                out.append(arguments[next]);
            // Counts the placeholder even when no argument is left, and it then vanishes: "%s: %d"
            // with the one argument "A" gives "A: ".
            ++next;
            ++i;
        } else {
            out.append(pattern[i]);
        }
    }
    return out;
}

} // namespace zembrax
