// Language texts: built-in Polish texts, language files overlaying them, and placeholders.
#include "fileio.h"
#include "inifile.h"
#include "languagetexts.h"
#include "qttranslation.h"
#include "textcodec.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;

class TestLanguageTexts : public QObject
{
    Q_OBJECT

    static void writeLanguage(const QTemporaryDir &dir, const QString &name, const QString &body)
    {
        // Language files are stored in code page 1250, hence the encoding step. A failed check
        // marks the running test as failed but returns only from this helper.
        QVERIFY(
            writeFileAtomically(dir.filePath(name + QStringLiteral(".lng")), encodeCp1250(body)));
    }

private slots:
    // Qt Test runs slots in the order they are declared, so this one sees the texts before any
    // language has been applied. Placeholders such as %s come back unfilled.
    void builtinTextsAreThePolishDefaults()
    {
        QCOMPARE(text(Text::btn_find), QStringLiteral("Szukaj"));
        QCOMPARE(text(Text::str_working), QStringLiteral("Trwa wyszukiwanie . . ."));
        QCOMPARE(text(Text::function_parse),
                 QStringLiteral("Funkcja \"Parse\" nie istnieje w bibliotece %s"));
        QCOMPARE(text(Text::cat_ebook), QStringLiteral("E - book"));
        QCOMPARE(LanguageTexts::keyOf(Text::btn_File), QStringLiteral("btn_File"));
    }

    // The second language is laid over the built-in texts, not over the first language. btn_stop
    // reads "Stop" in English, and since the German file lacks it, it returns to "Zatrzymaj".
    // Section and key names match without case, as [A] and BTN_STOP show.
    void fileOverlaysOnlyItsKeysAndALaterOneResetsTheRest()
    {
        QTemporaryDir dir;
        writeLanguage(
            dir, QStringLiteral("english"),
            QStringLiteral("[a]\r\nbtn_find=Search\r\nBTN_STOP=Stop\r\nstr_find=\" Type: \"\r\n"));
        writeLanguage(dir, QStringLiteral("deutsch"), QStringLiteral("[A]\r\nbtn_find=Suchen\r\n"));
        LanguageTexts &texts = LanguageTexts::instance();

        texts.applyLanguage(dir.path(), QStringLiteral("english"));
        QCOMPARE(text(Text::btn_find), QStringLiteral("Search"));
        QCOMPARE(text(Text::btn_stop), QStringLiteral("Stop"));
        QCOMPARE(text(Text::str_find), QStringLiteral(" Type: "));
        QCOMPARE(text(Text::btn_close), QStringLiteral("Zamknij"));
        QCOMPARE(texts.activeLanguage(), QStringLiteral("english"));

        texts.applyLanguage(dir.path(), QStringLiteral("deutsch"));
        QCOMPARE(text(Text::btn_find), QStringLiteral("Suchen"));
        QCOMPARE(text(Text::btn_stop), QStringLiteral("Zatrzymaj"));

        // No polski.lng exists in this folder, so the built-in language needs no file.
        texts.applyLanguage(dir.path(), QStringLiteral("polski"));
        QCOMPARE(text(Text::btn_find), QStringLiteral("Szukaj"));
    }

    // Only section [a] counts. A key above every header and the same key in [b] are both ignored.
    void fileWithoutSectionAOrMissingGivesBuiltins()
    {
        QTemporaryDir dir;
        writeLanguage(dir, QStringLiteral("broken"),
                      QStringLiteral("btn_find=Nope\r\n[b]\r\nbtn_find=Nope\r\n"));
        LanguageTexts::instance().applyLanguage(dir.path(), QStringLiteral("broken"));
        QCOMPARE(text(Text::btn_find), QStringLiteral("Szukaj"));
        LanguageTexts::instance().applyLanguage(dir.path(), QStringLiteral("missing"));
        QCOMPARE(text(Text::btn_find), QStringLiteral("Szukaj"));
    }

    void formatTextFillsPlaceholdersInOrder_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("result");
        QTest::newRow("in order") << "%s found %d" << QStringList{"x", "3"} << "x found 3";
        QTest::newRow("same address twice")
            << "<a href:=\"%s\">%s</a>" << QStringList{"u", "u"} << "<a href:=\"u\">u</a>";
        QTest::newRow("fewer placeholders") << "done" << QStringList{"x"} << "done";
        QTest::newRow("more placeholders") << "%s and %s" << QStringList{"x"} << "x and ";
        QTest::newRow("other percent kept") << "100% %s" << QStringList{"x"} << "100% x";
    }

    void formatTextFillsPlaceholdersInOrder()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, arguments);
        QFETCH(QString, result);
        QCOMPARE(zembrax::formatText(pattern, arguments), result);
    }

    // Language values have the same limit of 2047 characters as INI values.
    void aLongValueIsCut()
    {
        QTemporaryDir dir;
        writeLanguage(dir, QStringLiteral("long"),
                      QStringLiteral("[a]\r\nbtn_find=") + QString(3000, u'x') +
                          QStringLiteral("\r\n"));
        LanguageTexts::instance().applyLanguage(dir.path(), QStringLiteral("long"));
        QCOMPARE(text(Text::btn_find), QString(2047, u'x'));
        LanguageTexts::instance().applyLanguage(dir.path(), LanguageTexts::kBuiltinLanguage);
    }

    // The built-in language comes first whether or not a file exists for it. Of the entries made
    // here, notes.txt fails on its suffix and folder.lng is left out because it is a folder.
    void languagesOfTheFolderFollowTheBuiltinOne()
    {
        QTemporaryDir dir;
        for (const char *name : {"english.lng", "polski.lng", "notes.txt", "deutsch.lng.lng"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.lng")));
        QStringList languages = availableLanguages(dir.path());
        QCOMPARE(languages.first(), QStringLiteral("polski"));
        // The rest is sorted before comparing, so the test does not rely on the order in which the
        // folder is read.
        languages.removeFirst();
        languages.sort();
        // A file of the built-in language's name is listed too; the name ends at the first ".lng".
        QCOMPARE(languages, QStringList({"deutsch", "english", "polski"}));
        QCOMPARE(availableLanguages(dir.filePath(QStringLiteral("missing"))),
                 QStringList({"polski"}));
    }

    // The shipped English file gives every text, with the placeholders the program fills.
    void englishIsComplete()
    {
        const QString path = QStringLiteral(ZEMBRAX_BIN_DIR "/english.lng");
        const IniFile file(path);
        QVERIFY2(file.hasSection(QStringLiteral("a")), qPrintable(path));
        static const QRegularExpression placeholder(QStringLiteral("%[sd]"));
        // Collects the placeholders in order of appearance. Order and kind both matter because
        // arguments are filled in by position: a translation that swaps %s and %d would show the
        // wrong values.
        const auto placeholders = [](const QString &text) {
            QStringList found;
            for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
                found.append(match.captured());
            return found;
        };
        // The loop casts each index to Text, which needs the enumerators to run from 0 to
        // kTextCount - 1 without gaps.
        for (int i = 0; i < kTextCount; ++i) {
            const auto id = static_cast<Text>(i);
            const QString key = LanguageTexts::keyOf(id);
            QVERIFY2(file.hasKey(QStringLiteral("a"), key), qPrintable(key));
            const QString english = file.readString(QStringLiteral("a"), key);
            QVERIFY2(!english.trimmed().isEmpty(), qPrintable(key));
            QCOMPARE(placeholders(english), placeholders(LanguageTexts::builtinText(id)));
        }
        // The loop has shown that no key is missing; an equal count then shows that the file has
        // no keys beyond those.
        QCOMPARE(file.keyNames(QStringLiteral("a")).size(), kTextCount);
        LanguageTexts::instance().applyLanguage(QStringLiteral(ZEMBRAX_BIN_DIR),
                                                QStringLiteral("english"));
        QCOMPARE(text(Text::btn_find), QStringLiteral("Search"));
        // Puts the shared instance back on the built-in texts, for which no folder is needed.
        LanguageTexts::instance().applyLanguage(QString(), LanguageTexts::kBuiltinLanguage);
    }

    // Qt's dialogs speak Polish with the built-in texts and keep their English for every file.
    void builtInLanguageTakesQtsPolishAndLanguageFilesItsEnglish()
    {
        QCOMPARE(qtTranslationFile(LanguageTexts::kBuiltinLanguage),
                 QStringLiteral("qtbase_pl.qm"));
        for (const char *name : {"english", "deutsch", "Polski", "polski.lng", ""})
            QVERIFY2(qtTranslationFile(QLatin1String(name)).isEmpty(), name);
    }
};

QTEST_GUILESS_MAIN(TestLanguageTexts)
#include "tst_languagetexts.moc"
