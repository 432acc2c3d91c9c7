// The marks of the link history on a tab's rows: which rows carry one, and that an address
// entering the history changes its own rows only, whatever was done to the rows before.
#include "historyfile.h"
#include "historymarks.h"
#include "linkhistoryindex.h"
#include "programfolder.h"
#include "resulttab.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;

namespace {

ResultRecord row(const QString &name, const QString &address)
{
    ResultRecord record;
    record[ResultRecord::Name] = name;
    record[ResultRecord::TorrentURL] = address;
    return record;
}

// The rows that dataChanged signals of spy named, with kLastUseRole, in order.
QList<int> markedRows(const QSignalSpy &spy)
{
    QList<int> rows;
    for (const QList<QVariant> &signal : spy) {
        const auto roles = signal.at(2).value<QList<int>>();
        if (!roles.contains(HistoryMarks::kLastUseRole))
            continue;
        const auto first = signal.at(0).toModelIndex();
        const auto last = signal.at(1).toModelIndex();
        for (int r = first.row(); r <= last.row(); ++r)
            rows.append(r);
    }
    return rows;
}

} // namespace

class TestHistoryMarks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ProgramFolder m_folder{m_dir.path()};

private slots:
    void init() { QFile::remove(m_folder.linkHistoryFile()); }

    void resultRowsOfTheHistoryCarryTheirLastUse()
    {
        LinkHistoryIndex history(m_folder);
        QVERIFY(history.add(QStringLiteral("http://a.test/1")));
        ResultTab tab(QStringLiteral("linux"), true);
        ResultRecord status = row(QStringLiteral("Trwa"), QStringLiteral("http://a.test/1"));
        status.isStatus = true;
        tab.appendResults({row(QStringLiteral("a"), QStringLiteral("http://a.test/1")),
                           row(QStringLiteral("b"), QStringLiteral("http://a.test/2")),
                           row(QStringLiteral("no address"), QString()), status});
        const HistoryMarks marks(tab, history);
        const QString today = historyDate(QDate::currentDate());
        QCOMPARE(marks.lastUse(0), today);
        QCOMPARE(marks.index(0, 4).data(HistoryMarks::kLastUseRole).toString(), today);
        QCOMPARE(marks.index(0, 0).data().toString(), QStringLiteral("a"));
        QCOMPARE(marks.lastUse(1), std::nullopt);
        QVERIFY(!marks.index(1, 0).data(HistoryMarks::kLastUseRole).isValid());
        QCOMPARE(marks.lastUse(2), std::nullopt);
        QCOMPARE(marks.lastUse(3), std::nullopt);
        QCOMPARE(marks.lastUse(4), std::nullopt);
    }

    void aTabInStatusModeHasNoMarks()
    {
        LinkHistoryIndex history(m_folder);
        ResultTab tab(QStringLiteral("linux"), false);
        tab.showStatus(ResultTab::Status::Working);
        tab.model().setField(0, ResultRecord::TorrentURL, QStringLiteral("http://a.test/1"));
        const HistoryMarks marks(tab, history);
        QVERIFY(history.add(QStringLiteral("http://a.test/1")));
        QCOMPARE(marks.lastUse(0), std::nullopt);
    }

    void anAddressEnteringTheHistoryChangesItsRowsOnly()
    {
        LinkHistoryIndex history(m_folder);
        ResultTab tab(QStringLiteral("linux"), true);
        QList<ResultRecord> rows;
        for (int i = 0; i < 1000; ++i)
            rows.append(row(QString::number(i), QStringLiteral("http://a.test/%1").arg(i % 400)));
        tab.appendResults(rows);
        HistoryMarks marks(tab, history);
        QSignalSpy changed(&marks, &QAbstractItemModel::dataChanged);
        QVERIFY(history.add(QStringLiteral("http://a.test/7")));
        QCOMPARE(markedRows(changed), QList<int>({7, 407, 807}));
        QVERIFY(marks.lastUse(407));

        // Rows appended later join the index.
        changed.clear();
        tab.appendResults({row(QStringLiteral("late"), QStringLiteral("http://a.test/9"))});
        QVERIFY(history.add(QStringLiteral("http://a.test/9")));
        QCOMPARE(markedRows(changed), QList<int>({9, 409, 809, 1000}));

        // An address of no row changes nothing; one used again changes its rows (a new day).
        changed.clear();
        QVERIFY(history.add(QStringLiteral("http://elsewhere.test/")));
        QCOMPARE(markedRows(changed), QList<int>());
        QVERIFY(history.add(QStringLiteral("http://a.test/7")));
        QCOMPARE(markedRows(changed), QList<int>({7, 407, 807}));
    }

    void theIndexFollowsTheRowsToTheirNewPlaces()
    {
        LinkHistoryIndex history(m_folder);
        ResultTab tab(QStringLiteral("linux"), true);
        tab.appendResults({row(QStringLiteral("a"), QStringLiteral("http://a.test/1")),
                           row(QStringLiteral("b"), QStringLiteral("http://a.test/2")),
                           row(QStringLiteral("c"), QStringLiteral("http://a.test/3"))});
        HistoryMarks marks(tab, history);
        QSignalSpy changed(&marks, &QAbstractItemModel::dataChanged);
        QVERIFY(history.add(QStringLiteral("http://a.test/1")));
        QCOMPARE(markedRows(changed), QList<int>({0}));
        // Sorted anew: the rows c, b, a.
        tab.model().reorder({2, 1, 0});
        changed.clear();
        QVERIFY(history.add(QStringLiteral("http://a.test/3")));
        QCOMPARE(markedRows(changed), QList<int>({0}));
        QVERIFY(marks.lastUse(0) && marks.lastUse(2) && !marks.lastUse(1));
        // Rows replaced: the new ones are looked up.
        tab.model().clear();
        tab.appendResults({row(QStringLiteral("d"), QStringLiteral("http://a.test/4"))});
        changed.clear();
        QVERIFY(history.add(QStringLiteral("http://a.test/4")));
        QCOMPARE(markedRows(changed), QList<int>({0}));
    }

    void anAddressFoundOnADetailsPageMarksItsRow()
    {
        LinkHistoryIndex history(m_folder);
        QVERIFY(history.add(QStringLiteral("http://a.test/found")));
        ResultTab tab(QStringLiteral("linux"), true);
        tab.appendResults({row(QStringLiteral("a"), QStringLiteral("http://a.test/1")),
                           row(QStringLiteral("needs a fetch"), QString())});
        HistoryMarks marks(tab, history);
        // The index is made, and then the row's address comes.
        QVERIFY(history.add(QStringLiteral("http://a.test/1")));
        QSignalSpy changed(&marks, &QAbstractItemModel::dataChanged);
        QCOMPARE(marks.lastUse(1), std::nullopt);
        tab.foundTorrentAddress(1, QStringLiteral("http://a.test/found"));
        QCOMPARE(markedRows(changed), QList<int>({1}));
        QVERIFY(marks.lastUse(1));
        // From now on the row is indexed under its address.
        changed.clear();
        QVERIFY(history.add(QStringLiteral("http://a.test/found")));
        QCOMPARE(markedRows(changed), QList<int>({1}));
        // Another field changing changes no mark.
        changed.clear();
        tab.model().setField(1, ResultRecord::Name, QStringLiteral("renamed"));
        QCOMPARE(markedRows(changed), QList<int>());
    }

    void aHistoryReadAnewMayChangeEveryRow()
    {
        QFile file(m_folder.linkHistoryFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("http://a.test/2^^||^^01.02.2026^^||^^1\r\n");
        file.close();
        LinkHistoryIndex history(m_folder);
        ResultTab tab(QStringLiteral("linux"), true);
        tab.appendResults({row(QStringLiteral("a"), QStringLiteral("http://a.test/1")),
                           row(QStringLiteral("b"), QStringLiteral("http://a.test/2"))});
        HistoryMarks marks(tab, history);
        QCOMPARE(marks.lastUse(1), std::nullopt);
        QSignalSpy changed(&marks, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&history, &LinkHistoryIndex::reset);
        history.read();
        QVERIFY(reset.wait(5000));
        QCOMPARE(markedRows(changed), QList<int>({0, 1}));
        QCOMPARE(marks.lastUse(1), QStringLiteral("01.02.2026"));
    }
};

QTEST_GUILESS_MAIN(TestHistoryMarks)
#include "tst_historymarks.moc"
