// Search within results: the matching rule (A-Z folded, status rows alike), the new tab's
// caption, repeated searches appending to the same tab, and what does nothing.
#include "languagetexts.h"
#include "searchsession.h"
#include "searchwithin.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;

namespace {

// Makes a row whose seeders text is derived from its name, so a test can tell whether a found row
// was copied with its other fields or by name alone.
ResultRecord named(const QString &name)
{
    ResultRecord row;
    row[ResultRecord::Name] = name;
    row[ResultRecord::Seeders] = QStringLiteral("seeds of ") + name;
    return row;
}

QStringList names(const ResultTab &tab)
{
    QStringList out;
    for (const ResultRecord &row : tab.model().records())
        out.append(row[ResultRecord::Name]);
    return out;
}

} // namespace

class TestSearchWithin : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    EngineList m_engines;
    SearchFilters m_filters;
    // The sessions below need a network manager, but the engine list stays empty and the searches
    // use List mode.
    QNetworkAccessManager m_network;

private slots:
    void matchingFoldsOnlyAToZ()
    {
        // Four of the six names contain "dvd" in some mix of cases and must come back in their
        // original order.
        const QList<ResultRecord> rows = {named("Matrix DVD"), named("matrix dvdrip"),
                                          named("Matrix"),     named("ŻÓŁW dvd"),
                                          named("żółw"),       named("Dvd")};
        QStringList found;
        for (const ResultRecord &row : rowsNamed(rows, QStringLiteral("DVD")))
            found.append(row[ResultRecord::Name]);
        QCOMPARE(found, QStringList({"Matrix DVD", "matrix dvdrip", "ŻÓŁW dvd", "Dvd"}));
        // Polish letters are compared as they are.
        QCOMPARE(rowsNamed(rows, QStringLiteral("ŻÓŁW")).size(), 1);
        QCOMPARE(rowsNamed(rows, QStringLiteral("q")).size(), 0);
    }

    void theRowsGoToATabOfTheirOwnAndAgainToTheSame()
    {
        SearchSession session(ProgramFolder(m_dir.path()), m_engines, m_filters, m_network);
        ResultTab *matrix =
            session.startSearch(QStringLiteral("matrix"), SearchSession::Mode::List);
        QList<ResultRecord> rows;
        for (int i = 0; i < 40; ++i)
            rows.append(named(i % 7 == 0 ? QStringLiteral("Matrix %1 dVd").arg(i)
                                         : QStringLiteral("Matrix %1").arg(i)));
        rows.append(ResultRecord::statusRow(QStringLiteral("status dvd")));
        matrix->appendResults(rows);

        ResultTab *found = searchWithinResults(session, QStringLiteral("DVD"));
        QVERIFY(found);
        QCOMPARE(session.tabs().active(), found);
        QCOMPARE(found->caption(), QStringLiteral("Wyszukiwanie w \"matrix\" - \"DVD\""));
        QCOMPARE(names(*found),
                 QStringList({"Matrix 0 dVd", "Matrix 7 dVd", "Matrix 14 dVd", "Matrix 21 dVd",
                              "Matrix 28 dVd", "Matrix 35 dVd", "status dvd"}));
        QCOMPARE(found->model().record(1)[ResultRecord::Seeders],
                 QStringLiteral("seeds of Matrix 7 dVd"));
        QVERIFY(found->model().record(6).isStatus);

        // The same search in the same tab: that tab again, each row twice.
        session.tabs().setActive(session.tabs().indexOfTabName(matrix->tabName()));
        QCOMPARE(searchWithinResults(session, QStringLiteral("DVD")), found);
        QCOMPARE(found->model().rowCount(), 14);
        QCOMPARE(session.tabs().count(), 2);

        // Nothing matches: a new empty tab.
        session.tabs().setActive(session.tabs().indexOfTabName(matrix->tabName()));
        ResultTab *none = searchWithinResults(session, QStringLiteral("bluray"));
        QVERIFY(none && none != found);
        QCOMPARE(none->model().rowCount(), 0);
    }

    void searchWithinDoesNothingWithoutATabOrAPhrase()
    {
        SearchSession session(ProgramFolder(m_dir.path()), m_engines, m_filters, m_network);
        QVERIFY(!searchWithinResults(session, QStringLiteral("a"))); // no tab at all
        session.openEmptyTab();
        QVERIFY(!searchWithinResults(session, QStringLiteral("a")));
        QCOMPARE(session.tabs().count(), 1);
        ResultTab *tab = session.startSearch(QStringLiteral("x"), SearchSession::Mode::List);
        QVERIFY(!canSearchWithin(tab, QString()));
        QVERIFY(!canSearchWithin(tab, QStringLiteral("<Szukaj>")));
        QVERIFY(canSearchWithin(tab, QStringLiteral("Szukaj")));
        QVERIFY(canSearchWithin(tab, QStringLiteral("<Szukaj")));
    }
};

QTEST_GUILESS_MAIN(TestSearchWithin)
#include "tst_searchwithin.moc"
