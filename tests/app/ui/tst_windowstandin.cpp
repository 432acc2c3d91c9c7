// The program as a user meets it: every shipped plug-in in the program folder, their sites
// served by the stand-in web, a phrase typed into the main window. What the window shows must be
// what zembrax-cli finds through the same sites.
#include "enginestatusdock.h"
#include "serverprocesses.h"
#include "windowfixture.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTreeView>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

const QString kPhrase = QStringLiteral("lost");

// The seven shown fields of every record zembrax-cli prints, one line each, sorted.
QStringList cliRows(const QString &folder)
{
    QProcess cli;
    cli.start(QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-cli"), {"search", "--dir", folder, kPhrase});
    if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
        return {};
    QStringList rows;
    for (const QString &line :
         QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        rows.append(line.split(u'\t').mid(0, ResultRecord::kVisibleFieldCount).join(u'\t'));
    rows.sort();
    return rows;
}

} // namespace

class TestWindowStandin final : public QObject
{
    Q_OBJECT

private slots:
    void everyShippedEngineAnswersIntoOneTab()
    {
        StandinProcess standin;
        QVERIFY2(standin.start(), qPrintable(standin.error()));
        WindowFixture fixture(FolderSetup{});
        const QStringList engines = QDir(QStringLiteral(ZEMBRAX_BIN_DIR "/engines"))
                                        .entryList({"*.so"}, QDir::Files, QDir::Name);
        QCOMPARE(engines.size(), 37);
        for (const QString &engine : engines)
            QVERIFY(fixture.folder().addEngine(engine));
        // The stand-in instead of the fixture's loopback site; no request has been made yet.
        qputenv("http_proxy", standin.proxyUrl().toUtf8());
        QVERIFY(fixture.show());

        QVERIFY(fixture.searchToTheEnd(kPhrase, 60000));
        QTRY_COMPARE(fixture.panel(StatusPanel::Progress), QStringLiteral("Zakończone :  37 / 37"));

        const QAbstractItemModel *status = fixture.window().engineDock()->list()->model();
        QCOMPARE(status->rowCount(), 37);
        int rowsOfEngines = 0;
        for (int row = 0; row < status->rowCount(); ++row) {
            const QString engine = status->index(row, 0).data().toString();
            QVERIFY2(status->index(row, 1).data().toString() == QStringLiteral("Zakończone"),
                     qPrintable(engine));
            const int rows = status->index(row, 2).data().toInt();
            QVERIFY2(rows > 0, qPrintable(engine));
            rowsOfEngines += rows;
        }

        QList<QStringList> columns;
        for (int column = 0; column < ResultRecord::kVisibleFieldCount; ++column)
            columns.append(fixture.shownColumn(column));
        QStringList shown;
        for (int row = 0; row < columns.first().size(); ++row) {
            QStringList fields;
            for (const QStringList &column : std::as_const(columns))
                fields.append(column[row]);
            shown.append(fields.join(u'\t'));
        }
        QCOMPARE(shown.size(), rowsOfEngines);
        QCOMPARE(fixture.panel(StatusPanel::ResultCount),
                 QStringLiteral("Liczba wyników :  %1").arg(shown.size()));
        shown.sort();
        QCOMPARE(shown, cliRows(fixture.folder().path()));
    }
};

QTEST_MAIN(TestWindowStandin)
#include "tst_windowstandin.moc"
