// The program as a user meets it: every shipped plug-in in the program folder, their sites
// served by the stand-in web, a phrase typed into the main window. What the window shows must be
// what zembrax-cli finds through the same sites.
#include "enginestatusdock.h"
#include "filedownload.h"
#include "resultsarea.h"
#include "resultview.h"
#include "serverprocesses.h"
#include "torrentdetailswindow.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

// The window and zembrax-cli must search for the same phrase, or their rows couldn't be compared.
const QString kPhrase = QStringLiteral("lost");

// The seven shown fields of every record zembrax-cli prints, one line each, sorted.
QStringList cliRows(const QString &folder)
{
    QProcess cli;
    cli.start(QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-cli"), {"search", "--dir", folder, kPhrase});
    // A timeout or an error exit gives an empty list. The caller compares it with rows it knows
    // exist, so such a failure shows up as a mismatch.
    if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
        return {};
    QStringList rows;
    for (const QString &line :
         QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        rows.append(line.split(u'\t').mid(0, ResultRecord::kVisibleFieldCount).join(u'\t'));
    // Answers arrive in no fixed order, in the window as well as in the tool, so both sides are
    // sorted before they are compared.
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

        const QAbstractItemModel *status =
            fixture.part<EngineStatusDock>("engineDock")->list()->model();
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

        // Of the sites with accounts, the stand-in plays a member logged in at two (one of them
        // in capitals); the others greet a visitor.
        const auto loggedIn = [&fixture] {
            QStringList files;
            for (const EngineEntry &entry : fixture.program().engines().entries()) {
                if (!entry.loginFlag.isEmpty())
                    files.append(entry.libraryFile);
            }
            return files;
        };
        QTRY_COMPARE(loggedIn(), QStringList({"engine13.so", "engine25.so"}));
        int withAccounts = 0;
        for (const EngineEntry &entry : fixture.program().engines().entries())
            withAccounts += entry.registerUrl.isEmpty() ? 0 : 1;
        QVERIFY(withAccounts > 2);
    }

    // Whether a site lists its .torrent links or only its details pages do, a row of every
    // engine downloads a .torrent.
    void aRowOfEveryEngineDownloadsItsTorrent()
    {
        StandinProcess standin;
        QVERIFY2(standin.start(), qPrintable(standin.error()));
        // Declared before the fixture and so destroyed after it: the folder still exists while the
        // window shuts down.
        QTemporaryDir downloads;
        WindowFixture fixture(
            {{}, {}, "[DefaultTorr]\r\nDir=" + downloads.path().toUtf8() + "\r\n", {}});
        const QStringList engines = QDir(QStringLiteral(ZEMBRAX_BIN_DIR "/engines"))
                                        .entryList({"*.so"}, QDir::Files, QDir::Name);
        for (const QString &engine : engines)
            QVERIFY(fixture.folder().addEngine(engine));
        qputenv("http_proxy", standin.proxyUrl().toUtf8());
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(kPhrase, 60000));

        const QStringList names = fixture.shownNames();
        const QStringList sources = fixture.shownColumn(ResultRecord::Source);
        // Holds the sources already handled, so that one row per engine is downloaded, the first
        // one listed.
        QStringList tried;
        for (int row = 0; row < names.size(); ++row) {
            if (tried.contains(sources[row]))
                continue;
            tried.append(sources[row]);
            const QString saved = downloads.filePath(names[row] + QStringLiteral(".torrent"));
            // Different sites may list the same name and would then save to the same file.
            // Removing an earlier copy makes sure that the size check below sees this row's
            // download.
            QFile::remove(saved);
            chooseFromRowMenu(fixture, row, QStringLiteral("Ściągnij plik .torrent"));
            // Each poll builds a new QFileInfo, so the size is read afresh; a file that doesn't
            // exist yet has size 0.
            QTRY_VERIFY2(QFileInfo(saved).size() > 0, qPrintable(sources[row]));
            QFile file(saved);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // A .torrent is a bencoded dictionary: "d" opens it and "8:announce" is its first key
            // with its length. An error page saved under the right name would fail here.
            QVERIFY2(file.readAll().startsWith("d8:announce"), qPrintable(sources[row]));
        }
        // Reaching 37 different sources shows that no engine was left out for lack of rows.
        QCOMPARE(tried.size(), 37);
    }

    // The window's saved list holds every field of every row: zembrax-cli reads the same rows,
    // and a fresh program loads them, sorts them and downloads from them.
    void aSavedListOfEveryEngineLoadsBackWhole()
    {
        StandinProcess standin;
        QVERIFY2(standin.start(), qPrintable(standin.error()));
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("lost.zbr"));
        const QByteArray config = "[DefaultTorr]\r\nDir=" + dir.path().toUtf8() + "\r\n";
        const QStringList engines = QDir(QStringLiteral(ZEMBRAX_BIN_DIR "/engines"))
                                        .entryList({"*.so"}, QDir::Files, QDir::Name);
        QStringList rows;
        {
            WindowFixture fixture({{}, {}, config, {}});
            for (const QString &engine : engines)
                QVERIFY(fixture.folder().addEngine(engine));
            qputenv("http_proxy", standin.proxyUrl().toUtf8());
            QVERIFY(fixture.show());
            QVERIFY(fixture.searchToTheEnd(kPhrase, 60000));
            for (const ResultRecord &row :
                 fixture.resultsArea()->activeView()->tab().model().records())
                rows.append(QStringList(row.fields.begin(), row.fields.end()).join(u'\t'));
            chooseMenuItem(fixture, QStringLiteral("Zapisz aktualną listę do pliku"));
            QPointer<QFileDialog> dialog;
            QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
            dialog->selectFile(dir.filePath(QStringLiteral("lost")));
            QTest::mouseClick(
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save),
                Qt::LeftButton);
            QTRY_VERIFY(QFileInfo(saved).size() > 0);
        }
        QVERIFY(rows.size() >= 37);

        QProcess cli;
        cli.start(QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-cli"), {"list", saved});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
                 rows);

        WindowFixture fresh({{}, {}, config, {}});
        for (const QString &engine : engines)
            QVERIFY(fresh.folder().addEngine(engine));
        QVERIFY(fresh.show());
        chooseMenuItem(fresh, QStringLiteral("Wczytaj listę z pliku"));
        QPointer<QFileDialog> dialog;
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
        dialog->selectFile(saved);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open),
                          Qt::LeftButton);
        ResultView *view = nullptr;
        QTRY_VERIFY((view = fresh.resultsArea()->activeView()) &&
                    view->tab().model().rowCount() == rows.size());
        QStringList loaded;
        for (const ResultRecord &row : view->tab().model().records())
            loaded.append(QStringList(row.fields.begin(), row.fields.end()).join(u'\t'));
        QCOMPARE(loaded, rows);
        QCOMPARE(view->tab().caption(), saved);

        // Sorted by name, then the first row downloaded.
        QHeaderView *header = view->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        const QStringList names = fresh.shownNames();
        QStringList loadedNames;
        for (const QString &row : std::as_const(loaded))
            loadedNames.append(row.section(u'\t', 0, 0));
        QVERIFY(names != loadedNames);
        QStringList sameNames = names;
        sameNames.sort();
        loadedNames.sort();
        QCOMPARE(sameNames, loadedNames);
        chooseFromRowMenu(fresh, 0, QStringLiteral("Ściągnij plik .torrent"));
        QTRY_VERIFY(QFileInfo(dir.filePath(names.first() + QStringLiteral(".torrent"))).size() > 0);
    }

    // engine11's list has no .torrent links. F5 searches its phrase anew in the same tab; copying
    // the addresses of all its rows then reads every row's details page first.
    void aSiteWithoutLinksIsSearchedAnewAndItsAddressesCopied()
    {
        StandinProcess standin;
        QVERIFY2(standin.start(), qPrintable(standin.error()));
        WindowFixture fixture({{}, {"engine11.so"}, {}, {}});
        qputenv("http_proxy", standin.proxyUrl().toUtf8());
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(kPhrase, 30000));
        const QStringList names = fixture.shownNames();
        QVERIFY(names.size() > 1);
        ResultView *view = fixture.resultsArea()->activeView();

        QSignalSpy ended(&fixture.program().session(), &SearchSession::searchEnded);
        fixture.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window()));
        QTest::keySequence(&fixture.window(), QKeySequence(Qt::Key_F5));
        QCOMPARE(fixture.shownNames(), QStringList{"Trwa wyszukiwanie . . ."});
        QCOMPARE(fixture.resultsArea()->activeView(), view);
        QVERIFY(ended.wait(30000));
        QTRY_COMPARE(fixture.shownNames(), names);

        const ResultListModel &rows = view->tab().model();
        for (const ResultRecord &row : rows.records())
            QVERIFY2(row[ResultRecord::TorrentURL].isEmpty(), qPrintable(row[ResultRecord::Name]));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(0, 0)).center());
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        chooseFromRowMenu(fixture, 0, QStringLiteral("Kopiuj adres pliku .torrent"));
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->text() != u"before", 30000);
        const QStringList addresses = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(addresses.size(), names.size());
        for (int row = 0; row < addresses.size(); ++row) {
            QCOMPARE(addresses[row], rows.record(row)[ResultRecord::TorrentURL]);
            QVERIFY2(addresses[row].startsWith(u"http://"), qPrintable(names[row]));
        }
        QCOMPARE(fixture.panel(StatusPanel::Message),
                 QStringLiteral("Pobrano adres pliku torrent ..."));
        // What was copied is a .torrent.
        QTemporaryDir dir;
        FileDownload download(fixture.program().network());
        QSignalSpy done(&download, &FileDownload::finished);
        download.start(QUrl(addresses.last()), dir.filePath(QStringLiteral("t.torrent")),
                       std::chrono::seconds(10));
        QVERIFY(done.wait());
        QFile file(dir.filePath(QStringLiteral("t.torrent")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("d8:announce"));

        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), names.join(u'\n'));
    }

    // engine11's list has no .torrent links: its details page gives them.
    void aRowOfASiteWithoutLinksIsDownloadedShownAndHandedOver()
    {
        TrackerProcess tracker;
        QVERIFY2(tracker.start(), qPrintable(tracker.error()));
        StandinProcess standin;
        QVERIFY2(standin.start(tracker.announceUrl()), qPrintable(standin.error()));
        QTemporaryDir downloads;
        WindowFixture fixture({{},
                               {"engine11.so"},
                               "[DefaultTorr]\r\nDir=" + downloads.path().toUtf8() + "\r\n",
                               {}});
        qputenv("http_proxy", standin.proxyUrl().toUtf8());
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(kPhrase, 30000));
        const QString name = fixture.shownNames().value(0);
        QVERIFY(!name.isEmpty());
        // Created after the search, so the first two recorded messages belong to the download that
        // follows.
        QSignalSpy status(&fixture.program(), &Program::statusMessage);

        chooseFromRowMenu(fixture, 0, QStringLiteral("Ściągnij plik .torrent"));
        const QString saved = downloads.filePath(name + QStringLiteral(".torrent"));
        QTRY_VERIFY(QFileInfo(saved).size() > 0);
        // The file exists by now, so both messages have been sent. They show the two steps: the
        // link is first looked up on the details page, then used.
        QCOMPARE(status.value(0).value(0).toString(),
                 QStringLiteral("Pobieranie adresu dla pliku torrent ..."));
        QCOMPARE(status.value(1).value(0).toString(),
                 QStringLiteral("Pobrano adres pliku torrent ..."));

        UrlCatcher desktop;
        // Opening a file address now calls the catcher's open slot, so the test sees what would be
        // handed over and no real program starts.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        chooseFromRowMenu(fixture, 0, QStringLiteral("Otwórz w domyślnym programie"));
        QTRY_COMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(saved)});
        // The catcher is a local object, so the handler has to be withdrawn before it goes out of
        // scope.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        chooseFromRowMenu(fixture, 0, QStringLiteral("Zawartość pliku .torrent"));
        QTRY_VERIFY(shownDetailsWindow());
        torrent::TorrentDetailsWindow *window = shownDetailsWindow();
        QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("trackerList"))->currentText(),
                 tracker.announceUrl());
        const QString hash = window->findChild<QLineEdit *>(QStringLiteral("hashField"))->text();
        // The info hash is a 20-byte SHA-1 written in hexadecimal, hence 40 characters.
        QCOMPARE(hash.size(), 40);
        QVERIFY(!window->findChild<QLineEdit *>(QStringLiteral("nameField"))->text().isEmpty());

        // Live counts from the tracker, and its status; their texts reach the status bar.
        QVERIFY(tracker.announceSeed(QByteArray::fromHex(hash.toLatin1()), 51413));
        // The test has just announced one seed for this hash to the tracker. The expected "1"
        // therefore has to come from a live query, matched by the same 20 bytes.
        QTest::mouseClick(window->findChild<QLabel *>(QStringLiteral("seedsLabel")),
                          Qt::LeftButton);
        QTRY_COMPARE(window->findChild<QLineEdit *>(QStringLiteral("seedsField"))->text(),
                     QStringLiteral("1"));
        QTest::mouseClick(window->findChild<QToolButton *>(QStringLiteral("trackerStatus")),
                          Qt::LeftButton);
        QTRY_COMPARE(fixture.panel(StatusPanel::Message),
                     QStringLiteral("Tracker jest aktualinie Online"));
    }
};

QTEST_MAIN(TestWindowStandin)
#include "tst_windowstandin.moc"
