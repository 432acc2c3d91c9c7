// What every window shares and decides without showing anything: FitText, and the memo
// windows' sizes by wrapped lines.
#include "fittext.h"
#include "memolayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QTest>

using namespace zembrax;

// Qt Test runs every private slot as a test, except that a slot whose name ends in _data fills the
// table for its namesake, which then runs once per row.
class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void fitTextCutsToTheWidthAndAddsDots_data()
    {
        // Column names and types must match the QFETCH calls in the test itself, because the
        // lookup is made by name at run time.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widthInChars");
        QTest::addColumn<QString>("fitted");
        // The width is that of the text's first characters (code units).
        QTest::newRow("fits") << "linux" << 10 << "linux";
        QTest::newRow("exactly fits") << "linux" << 5 << "linux";
        QTest::newRow("one too many") << "linuxx" << 5 << "linux...";
        QTest::newRow("long") << "a very long phrase" << 6 << "a very...";
        QTest::newRow("empty") << "" << 3 << "";
        // The dots are added even when they are wider than the space given, so a width of 0 still
        // yields "...".
        QTest::newRow("nothing fits") << "abc" << 0 << "...";
        // The emoji takes two code units, so four units cover "a", "b" and the whole surrogate
        // pair.
        QTest::newRow("astral character stays whole")
            << QStringLiteral("ab\U0001F600cd") << 4 << QStringLiteral("ab\U0001F600...");
    }

    void fitTextCutsToTheWidthAndAddsDots()
    {
        QFETCH(QString, text);
        QFETCH(int, widthInChars);
        QFETCH(QString, fitted);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        // Measuring with the same metrics that FitText gets keeps the expected texts independent
        // of the real glyph widths. A count beyond the end, as in the "fits" row, measures the
        // whole text.
        const int width = metrics.horizontalAdvance(text.left(widthInChars));
        QCOMPARE(FitText(text, width, metrics), fitted);
    }

    void memoWindowGrowsThirteenPixelsALine_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("memo");
        QTest::addColumn<int>("window");
        // The memo takes 13 pixels a line plus 13, and the window 94 more: five lines give 5 * 13
        // + 13 = 78 and 78 + 94 = 172.
        QTest::newRow("one line") << 1 << 26 << 120;
        QTest::newRow("five lines") << 5 << 78 << 172;
        QTest::newRow("twelve lines") << 12 << 169 << 263;
    }

    void memoWindowGrowsThirteenPixelsALine()
    {
        QFETCH(int, lines);
        QFETCH(int, memo);
        QFETCH(int, window);
        QCOMPARE(memoWindowHeights(lines), (MemoWindowHeights{memo, window}));
    }

    void wrappedLinesAreCountedAtTheMemosWidth()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        QCOMPARE(wrappedLineCount(QString(), font, 331), 1);
        QCOMPARE(wrappedLineCount(QStringLiteral("short"), font, 331), 1);
        QCOMPARE(wrappedLineCount(QStringLiteral("one\ntwo\r\nthree"), font, 331), 3);
        const QString word = QStringLiteral("word ");
        const int perLine = wrappedLineCount(word.repeated(60), font, 331);
        QVERIFY2(perLine > 3, qPrintable(QString::number(perLine)));
        QVERIFY(wrappedLineCount(word.repeated(60), font, 165) > perLine);
        QCOMPARE(wrappedLineCount(QString(200, u'x'), font, 331),
                 wrappedLineCount(QString(200, u'x'), font, 331));
        // Two hundred letters without a space still have to wrap, so a break inside a word must
        // count too.
        QVERIFY(wrappedLineCount(QString(200, u'x'), font, 331) > 1);
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
