// Windows-1250 at the file boundary, charset detection of pages, and A-Z-only case folding.
#include "asciicase.h"
#include "textcodec.h"

#include <QTest>

using namespace zembrax;

class TestText : public QObject
{
    Q_OBJECT

private slots:
    void cp1250RoundTripsEveryPolishLetter()
    {
        const QString polish = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ „cudzysłów” – €");
        const QByteArray bytes = encodeCp1250(polish);
        QCOMPARE(bytes.size(), polish.size());
        QCOMPARE(bytes.left(3), QByteArray("\xB9\xE6\xEA"));
        QCOMPARE(decodeCp1250(bytes), polish);
    }

    void cp1250WritesQuestionMarkForWhatItCannotHold()
    {
        QCOMPARE(encodeCp1250(u"a\u65E5b\U0001F600c"), QByteArray("a?b??c"));
    }

    void cp1250DecodesEveryByte()
    {
        QByteArray all(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            all[i] = static_cast<char>(i);
        const QString text = decodeCp1250(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(text[0x81], QChar(0x81)); // undefined in Windows-1250: kept as its own value
        QCOMPARE(encodeCp1250(text), all);
    }

    void declaredCharsetIsTheHeadersElseThePagesMetaTag_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("charset");
        QTest::newRow("header wins")
            << QByteArray("text/html; charset=UTF-8") << QByteArray("<meta charset=\"iso-8859-2\">")
            << QByteArray("utf-8");
        QTest::newRow("meta charset")
            << QByteArray("text/html") << QByteArray("<head><META charset='ISO-8859-2'>")
            << QByteArray("iso-8859-2");
        QTest::newRow("http-equiv")
            << QByteArray()
            << QByteArray(
                   "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">")
            << QByteArray("windows-1250");
        QTest::newRow("none") << QByteArray("text/html") << QByteArray("<html>") << QByteArray();
    }

    void declaredCharsetIsTheHeadersElseThePagesMetaTag()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, charset);
        QCOMPARE(zembrax::declaredCharset(header, page), charset);
    }

    void decodeCharsetFallsBackToCp1250()
    {
        QCOMPARE(decodeCharset("\xB3\xF3\xBF\x6B\x6F", ""), QStringLiteral("łóżko"));
        QCOMPARE(decodeCharset("\xB3\xF3\xBF\x6B\x6F", "no-such-charset"), QStringLiteral("łóżko"));
        QCOMPARE(decodeCharset("\xC5\x82\xC3\xB3\xC5\xBCko", "UTF-8"), QStringLiteral("łóżko"));
        QCOMPARE(decodeCharset("\xB3\xF3\xBF\x6B\x6F", "iso-8859-2"), QStringLiteral("łóżko"));
    }

    void textIsUtf8WhenValidElseWindows1250()
    {
        QCOMPARE(decodeUtf8OrCp1250("\xC5\x82\xC3\xB3\xC5\xBCko"), QStringLiteral("łóżko"));
        QCOMPARE(decodeUtf8OrCp1250("\xB3\xF3\xBF\x6B\x6F"), QStringLiteral("łóżko"));
    }

    void caseFoldingTouchesOnlyAtoZ()
    {
        QCOMPARE(asciiUpper(u"zażółć Gęślą 2"), QStringLiteral("ZAżółć GęśLą 2"));
        QCOMPARE(asciiLower(u"ZAŻÓŁĆ"), QStringLiteral("zaŻÓŁĆ"));
        QVERIFY(equalsIgnoringCase(u"Engine03.SO", u"engine03.so"));
        QVERIFY(!equalsIgnoringCase(u"ł", u"Ł"));
        QVERIFY(containsIgnoringCase(u"Movie CAM XviD", u"xvid"));
        QVERIFY(!containsIgnoringCase(u"ŁÓDŹ", u"łódź"));
        QVERIFY(!containsIgnoringCase(u"abc", u""));
        QCOMPARE(indexOfIgnoringCase(u"aXbxc", u"x", 2), 3);
    }

    void replaceIgnoringCaseReplacesEveryOccurrenceOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("result");
        QTest::newRow("every occurrence") << "a&NBSP;b&nbsp;c"
                                          << "&nbsp;"
                                          << " "
                                          << "a b c";
        QTest::newRow("no rescan of output") << "aaaa"
                                             << "aa"
                                             << "a"
                                             << "aa";
        QTest::newRow("placeholder twice") << "/#%SZUKANY_WYRAZ%#/#%szukany_wyraz%#"
                                           << "#%szukany_wyraz%#"
                                           << "x y"
                                           << "/x y/x y";
        QTest::newRow("accents are not folded") << "Ą ą"
                                                << "ą"
                                                << "a"
                                                << "Ą a";
        QTest::newRow("empty from changes nothing") << "abc"
                                                    << ""
                                                    << "x"
                                                    << "abc";
    }

    void replaceIgnoringCaseReplacesEveryOccurrenceOnce()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, result);
        QCOMPARE(zembrax::replaceIgnoringCase(text, from, to), result);
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
