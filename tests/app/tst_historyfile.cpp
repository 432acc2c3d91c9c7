// The history files: one line per text with the date of its last use and how often it was
// used, counted by exact text, written as Windows-1250 with CR LF.
#include "historyfile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;

namespace {

const QDate kMonday(2026, 12, 14);
const QDate kTuesday(2026, 12, 15);

QString shortDate(const QDate &day)
{
    return QLocale::system().toString(day, QLocale::ShortFormat);
}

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

    QByteArray contents() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void write(const QByteArray &bytes)
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private slots:
    void init() { QFile::remove(path()); }

    void threeUsesMakeOneLineWithTheLastDate()
    {
        QVERIFY(AddHistoryUse(path(), QStringLiteral("ubuntu"), kMonday));
        QCOMPARE(contents(), line(QStringLiteral("ubuntu"), kMonday, 1));
        QVERIFY(AddHistoryUse(path(), QStringLiteral("ubuntu"), kMonday));
        QVERIFY(AddHistoryUse(path(), QStringLiteral("ubuntu"), kTuesday));
        QCOMPARE(contents(), line(QStringLiteral("ubuntu"), kTuesday, 3));
    }

    void otherTextsGetLinesOfTheirOwnInTheOrderOfFirstUse()
    {
        for (const char *text : {"ubuntu", "ubuntu iso", "Ubuntu", "14", "ubuntu"})
            QVERIFY(AddHistoryUse(path(), QString::fromLatin1(text), kMonday));
        QCOMPARE(contents(), line(QStringLiteral("ubuntu"), kMonday, 2) +
                                 line(QStringLiteral("ubuntu iso"), kMonday, 1) +
                                 line(QStringLiteral("Ubuntu"), kMonday, 1) +
                                 line(QStringLiteral("14"), kMonday, 1));
    }

    void theLastOfSeveralMatchingLinesCounts()
    {
        write(line(QStringLiteral("a"), kMonday, 4) + line(QStringLiteral("a"), kMonday, 7));
        QVERIFY(AddHistoryUse(path(), QStringLiteral("a"), kTuesday));
        QCOMPARE(contents(),
                 line(QStringLiteral("a"), kMonday, 4) + line(QStringLiteral("a"), kTuesday, 8));
    }

    void aCountThatIsNoNumberCountsAsNone()
    {
        write("a^^||^^yesterday^^||^^many\r\nb^^||^^yesterday\r\n");
        QVERIFY(AddHistoryUse(path(), QStringLiteral("a"), kMonday));
        QVERIFY(AddHistoryUse(path(), QStringLiteral("b"), kMonday));
        QCOMPARE(contents(),
                 line(QStringLiteral("a"), kMonday, 1) + line(QStringLiteral("b"), kMonday, 1));
    }

    void polishLettersAreWindows1250()
    {
        QVERIFY(AddHistoryUse(path(), QStringLiteral("źródło"), kMonday));
        QVERIFY(contents().startsWith("\x9f"
                                      "r\xf3"
                                      "d\xb3o^^||^^"));
    }

    void anUnwritableFileIsReported()
    {
        QVERIFY(!AddHistoryUse(m_dir.filePath(QStringLiteral("missing/history.zb")),
                               QStringLiteral("a"), kMonday));
    }
};

QTEST_GUILESS_MAIN(TestHistoryFile)
#include "tst_historyfile.moc"
