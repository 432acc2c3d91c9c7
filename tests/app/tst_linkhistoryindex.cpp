// The index of the link history: read once on a worker, kept in step with every address counted
// through it, addresses compared as the history file compares its lines.
#include "historyfile.h"
#include "linkhistoryindex.h"
#include "programfolder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;

namespace {

QString today()
{
    return historyDate(QDate::currentDate());
}

} // namespace

class TestLinkHistoryIndex : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ProgramFolder m_folder{m_dir.path()};

    void writeHistory(const QByteArray &bytes)
    {
        QFile file(m_folder.linkHistoryFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Reads the file and waits for the index to hold it.
    static void readAndWait(LinkHistoryIndex &index)
    {
        QSignalSpy reset(&index, &LinkHistoryIndex::reset);
        index.read();
        QVERIFY(reset.wait(5000));
        QCOMPARE(reset.count(), 1);
    }

private slots:
    void init() { QFile::remove(m_folder.linkHistoryFile()); }

    void theFileIsReadOnAWorkerWithTheLastLineOfAnAddressCounting()
    {
        writeHistory("http://a.test/1^^||^^01.02.2026^^||^^3\r\n"
                     "http://a.test/2^^||^^05.02.2026^^||^^1\r\n"
                     "http://a.test/1^^||^^09.02.2026^^||^^1\r\n"
                     "^^||^^10.02.2026^^||^^1\r\n"
                     "http://a.test/no-date\r\n");
        LinkHistoryIndex index(m_folder);
        QVERIFY(!index.isRead());
        QCOMPARE(index.lastUse(QStringLiteral("http://a.test/1")), std::nullopt);
        readAndWait(index);
        QVERIFY(index.isRead());
        QCOMPARE(index.lastUse(QStringLiteral("http://a.test/1")), QStringLiteral("09.02.2026"));
        QCOMPARE(index.lastUse(QStringLiteral("http://a.test/2")), QStringLiteral("05.02.2026"));
        // A line without a date still holds its address.
        QCOMPARE(index.lastUse(QStringLiteral("http://a.test/no-date")), QString());
        // A row without an address is never in the history, whatever the file holds.
        QCOMPARE(index.lastUse(QString()), std::nullopt);
        QCOMPARE(index.lastUse(QStringLiteral("http://a.test/3")), std::nullopt);
    }

    void aMissingFileIsAnEmptyHistory()
    {
        LinkHistoryIndex index(m_folder);
        readAndWait(index);
        QCOMPARE(index.lastUse(QStringLiteral("http://a.test/1")), std::nullopt);
    }

    void anAddressCountedIsInTheFileAndTheIndexAtOnce()
    {
        LinkHistoryIndex index(m_folder);
        QSignalSpy added(&index, &LinkHistoryIndex::added);
        QVERIFY(index.add(QStringLiteral("http://a.test/1")));
        QCOMPARE(index.lastUse(QStringLiteral("http://a.test/1")), today());
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().first().toString(), QStringLiteral("http://a.test/1"));
        QVERIFY(index.add(QStringLiteral("http://a.test/1")));
        QCOMPARE(added.count(), 2);
        const QList<HistoryEntry> lines = readHistoryForDisplay(m_folder.linkHistoryFile());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().count, QStringLiteral("2"));
    }

    void addressesAreComparedAsTheHistoryComparesThem_data()
    {
        QTest::addColumn<QString>("counted");
        QTest::addColumn<QString>("looked");
        QTest::addColumn<bool>("found");
        QTest::newRow("the same") << "http://a.test/t/1"
                                  << "http://a.test/t/1" << true;
        QTest::newRow("letter case counts") << "http://a.test/T/1"
                                            << "http://a.test/t/1" << false;
        QTest::newRow("blanks count") << "http://a.test/t/1 "
                                      << "http://a.test/t/1" << false;
        QTest::newRow("a line break is a space") << "http://a.test/\nb"
                                                 << "http://a.test/ b" << true;
        QTest::newRow("the separator is a space") << "http://a.test/^^||^^b"
                                                  << "http://a.test/ b" << true;
        QTest::newRow("Windows-1250 letters stay") << "http://a.test/żółw"
                                                   << "http://a.test/zolw" << false;
        // The file keeps "?" for what Windows-1250 cannot hold.
        QTest::newRow("other letters are as the file keeps them") << "http://a.test/日本"
                                                                  << "http://a.test/??" << true;
    }

    void addressesAreComparedAsTheHistoryComparesThem()
    {
        QFETCH(QString, counted);
        QFETCH(QString, looked);
        QFETCH(bool, found);
        LinkHistoryIndex index(m_folder);
        QVERIFY(index.add(counted));
        QVERIFY(index.lastUse(counted));
        QCOMPARE(index.lastUse(looked).has_value(), found);
        // What a fresh start reads from the file agrees.
        LinkHistoryIndex fresh(m_folder);
        readAndWait(fresh);
        QVERIFY(fresh.lastUse(counted));
        QCOMPARE(fresh.lastUse(looked).has_value(), found);
    }

    void anAddressCountedTwiceIsOneLineWhateverItsLetters()
    {
        LinkHistoryIndex index(m_folder);
        QVERIFY(index.add(QStringLiteral("http://a.test/日本")));
        QVERIFY(index.add(QStringLiteral("http://a.test/日本")));
        const QList<HistoryEntry> lines = readHistoryForDisplay(m_folder.linkHistoryFile());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().text, QStringLiteral("http://a.test/??"));
        QCOMPARE(lines.first().count, QStringLiteral("2"));
    }

    void anAddressCountedWhileTheFileIsReadStays()
    {
        writeHistory("http://a.test/1^^||^^01.02.2026^^||^^1\r\n");
        LinkHistoryIndex index(m_folder);
        QSignalSpy reset(&index, &LinkHistoryIndex::reset);
        index.read();
        // The worker may read the file before or after this line is written; either way it counts.
        QVERIFY(index.add(QStringLiteral("http://a.test/2")));
        QVERIFY(reset.wait(5000));
        QCOMPARE(index.lastUse(QStringLiteral("http://a.test/1")), QStringLiteral("01.02.2026"));
        QCOMPARE(index.lastUse(QStringLiteral("http://a.test/2")), today());
    }

    void aReadAskedForDuringAReadSeesTheLastFile()
    {
        writeHistory("http://a.test/1^^||^^01.02.2026^^||^^1\r\n");
        LinkHistoryIndex index(m_folder);
        QSignalSpy reset(&index, &LinkHistoryIndex::reset);
        index.read();
        // The history window deleted the line meanwhile.
        QVERIFY(deleteHistoryEntry(m_folder.linkHistoryFile(), 0));
        index.read();
        QVERIFY(reset.wait(5000));
        QCOMPARE(index.lastUse(QStringLiteral("http://a.test/1")), std::nullopt);
        QTest::qWait(100);
        QCOMPARE(reset.count(), 1);
    }

    void aFileThatCannotBeWrittenCountsNothing()
    {
        QTemporaryDir dir;
        const ProgramFolder gone(dir.filePath(QStringLiteral("missing")));
        LinkHistoryIndex index(gone);
        QSignalSpy added(&index, &LinkHistoryIndex::added);
        QVERIFY(!index.add(QStringLiteral("http://a.test/1")));
        QCOMPARE(index.lastUse(QStringLiteral("http://a.test/1")), std::nullopt);
        QCOMPARE(added.count(), 0);
    }

    void anIndexGoneWhileItsFileIsReadLeavesNothingBehind()
    {
        QByteArray lines;
        for (int i = 0; i < 20000; ++i)
            lines += "http://a.test/" + QByteArray::number(i) + "^^||^^01.02.2026^^||^^1\r\n";
        writeHistory(lines);
        auto index = std::make_unique<LinkHistoryIndex>(m_folder);
        index->read();
        index.reset();
        // The worker's report to the index is dropped with it.
        QTest::qWait(50);
    }
};

QTEST_GUILESS_MAIN(TestLinkHistoryIndex)
#include "tst_linkhistoryindex.moc"
