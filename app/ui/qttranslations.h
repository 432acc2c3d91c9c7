// Qt's own texts in the program's language: holds the translator of the Qt catalogue that the
// active language calls for, and exchanges it whenever a language is applied, so that the
// dialogs Qt draws itself (file, colour and message dialogs) speak as the program does. Made once,
// next to the application object, before any window; a catalogue that is not installed leaves
// Qt's English.
#pragma once

#include <QLibraryInfo>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>

namespace zembrax {

class QtTranslations final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtTranslations)

public:
    explicit QtTranslations(QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                            QObject *parent = nullptr);

private:
    void follow(const QString &language);

    QString m_folder;
    // The catalogue the language asked for, whether or not it could be loaded: asking again for
    // the same one changes nothing.
    QString m_wanted;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace zembrax
