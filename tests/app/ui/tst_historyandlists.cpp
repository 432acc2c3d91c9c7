// The history window, saved result lists and search within results, driven through the main
// window's menus, dialogs and keys against the loopback sites.
#include "bencodetext.h"
#include "historywindow.h"
#include "resultlistfile.h"
#include "resultsarea.h"
#include "resultview.h"
#include "testfiles.h"
#include "torrentdetailswindow.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

// A torrent of one file: length and name stand directly in the info part, with no file list. The
// name "z historii" is the text the details window is later expected to show.
const QByteArray kTorrent = "d" + str("announce") + str("http://127.0.0.1:1/announce") +
                            str("info") + "d" + str("length") + "i5e" + str("name") +
                            str("z historii") + str("piece length") + "i16384e" + str("pieces") +
                            str(QByteArray(20, 'p')) + "ee";

QWidget *modal()
{
    // The answer changes whenever a dialog opens or closes, so the tests ask again at each step
    // instead of keeping the widget.
    return QApplication::activeModalWidget();
}

// Presses a menu item's shortcut in the main window.
void pressShortcut(WindowFixture &fixture, const QKeySequence &keys)
{
    MainWindow &window = fixture.window();
    // Qt matches a shortcut against the active window, so the keys would have no effect before the
    // main window is active.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keySequence(&window, keys);
}

HistoryWindow *historyWindow()
{
    // The result is null both when nothing modal is open and when something else is, so the tests
    // also use it to wait until the history has closed.
    return qobject_cast<HistoryWindow *>(modal());
}

// Searches for "linux" and opens "Wyszukiwanie" with its shortcut: the dialog once it is shown.
QWidget *searchWithinLinux(WindowFixture &fixture)
{
    if (!fixture.show() || !fixture.searchToTheEnd(QStringLiteral("linux")))
        return nullptr;
    pressShortcut(fixture, QKeySequence("Ctrl+F"));
    QWidget *dialog = nullptr;
    if (!QTest::qWaitFor([&dialog] {
            return (dialog = modal()) && dialog->objectName() == u"searchWithinDialog";
        }))
        return nullptr;
    return dialog;
}

// The history window once it is shown.
HistoryWindow *activeHistoryWindow()
{
    // The pointer is set anew at each poll and counts only once the window is visible. On a
    // timeout the caller gets null.
    HistoryWindow *window = nullptr;
    if (!QTest::qWaitFor([&window] { return (window = historyWindow()) && window->isVisible(); }))
        return nullptr;
    return window;
}

int historyCount(Program &program, const QString &phrase)
{
    // The result is -1 if the file cannot be opened, 0 if the phrase has no line, and its count
    // otherwise. A line reads phrase, date, count with ^^||^^ between them; splitting
    // "linux^^||^^1.1.2026^^||^^2" at each ^ leaves "2" as the last part. Trimming removes the
    // carriage return at the end.
    QFile file(program.folder().searchHistoryFile());
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split('^');
        // The separator is part of the comparison, so "linux" does not match the line of "linux
        // mint".
        if (line.startsWith(phrase.toLatin1() + "^^||^^"))
            return parts.last().toInt();
    }
    return 0;
}

QStringList historyTexts(HistoryWindow *window)
{
    // The item's own text carries markup for display, so the plain phrase or address is read from
    // kTextRole.
    QStringList texts;
    for (int row = 0; row < window->list()->count(); ++row)
        texts.append(window->list()->item(row)->data(HistoryWindow::kTextRole).toString());
    return texts;
}

void writeHistory(Program &program, const QByteArray &searches, const QByteArray &links)
{
    // Both files are replaced, and an empty argument leaves an empty file. The local QFile objects
    // write out and close when the helper returns, so it has to be called before the history
    // window is opened.
    QFile search(program.folder().searchHistoryFile());
    QVERIFY(search.open(QIODevice::WriteOnly));
    search.write(searches);
    QFile link(program.folder().linkHistoryFile());
    QVERIFY(link.open(QIODevice::WriteOnly));
    link.write(links);
}

// Opens the history window on its links and chooses the first with Return, as a user would.
bool chooseFirstLinkOfHistory(WindowFixture &fixture)
{
    pressShortcut(fixture, QKeySequence("Ctrl+H"));
    if (!QTest::qWaitFor([] { return historyWindow() != nullptr; }))
        return false;
    HistoryWindow *window = historyWindow();
    QTest::mouseClick(window->findChildren<QPushButton *>().value(1), Qt::LeftButton);
    window->list()->setCurrentRow(0);
    QTest::keyClick(window->list(), Qt::Key_Return);
    return true;
}

} // namespace

class TestHistoryAndLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setStandardPages();
        loopbackSite().setPage("files.test", {kTorrent.toStdString(), "application/x-bittorrent"});
    }

    void cleanup() { closeOtherWindows(); }

    void searchesAreCountedAndSearchedAgainFromTheHistory()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("Apple <b>&")));
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));

        QCOMPARE(historyCount(fixture.program(), QStringLiteral("linux")), 2);
        QCOMPARE(historyCount(fixture.program(), QStringLiteral("Apple <b>&")), 1);
        pressShortcut(fixture, QKeySequence("Ctrl+H"));
        HistoryWindow *window = activeHistoryWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Historia wyszukiwania"));
        QCOMPARE(window->size(), QSize(310, 428));
        QCOMPARE(historyTexts(window), QStringList({"Apple <b>&", "linux"}));
        // The markup of a phrase shows as text.
        QVERIFY(window->list()->item(0)->text().startsWith(
            QStringLiteral("<B>Apple &lt;b&gt;&amp;</B>")));
        QVERIFY(window->list()->item(1)->text().contains(QStringLiteral("<I><B>2</I></B>")));

        // Enter on the selected phrase searches it again and closes the window.
        QCOMPARE(window->focusWidget(), window->list());
        window->list()->setCurrentRow(0);
        QTest::keyClick(window->list(), Qt::Key_Return);
        QTRY_VERIFY(!historyWindow());
        QTRY_COMPARE(historyCount(fixture.program(), QStringLiteral("Apple <b>&")), 2);
        QCOMPARE(fixture.resultsArea()->activeView()->tab().caption(),
                 QStringLiteral("Apple <b>&"));
    }

    void deleteKeepsTheFileSortedAndDeleteAllAsks()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        // The lines are deliberately out of order. The window must sort them without regard to
        // case, because by byte values "Beta" would come before "alfa".
        writeHistory(fixture.program(),
                     "zeta^^||^^1.1.2026^^||^^1\r\nalfa^^||^^1.1.2026^^||^^2\r\nBeta^^||^^1.1.2026"
                     "^^||^^3\r\n",
                     "http://files.test/a.torrent^^||^^1.1.2026^^||^^1\r\n");
        pressShortcut(fixture, QKeySequence("Ctrl+H"));
        QPointer<HistoryWindow> window = activeHistoryWindow();
        QVERIFY(window);
        QCOMPARE(historyTexts(window), QStringList({"alfa", "Beta", "zeta"}));

        // Nothing selected: the first two items of the menu are off.
        const QList<QAction *> items = window->contextMenu()->actions();
        QCOMPARE(items[0]->text(), QStringLiteral("Wyszukaj ponownie"));
        QVERIFY(!items[0]->isEnabled() && !items[1]->isEnabled() && items[3]->isEnabled());

        window->list()->setCurrentRow(1);
        QVERIFY(items[0]->isEnabled() && items[1]->isEnabled());
        // Row 1 is "Beta" in the sorted list.
        QTest::keyClick(window->list(), Qt::Key_Delete);
        QCOMPARE(historyTexts(window), QStringList({"alfa", "zeta"}));
        QFile file(fixture.program().folder().searchHistoryFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The deletion writes the file anew in the order of the window, so "alfa" now precedes
        // "zeta". Each remaining entry keeps its date and its count.
        QCOMPARE(file.readAll(),
                 QByteArray("alfa^^||^^1.1.2026^^||^^2\r\nzeta^^||^^1.1.2026^^||^^1\r\n"));
        file.close();

        // "Usuń wszystko" asks; "Nie" keeps the list, "Tak" deletes the file.
        items[3]->trigger();
        // Until the question opens, modal() is still the history window, whose object name
        // differs. It is not null here, so it can be asked for its name.
        QTRY_COMPARE(modal()->objectName(), QStringLiteral("questionWindow"));
        QTest::mouseClick(modal()->findChildren<QPushButton *>().last(), Qt::LeftButton);
        // The history window is the active modal window again once the question has closed. Only
        // then can an unchanged list show that nothing was deleted.
        QTRY_COMPARE(modal(), window.data());
        QCOMPARE(historyTexts(window).size(), 2);
        items[3]->trigger();
        QTRY_COMPARE(modal()->objectName(), QStringLiteral("questionWindow"));
        // The button is found by its caption, so this step does not depend on the order of the
        // buttons.
        for (QPushButton *button : modal()->findChildren<QPushButton *>()) {
            if (button->text() == u"Tak")
                QTest::mouseClick(button, Qt::LeftButton);
        }
        QTRY_COMPARE(historyTexts(window), QStringList());
        QVERIFY(!QFile::exists(fixture.program().folder().searchHistoryFile()));
    }

    void anAddressFromTheHistoryIsDownloadedAndShown()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        writeHistory(fixture.program(), {}, "http://files.test/a.torrent^^||^^1.1.2026^^||^^1\r\n");
        pressShortcut(fixture, QKeySequence("Ctrl+H"));
        QTRY_VERIFY(historyWindow());
        HistoryWindow *window = historyWindow();
        QTest::mouseClick(window->findChildren<QPushButton *>().value(1), Qt::LeftButton);
        QCOMPARE(window->shownKind(), HistoryWindow::Kind::Links);
        QCOMPARE(historyTexts(window), QStringList{"http://files.test/a.torrent"});
        window->list()->setCurrentRow(0);
        window->contextMenu()->actions()[0]->trigger();

        torrent::TorrentDetailsWindow *details = nullptr;
        QTRY_VERIFY((details = fixture.window().findChild<torrent::TorrentDetailsWindow *>()));
        QTRY_VERIFY(details->isVisible());
        QVERIFY(!details->isModal());
        QCOMPARE(details->findChild<QLineEdit *>(QStringLiteral("nameField"))->text(),
                 QStringLiteral("z historii"));
        QFile links(fixture.program().folder().linkHistoryFile());
        QVERIFY(links.open(QIODevice::ReadOnly));
        const QByteArray counted = links.readAll();
        QVERIFY2(counted.startsWith("http://files.test/a.torrent^^||^^") &&
                     counted.endsWith("^^||^^2\r\n"),
                 counted.constData());
    }

    // The link history tells a failed download in the desktop's own message box, and the
    // address was counted before the download began.
    void anAddressFromTheHistoryThatCannotBeDownloadedSaysSo()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        writeHistory(fixture.program(), {},
                     "http://missing.test/a.torrent^^||^^1.1.2026^^||^^1\r\n");
        QVERIFY(chooseFirstLinkOfHistory(fixture));

        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = qobject_cast<QMessageBox *>(modal())));
        QCOMPARE(box->windowTitle(), QStringLiteral("Zembrax"));
        QCOMPARE(box->text(), QStringLiteral("Nie można ściągnąć pliku"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        box->close();
        QCOMPARE(fixture.panel(StatusPanel::Message),
                 QStringLiteral("Błąd: nie można ściągnąć pliku"));
        QVERIFY(!shownDetailsWindow());
        QFile links(fixture.program().folder().linkHistoryFile());
        QVERIFY(links.open(QIODevice::ReadOnly));
        QVERIFY(links.readAll().endsWith("^^||^^2\r\n"));
    }

    // The main window closed while an address of the history is still downloading: the
    // download ends with it and nothing shows later.
    void closingTheWindowDuringALinkDownload()
    {
        loopbackSite().setPage("slow-files.test",
                               {kTorrent.toStdString(), "application/x-bittorrent", 200,
                                std::chrono::milliseconds(800)});
        {
            WindowFixture fixture({{"alpha"}, {}, {}, {}});
            QVERIFY(fixture.show());
            writeHistory(fixture.program(), {},
                         "http://slow-files.test/a.torrent^^||^^1.1.2026^^||^^1\r\n");
            QVERIFY(chooseFirstLinkOfHistory(fixture));
            QTRY_VERIFY(!historyWindow());
        }
        QTest::qWait(1200);
        QVERIFY(!shownDetailsWindow());
        QVERIFY(!qobject_cast<QMessageBox *>(modal()));
    }

    void aSavedListLoadsIntoATabOfItsPath()
    {
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("linux"));
        QStringList names;
        {
            WindowFixture fixture({{"alpha"}, {}, {}, {}});
            QVERIFY(fixture.show());
            QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
            names = fixture.shownNames();
            chooseMenuItem(fixture, QStringLiteral("Zapisz aktualną listę do pliku"));
            QPointer<QFileDialog> dialog;
            QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(modal())));
            QCOMPARE(dialog->selectedFiles().value(0).section(u'/', -1), QStringLiteral("linux"));
            QCOMPARE(dialog->nameFilters(), QStringList{"Wyszukiwania Zembrax (*.zbr)"});
            chooseFile(saved, QDialogButtonBox::Save);
            QTRY_VERIFY(QFile::exists(saved + QStringLiteral(".zbr")));
        }

        // A fresh program folder.
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        chooseMenuItem(fixture, QStringLiteral("Wczytaj listę z pliku"));
        chooseFile(saved + QStringLiteral(".zbr"), QDialogButtonBox::Open);
        QTRY_COMPARE(fixture.shownNames(), names);
        QCOMPARE(fixture.tabButtonTexts().size(), 1);
        const ResultTab &tab = fixture.resultsArea()->activeView()->tab();
        QCOMPARE(tab.caption(), saved + QStringLiteral(".zbr"));
        QCOMPARE(tab.model().record(0)[ResultRecord::TorrentURL],
                 QStringLiteral("http://alpha.test/t/1"));
        QVERIFY(loopbackSite().requests().size() > 0);
    }

    void aSavedListGetsItsExtensionOnceAndAsksBeforeReplacing()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("linux.zbr"));
        QVERIFY(writeFile(target, "earlier"));
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        const QString question = QStringLiteral("Plik ") + target +
                                 QStringLiteral(" już istnieje. Czy chcesz go zastąpić?");

        // The name typed with or without its extension: the question is about linux.zbr.
        for (const QString &typed : {QStringLiteral("linux"), QStringLiteral("linux.zbr")}) {
            chooseMenuItem(fixture, QStringLiteral("Zapisz aktualną listę do pliku"));
            chooseFile(dir.filePath(typed), QDialogButtonBox::Save);
            QTRY_COMPARE(questionShown(), question);
            answerQuestion(false);
            QTest::qWait(100);
            QCOMPARE(readFile(target), QByteArray("earlier"));
        }
        chooseMenuItem(fixture, QStringLiteral("Zapisz aktualną listę do pliku"));
        chooseFile(dir.filePath(QStringLiteral("linux")), QDialogButtonBox::Save);
        answerQuestion(true);
        QTRY_VERIFY(readFile(target).startsWith("LVF"));
        QCOMPARE(LoadResultList(target).rows.size(), fixture.shownNames().size());

        // Letter case ignored; a new file is written without a question.
        chooseMenuItem(fixture, QStringLiteral("Zapisz aktualną listę do pliku"));
        chooseFile(dir.filePath(QStringLiteral("Nowa.ZBR")), QDialogButtonBox::Save);
        QTRY_VERIFY(readFile(dir.filePath(QStringLiteral("Nowa.ZBR"))).startsWith("LVF"));
        QCOMPARE(questionShown(), QString());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 QStringList({"Nowa.ZBR", "linux.zbr"}));
    }

    void aListThatCannotBeReadSaysSo_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("rows");
        // Eleven empty texts after the name "abc".
        const QByteArray row = QByteArray("\x0b\x00\x00\x00\x00\x00\x03\x00"
                                          "abc",
                                          11) +
                               QByteArray(22, '\0');
        QTest::newRow("missing") << QByteArray() << "Plik \"nazwa.zbr\" nie istnieje!"
                                 << QStringList();
        QTest::newRow("not a list")
            << QByteArray("GIF89a") << "\"nazwa.zbr\" nie jest prawidłowym plikiem wyników!"
            << QStringList();
        // After the five-byte header comes one whole row and then ten bytes of another. The second
        // row promises a name of three characters but ends after "ab", so only the first can be
        // loaded.
        QTest::newRow("cut short")
            << QByteArray("LVF\x02\x00", 5) + row + row.left(10)
            << "Plik \"nazwa.zbr\" jest uszkodzony. Wczytano tylko część wyników."
            << QStringList{"abc"};
    }

    void aListThatCannotBeReadSaysSo()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QStringList, rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nazwa.zbr"));
        if (!bytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        chooseMenuItem(fixture, QStringLiteral("Wczytaj listę z pliku"));
        QPointer<QFileDialog> dialog;
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(modal())));
        // The dialog only offers files that exist; a file gone meanwhile is still possible.
        QMetaObject::invokeMethod(dialog, "fileSelected", Q_ARG(QString, path));
        dialog->close();
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = qobject_cast<QMessageBox *>(modal())));
        QCOMPARE(box->windowTitle(), QStringLiteral("Błąd I/O"));
        QCOMPARE(box->text(), message);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        box->close();
        // The tab opened for the file stays, with what could be read.
        QCOMPARE(fixture.shownNames(), rows);
        QCOMPARE(fixture.resultsArea()->activeView()->tab().caption(), path);
    }

    void aTabStillSearchingSavesItsStatusRow()
    {
        QTemporaryDir dir;
        // The engine answers late, so the tab holds nothing but its status row when it is saved.
        WindowFixture fixture({{"slow"}, {}, {}, {}});
        QVERIFY(fixture.show());
        fixture.search(QStringLiteral("music"));
        chooseMenuItem(fixture, QStringLiteral("Zapisz aktualną listę do pliku"));
        chooseFile(dir.filePath(QStringLiteral("trwa")), QDialogButtonBox::Save);
        // The file is read back with the loader itself, with no second window, and is complete as
        // soon as the save dialog has been answered.
        const LoadedResultList saved = LoadResultList(dir.filePath(QStringLiteral("trwa.zbr")));
        QCOMPARE(saved.rows.size(), 1);
        QVERIFY(saved.rows.first().isStatus);
        QCOMPARE(saved.rows.first()[ResultRecord::Name], QStringLiteral("Trwa wyszukiwanie . . ."));
        QFile file(dir.filePath(QStringLiteral("trwa.zbr")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Ten further texts, picture 3.
        QCOMPARE(file.readAll().mid(5, 6), QByteArray("\x0a\x00\x03\x00\x00\x00", 6));
    }

    void searchWithinShowsItsPlaceholderUntilSomethingIsTyped()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QPointer<QWidget> dialog = searchWithinLinux(fixture);
        QVERIFY(dialog);
        auto *box = dialog->findChild<QLineEdit *>();
        QCOMPARE(box->placeholderText(), QStringLiteral("<Wyrazy do wyszukiwania w wynikach>"));
        QCOMPARE(box->text(), QString());
        // The placeholder is no text to look for: the dialog stays.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(fixture.tabButtonTexts().size(), 1);

        // The shipped English texts replace it.
        QVERIFY(fixture.applyShippedEnglish());
        QTRY_COMPARE(box->placeholderText(),
                     QStringLiteral("<Words to search for in the results>"));
    }

    void searchWithinCollectsTheMatchingRows()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QPointer<QWidget> dialog = searchWithinLinux(fixture);
        QVERIFY(dialog);
        QCOMPARE(dialog->size(), QSize(283, 88));
        auto *box = dialog->findChild<QLineEdit *>();
        // The button's own caption in brackets does nothing; the dialog stays.
        QTest::keyClicks(box, QStringLiteral("<Szukaj>"));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        box->clear();
        QTest::keyClicks(box, QStringLiteral("LINUX"));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(!dialog);
        QCOMPARE(fixture.resultsArea()->activeView()->tab().caption(),
                 QStringLiteral("Wyszukiwanie w \"linux\" - \"LINUX\""));
        QCOMPARE(fixture.shownNames(),
                 QStringList({"Linux Mint 9 DVD", "Ubuntu linux 10.04 CD", "Old Linux Movie",
                              "linux kernel notes", "Lonely Linux"}));
    }
};

// The application object made here is what the window classes and the simulated keys of these
// tests rely on.
QTEST_MAIN(TestHistoryAndLists)
#include "tst_historyandlists.moc"
