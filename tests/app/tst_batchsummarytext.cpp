// The summary of a download of several results: saved and failed rows counted, the failures
// listed by name in the rows' order whatever order they ended in, a stop said first, and a long
// list of failures cut after its first rows.
#include "batchsummarytext.h"

#include <QTest>

using namespace zembrax;

namespace {

TorrentBatchSummary summaryOf(int total, const QList<int> &failedItems, bool stopped = false)
{
    TorrentBatchSummary summary;
    summary.folder = QStringLiteral("/home/ola/torrenty");
    summary.total = total;
    summary.stopped = stopped;
    // Ended last row first, as downloads of different lengths do.
    for (int item = total - 1; item >= 0; --item) {
        if (failedItems.contains(item))
            summary.files.append({item, {}, QStringLiteral("Nie można ściągnąć pliku")});
        else
            summary.files.append(
                {item, QStringLiteral("/home/ola/torrenty/%1.torrent").arg(item), {}});
    }
    return summary;
}

QStringList namesOf(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("Wynik %1").arg(i));
    return names;
}

QString failureLines(int from, int to)
{
    QStringList lines;
    for (int i = from; i < to; ++i)
        lines.append(QStringLiteral("Wynik %1: Nie można ściągnąć pliku").arg(i));
    return lines.join(u'\n');
}

} // namespace

class TestBatchSummaryText : public QObject
{
    Q_OBJECT

private slots:
    void everyRowSavedSaysHowManyAndWhere()
    {
        QCOMPARE(batchSummaryText(summaryOf(3, {}), namesOf(3)),
                 QStringLiteral("Zapisane pliki .torrent: 3 z 3\nFolder: /home/ola/torrenty"));
    }

    void failuresAreListedInTheRowsOrder()
    {
        QCOMPARE(batchSummaryText(summaryOf(4, {3, 1}), namesOf(4)),
                 QStringLiteral("Zapisane pliki .torrent: 2 z 4\nFolder: /home/ola/torrenty\n"
                                "Nie udało się pobrać:\n"
                                "Wynik 1: Nie można ściągnąć pliku\n"
                                "Wynik 3: Nie można ściągnąć pliku"));
    }

    void aStopIsSaidFirstAndCountsTheRowsNeverEnded()
    {
        TorrentBatchSummary summary = summaryOf(5, {});
        summary.files = summary.files.mid(0, 2);
        summary.stopped = true;
        QCOMPARE(batchSummaryText(summary, namesOf(5)),
                 QStringLiteral("Pobieranie przerwano.\nZapisane pliki .torrent: 2 z 5\n"
                                "Folder: /home/ola/torrenty"));
    }

    void theFirstFailuresAreListedAndTheRestCounted_data()
    {
        QTest::addColumn<int>("failed");
        QTest::addColumn<QString>("tail");
        QTest::newRow("all listed") << kMaxListedFailures << failureLines(0, kMaxListedFailures);
        QTest::newRow("one more") << kMaxListedFailures + 1
                                  << failureLines(0, kMaxListedFailures) +
                                         QStringLiteral("\nPozostałe nieudane: 1");
        QTest::newRow("thousands")
            << 5000
            << failureLines(0, kMaxListedFailures) +
                   QStringLiteral("\nPozostałe nieudane: %1").arg(5000 - kMaxListedFailures);
    }

    void theFirstFailuresAreListedAndTheRestCounted()
    {
        QFETCH(int, failed);
        QFETCH(QString, tail);
        QList<int> items;
        for (int i = 0; i < failed; ++i)
            items.append(i);
        const QString text = batchSummaryText(summaryOf(failed + 1, items), namesOf(failed + 1));
        QCOMPARE(text,
                 QStringLiteral("Zapisane pliki .torrent: 1 z %1\nFolder: /home/ola/torrenty\n"
                                "Nie udało się pobrać:\n")
                         .arg(failed + 1) +
                     tail);
    }
};

QTEST_GUILESS_MAIN(TestBatchSummaryText)
#include "tst_batchsummarytext.moc"
