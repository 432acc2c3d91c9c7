// Language texts: built-in Polish texts, language files overlaying them, and placeholders.
#include "fileio.h"
#include "languagetexts.h"
#include "textcodec.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;

class TestLanguageTexts : public QObject
{
    Q_OBJECT

    static void writeLanguage(const QTemporaryDir &dir, const QString &name, const QString &body)
    {
        QVERIFY(
            writeFileAtomically(dir.filePath(name + QStringLiteral(".lng")), encodeCp1250(body)));
    }

private slots:
    void builtinTextsAreThePolishDefaults()
    {
        QCOMPARE(text(Text::btn_find), QStringLiteral("Szukaj"));
        QCOMPARE(text(Text::str_working), QStringLiteral("Trwa wyszukiwanie . . ."));
        QCOMPARE(text(Text::function_parse),
                 QStringLiteral("Funkcja \"Parse\" nie istnieje w bibliotece %s"));
        QCOMPARE(text(Text::cat_ebook), QStringLiteral("E - book"));
        QCOMPARE(LanguageTexts::keyOf(Text::btn_File), QStringLiteral("btn_File"));
    }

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

        texts.applyLanguage(dir.path(), QStringLiteral("polski"));
        QCOMPARE(text(Text::btn_find), QStringLiteral("Szukaj"));
    }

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

    void formatText_data()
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

    void formatText()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, arguments);
        QFETCH(QString, result);
        QCOMPARE(zembrax::formatText(pattern, arguments), result);
    }
};

QTEST_GUILESS_MAIN(TestLanguageTexts)
#include "tst_languagetexts.moc"
