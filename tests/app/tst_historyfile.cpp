// The history files: one line per text with the date of its last use and how often it was
// used, counted by exact text, written as Windows-1250 with CR LF.
#include "historyfile.h"
#include "programfolder.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;

namespace {

// Fixed days keep the expected bytes the same whenever the tests run, and two different days let a
// test see whether a use replaced the stored date.
const QDate kMonday(2026, 12, 14);
const QDate kTuesday(2026, 12, 15);

// The expected date follows the short format of the machine's own locale, so a date written out by
// hand would match on some systems and fail on others.
QString shortDate(const QDate &day)
{
    return QLocale::system().toString(day, QLocale::ShortFormat);
}

// Builds the exact bytes expected for one entry: line("ubuntu", kMonday, 3) is the text, the short
// date and "3" joined by "^^||^^" and closed by CR LF. The conversion is Latin-1, which has no
// code for letters such as "ź" or "ł", so the tests with Polish letters spell out their bytes
// instead.
QByteArray line(const QString &text, const QDate &day, int count)
{
    return (text + QStringLiteral("^^||^^") + shortDate(day) + QStringLiteral("^^||^^") +
            QString::number(count))
               .toLatin1() +
           "\r\n";
}

} // namespace

class TestHistoryFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path() const { return m_dir.filePath(QStringLiteral("history.zb")); }

    // A file that cannot be opened reads as empty, so a history that was never created fails the
    // comparison with an expected line.
    QByteArray contents() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Replaces the whole file. It is closed when the function returns, so the bytes are on disk
    // before the caller goes on.
    void write(const QByteArray &bytes)
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private slots:
    // Qt Test calls this before each test function and each data row. Without it, the second row
    // of aTextCannotBreakTheLineFormat would find the line of the first. A file that is not there
    // yet is no problem, so the result is not looked at.
    void init() { QFile::remove(path()); }

    void threeUsesMakeOneLineWithTheLastDate()
    {
        QVERIFY(addHistoryUse(path(), QStringLiteral("ubuntu"), kMonday));
        QCOMPARE(contents(), line(QStringLiteral("ubuntu"), kMonday, 1));
        QVERIFY(addHistoryUse(path(), QStringLiteral("ubuntu"), kMonday));
        QVERIFY(addHistoryUse(path(), QStringLiteral("ubuntu"), kTuesday));
        QCOMPARE(contents(), line(QStringLiteral("ubuntu"), kTuesday, 3));
    }

    void otherTextsGetLinesOfTheirOwnInTheOrderOfFirstUse()
    {
        for (const char *text : {"ubuntu", "ubuntu iso", "Ubuntu", "14", "ubuntu"})
            QVERIFY(addHistoryUse(path(), QString::fromLatin1(text), kMonday));
        QCOMPARE(contents(), line(QStringLiteral("ubuntu"), kMonday, 2) +
                                 line(QStringLiteral("ubuntu iso"), kMonday, 1) +
                                 line(QStringLiteral("Ubuntu"), kMonday, 1) +
                                 line(QStringLiteral("14"), kMonday, 1));
    }

    void theLastOfSeveralMatchingLinesCounts()
    {
        write(line(QStringLiteral("a"), kMonday, 4) + line(QStringLiteral("a"), kMonday, 7));
        QVERIFY(addHistoryUse(path(), QStringLiteral("a"), kTuesday));
        QCOMPARE(contents(),
                 line(QStringLiteral("a"), kMonday, 4) + line(QStringLiteral("a"), kTuesday, 8));
    }

    void aCountThatIsNoNumberCountsAsNone()
    {
        write("a^^||^^yesterday^^||^^many\r\nb^^||^^yesterday\r\n");
        QVERIFY(addHistoryUse(path(), QStringLiteral("a"), kMonday));
        QVERIFY(addHistoryUse(path(), QStringLiteral("b"), kMonday));
        QCOMPARE(contents(),
                 line(QStringLiteral("a"), kMonday, 1) + line(QStringLiteral("b"), kMonday, 1));
    }

    void polishLettersAreWindows1250()
    {
        QVERIFY(addHistoryUse(path(), QStringLiteral("źródło"), kMonday));
        QVERIFY(contents().startsWith("\x9f"
                                      "r\xf3"
                                      "d\xb3o^^||^^"));
    }

    void aTextCannotBreakTheLineFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        // Each line break character turns into one blank, so CR LF leaves two, while a whole
        // separator of six characters leaves one.
        QTest::newRow("line feed") << "http://a.test/\nb"
                                   << "http://a.test/ b";
        QTest::newRow("CR LF") << "a\r\nb"
                               << "a  b";
        QTest::newRow("separator") << "a^^||^^b"
                                   << "a b";
        QTest::newRow("part of a separator stays") << "a^^|b"
                                                   << "a^^|b";
    }

    void aTextCannotBreakTheLineFormat()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QVERIFY(addHistoryUse(path(), text, kMonday));
        QVERIFY(addHistoryUse(path(), text, kMonday));
        QCOMPARE(contents(), line(kept, kMonday, 2));
    }

    void aTextIsCountedAsTheFileHoldsIt()
    {
        // Windows-1250 has no "日": the file holds "?", and a second use finds that line.
        QVERIFY(addHistoryUse(path(), QStringLiteral("http://a.test/日本"), kMonday));
        QVERIFY(addHistoryUse(path(), QStringLiteral("http://a.test/日本"), kMonday));
        QCOMPARE(contents(), line(QStringLiteral("http://a.test/??"), kMonday, 2));
        QCOMPARE(historyText(QStringLiteral("http://a.test/żółw")),
                 QStringLiteral("http://a.test/żółw"));
    }

    void aSearchDropsOneTrailingSpace()
    {
        ProgramFolder folder(m_dir.path());
        // init() removes only path(), so the search history gets its own removal here.
        QFile::remove(folder.searchHistoryFile());
        QVERIFY(AddSearchHistory(folder, QStringLiteral("linux  ")));
        QVERIFY(AddSearchHistory(folder, QStringLiteral("linux ")));
        QVERIFY(AddLinkHistory(folder, QStringLiteral("http://a.test/t/1 ")));
        // "linux  " and "linux " lose one space each.
        QStringList searched;
        for (const HistoryEntry &entry : readHistoryForDisplay(folder.searchHistoryFile()))
            searched.append(entry.text);
        // Sorting makes the check independent of the order in which the two entries are listed.
        searched.sort();
        QCOMPARE(searched, QStringList({"linux", "linux "}));
        // A link keeps its trailing blank; only searches lose one.
        QCOMPARE(readHistoryForDisplay(folder.linkHistoryFile()).first().text,
                 QStringLiteral("http://a.test/t/1 "));
    }

    void theOldHistoryBecomesTheNewOnce()
    {
        QTemporaryDir dir;
        ProgramFolder folder(dir.path());
        QVERIFY(MigrateOldHistory(folder)); // no old file: nothing happens
        QVERIFY(!QFile::exists(folder.searchHistoryFile()));
        {
            // The inner block closes both files before the migration runs, so their contents are
            // written out and no open handle stands in the way of removing the old file.
            QFile old(folder.oldSearchHistoryFile());
            QVERIFY(old.open(QIODevice::WriteOnly));
            // The old format holds just one text a line, without date or count. The second text is
            // "żółw" in Windows-1250.
            old.write("matrix\r\n\xbf\xf3\xb3w\r\n");
            QFile current(folder.searchHistoryFile());
            QVERIFY(current.open(QIODevice::WriteOnly));
            // This line must be gone afterwards: the migrated list replaces an existing new file
            // and is not added to it.
            current.write("replaced^^||^^x^^||^^9\r\n");
        }
        QVERIFY(MigrateOldHistory(folder));
        QVERIFY(!QFile::exists(folder.oldSearchHistoryFile()));
        const QDate today = QDate::currentDate();
        QFile current(folder.searchHistoryFile());
        QVERIFY(current.open(QIODevice::ReadOnly));
        // Migrated texts get today's date and a count of 1. The second line is put together by
        // hand because line() cannot produce the bytes of "ż" and "ł".
        QCOMPARE(current.readAll(), line(QStringLiteral("matrix"), today, 1) +
                                        "\xbf\xf3\xb3w^^||^^" + shortDate(today).toLatin1() +
                                        "^^||^^1\r\n");
    }

    // An old phrase holding the field separator or a carriage return of its own becomes one
    // line of three fields; searching the first phrase again counts on its line.
    void anOldPhraseCannotBreakTheLineFormat_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("searchedAgain");
        QTest::newRow("separator")
            << QByteArray("a^^||^^b\r\nc\r\n") << QStringList{"a b", "c"} << "a^^||^^b";
        QTest::newRow("separator first")
            << QByteArray("^^||^^7\r\n") << QStringList{" 7"} << "^^||^^7";
        QTest::newRow("carriage return inside")
            << QByteArray("a\rb\r\nc\r\n") << QStringList{"a b", "c"} << "a\rb";
        QTest::newRow("line feeds only")
            << QByteArray("b^^||^^c\na\n") << QStringList{"b c", "a"} << "b^^||^^c";
        QTest::newRow("part of a separator stays")
            << QByteArray("a^^|b\r\n") << QStringList{"a^^|b"} << "a^^|b";
    }

    void anOldPhraseCannotBreakTheLineFormat()
    {
        QFETCH(QByteArray, old);
        QFETCH(QStringList, kept);
        QFETCH(QString, searchedAgain);
        QTemporaryDir dir;
        ProgramFolder folder(dir.path());
        {
            QFile file(folder.oldSearchHistoryFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        QVERIFY(MigrateOldHistory(folder));
        const QDate today = QDate::currentDate();
        QByteArray migrated;
        for (const QString &phrase : kept)
            migrated += line(phrase, today, 1);
        QFile current(folder.searchHistoryFile());
        QVERIFY(current.open(QIODevice::ReadOnly));
        QCOMPARE(current.readAll(), migrated);
        current.close();

        QStringList shown;
        for (const HistoryEntry &entry : readHistoryForDisplay(folder.searchHistoryFile())) {
            QCOMPARE(entry.count, QStringLiteral("1"));
            shown.append(entry.text);
        }
        QStringList sortedKept = kept;
        sortedKept.sort();
        QCOMPARE(shown, sortedKept);

        QVERIFY(AddSearchHistory(folder, searchedAgain));
        QVERIFY(current.open(QIODevice::ReadOnly));
        QCOMPARE(current.readAll(),
                 migrated.replace(line(kept.first(), today, 1), line(kept.first(), today, 2)));
    }

    void theWindowListsSortedAndDeletesInThatOrder()
    {
        // In the file "Alfa" has index 1, in the sorted list "beta" has it. Deleting index 1
        // therefore shows which of the two orders the index refers to.
        write(line(QStringLiteral("zeta"), kMonday, 1) + line(QStringLiteral("Alfa"), kMonday, 2) +
              line(QStringLiteral("beta"), kTuesday, 3));
        const QList<HistoryEntry> shown = readHistoryForDisplay(path());
        QStringList texts;
        for (const HistoryEntry &entry : shown)
            texts.append(entry.text);
        QCOMPARE(texts, QStringList({"Alfa", "beta", "zeta"}));
        QCOMPARE(shown[1].lastUse, shortDate(kTuesday));
        QCOMPARE(shown[1].count, QStringLiteral("3"));
        // "Usuń" on the second item: the file is afterwards in the sorted order.
        QVERIFY(deleteHistoryEntry(path(), 1));
        QCOMPARE(contents(), line(QStringLiteral("Alfa"), kMonday, 2) +
                                 line(QStringLiteral("zeta"), kMonday, 1));
        // Two entries are left, with the indexes 0 and 1, so index 2 is refused.
        QVERIFY(!deleteHistoryEntry(path(), 2));
    }

    void theItemShowsMarkupOfAnAddressAsText()
    {
        const QString html = historyItemHtml({QStringLiteral("http://a.test/?a=1&b=<B>x</B>"),
                                              QStringLiteral("14.12.2026"), QStringLiteral("3")});
        // The characters "&", "<" and ">" of the address are escaped, while the item's own tags
        // stay markup. The comparison is exact, including the case of the tags and the two blanks
        // before "razy".
        QCOMPARE(html, QStringLiteral("<B>http://a.test/?a=1&amp;b=&lt;B&gt;x&lt;/B&gt;</B><BR>"
                                      "Ostatnio: <I><B>14.12.2026</i></B>, a w sumie <I><B>3</I>"
                                      "</B>  razy"));
    }

    void anUnwritableFileIsReported()
    {
        QVERIFY(!addHistoryUse(m_dir.filePath(QStringLiteral("missing/history.zb")),
                               QStringLiteral("a"), kMonday));
    }
};

// A main function without a GUI is enough here. The moc file is included below because the class
// with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestHistoryFile)
#include "tst_historyfile.moc"
