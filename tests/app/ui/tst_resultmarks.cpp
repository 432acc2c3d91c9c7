// Results already seen: rows whose .torrent address stands in the link history carry a mark in
// their name cell and say when in their hint; "Ukryj wyniki z historii" (menu and search options,
// kept in config.ini) takes them out of the lists only; marks come as addresses enter the
// history, in every open tab. Driven through the menus, the dialogs and the mouse against sites on
// loopback.
#include "bencodetext.h"
#include "historymarkicon.h"
#include "historywindow.h"
#include "hoverhintwindow.h"
#include "resultlistfile.h"
#include "resultsarea.h"
#include "resultview.h"
#include "resultviewmodel.h"
#include "tabbutton.h"
#include "tabstrip.h"
#include "testfiles.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

const QByteArray kTorrent = "d" + str("announce") + str("http://127.0.0.1:1/announce") +
                            str("info") + "d" + str("length") + "i5e" + str("name") + str("seen") +
                            str("piece length") + "i16384e" + str("pieces") +
                            str(QByteArray(20, 'p')) + "ee";

const QString kSeen = QStringLiteral("Seen before");
const QString kFresh = QStringLiteral("Fresh one");
const QString kNeedsLink = QStringLiteral("Needs link");
const QString kHide = QStringLiteral("Ukryj wyniki z historii");
// The link history of an earlier run: "Seen before" and the address the details page of "Needs
// link" gives.
const QByteArray kEarlierHistory = "http://files.test/seen^^||^^01.02.2026^^||^^2\r\n"
                                   "http://files.test/found^^||^^03.02.2026^^||^^1\r\n";

std::string row(const QString &name, const char *details, const char *torrent)
{
    return name.toStdString() + "^^^1 MB^^^Alpha^^^Apps^^^2010^^^5^^^1^^^" + details + "^^^" +
           torrent;
}

void setMarkPages()
{
    LoopbackSite &site = loopbackSite();
    site.setPage("alpha.test",
                 {pageOfLines({row(kSeen, "", "http://files.test/seen"),
                               row(kFresh, "", "http://files.test/fresh"),
                               row(kNeedsLink, "http://details.test/", ""),
                               row(QStringLiteral("Other"), "", "http://files.test/o")})});
    site.setPage("files.test", {kTorrent.toStdString(), "application/x-bittorrent"});
    site.setPage("details.test", {"<a href=http://files.test/found>Pobierz</a>"});
}

ResultView *listOf(WindowFixture &fixture, const QString &caption)
{
    return fixture.window().findChild<ResultView *>(QStringLiteral("resultList_") +
                                                    ResultTab::listNameFor(caption));
}

int rowNamed(const ResultView *view, const QString &name)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == name)
            return row;
    }
    return -1;
}

bool markedInList(const ResultView *view, const QString &name)
{
    const int row = rowNamed(view, name);
    return row >= 0 && !view->model()->index(row, 0).data(Qt::DecorationRole).isNull();
}

// Whether the list paints the mark's blue in the row's name cell, as the screen shows it.
bool markPainted(ResultView *view, const QString &name)
{
    const int row = rowNamed(view, name);
    if (row < 0)
        return false;
    const QImage shown = view->viewport()->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QRectF logical = view->visualRect(view->model()->index(row, 0));
    const QRect cell(QRectF(logical.topLeft() * ratio, logical.size() * ratio).toRect());
    const QColor disc = drawHistoryMark(1).pixelColor(kHistoryMarkSize / 2, kHistoryMarkSize / 4);
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (shown.pixelColor(x, y) == disc)
                return true;
        }
    }
    return false;
}

// A window over the alpha plug-in whose link history is kEarlierHistory.
struct MarkedWindow
{
    explicit MarkedWindow(const QByteArray &configIni = {})
        : fixture({{"alpha"}, {}, configIni, {}})
    {
        (void)writeFile(fixture.program().folder().linkHistoryFile(), kEarlierHistory);
    }

    // Shows the window and searches for "linux" to the end, until the row of the history is
    // marked: the list, or nullptr when any of it failed.
    ResultView *searched()
    {
        if (!fixture.show() || !fixture.searchToTheEnd(QStringLiteral("linux")))
            return nullptr;
        ResultView *view = fixture.resultsArea()->activeView();
        return QTest::qWaitFor([view] { return markedInList(view, kSeen); }) ? view : nullptr;
    }

    WindowFixture fixture;
};

QStringList namesOfTab(const ResultView *view)
{
    QStringList names;
    for (const ResultRecord &record : view->tab().model().records())
        names.append(record[ResultRecord::Name]);
    return names;
}

// Opens the menu bar's "Edycja" as with the mouse: the state of its items is set on opening.
QMenu *openEditMenu(WindowFixture &fixture)
{
    QMenuBar *bar = fixture.menuBar();
    for (QAction *top : bar->actions()) {
        if (top->text() != u"Edycja")
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QMenu *menu = top->menu();
        return QTest::qWaitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
    }
    return nullptr;
}

QAction *hideItem(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == kHide)
            return action;
    }
    return nullptr;
}

QWidget *modal()
{
    return QApplication::activeModalWidget();
}

} // namespace

class TestResultMarks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setMarkPages(); }
    void cleanup() { closeOtherWindows(); }

    void aRowOfTheHistoryIsMarkedInItsNameCellAndSaysWhenInItsHint()
    {
        MarkedWindow marked;
        WindowFixture &fixture = marked.fixture;
        ResultView *view = marked.searched();
        QVERIFY(view);
        QTRY_VERIFY(markPainted(view, kSeen));
        QVERIFY(!markedInList(view, kFresh) && !markPainted(view, kFresh));
        QVERIFY(!markedInList(view, kNeedsLink));
        // The columns keep their places: no column is added.
        QCOMPARE(view->model()->columnCount(), 7);

        auto *hint = fixture.window().findChild<HoverHintWindow *>(QStringLiteral("hoverHint"));
        const QRect seen = view->visualRect(view->model()->index(rowNamed(view, kSeen), 0));
        QTest::mouseMove(view->viewport(), seen.center());
        QTRY_VERIFY(hint->isVisible());
        QVERIFY2(hint->text().endsWith(QStringLiteral("<br><b>W historii:</b> 01.02.2026")),
                 qPrintable(hint->text()));
        const QRect fresh = view->visualRect(view->model()->index(rowNamed(view, kFresh), 0));
        QTest::mouseMove(view->viewport(), fresh.center());
        QTRY_VERIFY(hint->text().contains(kFresh));
        QVERIFY2(!hint->text().contains(QStringLiteral("W historii")), qPrintable(hint->text()));

        // In the shipped English texts.
        QVERIFY(fixture.applyShippedEnglish());
        QTest::mouseMove(view->viewport(), seen.center());
        QTRY_VERIFY(hint->text().endsWith(QStringLiteral("<b>In the history:</b> 01.02.2026")));
    }

    void hiddenRowsLeaveTheListButNotTheTab()
    {
        QTemporaryDir dir;
        MarkedWindow marked;
        WindowFixture &fixture = marked.fixture;
        ResultView *view = marked.searched();
        QVERIFY(view);
        QTRY_COMPARE(fixture.panel(StatusPanel::ResultCount),
                     QStringLiteral("Liczba wyników :  4"));

        chooseMenuItem(fixture, kHide);
        QCOMPARE(fixture.shownNames(), QStringList({kFresh, kNeedsLink, QStringLiteral("Other")}));
        QTRY_COMPARE(fixture.panel(StatusPanel::ResultCount),
                     QStringLiteral("Liczba wyników :  3"));
        QCOMPARE(namesOfTab(view).size(), 4);

        // A saved list holds every row.
        chooseMenuItem(fixture, QStringLiteral("Zapisz aktualną listę do pliku"));
        chooseFile(dir.filePath(QStringLiteral("linux")), QDialogButtonBox::Save);
        QTRY_VERIFY(readFile(dir.filePath(QStringLiteral("linux.zbr"))).startsWith("LVF"));
        const LoadedResultList saved = LoadResultList(dir.filePath(QStringLiteral("linux.zbr")));
        QCOMPARE(saved.rows.size(), 4);
        QCOMPARE(saved.rows.first()[ResultRecord::Name], kSeen);

        // The search within the results looks at every row; its own list hides the same.
        fixture.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window()));
        QTest::keySequence(&fixture.window(), QKeySequence(QStringLiteral("Ctrl+F")));
        QPointer<QWidget> dialog;
        QTRY_VERIFY((dialog = modal()) && dialog->objectName() == u"searchWithinDialog");
        QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("e"));
        QTest::keyClick(dialog->findChild<QLineEdit *>(), Qt::Key_Return);
        QTRY_VERIFY(!dialog);
        ResultView *within = fixture.resultsArea()->activeView();
        QVERIFY(within != view);
        QCOMPARE(namesOfTab(within),
                 QStringList({kSeen, kFresh, kNeedsLink, QStringLiteral("Other")}));
        QCOMPARE(fixture.shownNames(), QStringList({kFresh, kNeedsLink, QStringLiteral("Other")}));

        // Shown again, marked.
        chooseMenuItem(fixture, kHide);
        QCOMPARE(fixture.shownNames().size(), 4);
        QVERIFY(markedInList(within, kSeen));
        QTRY_COMPARE(fixture.panel(StatusPanel::ResultCount),
                     QStringLiteral("Liczba wyników :  4"));
    }

    void theChoiceIsKeptInTheConfigurationAndReadBack()
    {
        QByteArray savedConfig;
        {
            MarkedWindow marked;
            WindowFixture &fixture = marked.fixture;
            QVERIFY(fixture.show());
            QMenu *edit = openEditMenu(fixture);
            QVERIFY(edit);
            QAction *item = hideItem(edit);
            QVERIFY(item && item->isCheckable() && !item->isChecked());
            edit->close();

            // Ticked in the search options.
            chooseMenuItem(fixture, QStringLiteral("Opcje wyszukiwania"));
            QPointer<QWidget> options;
            QTRY_VERIFY((options = modal()) && options->objectName() == u"searchOptions");
            auto *box = options->findChild<QCheckBox *>(QStringLiteral("hideHistory"));
            QVERIFY(box && !box->isChecked());
            QCOMPARE(box->text(), kHide);
            QVERIFY(options->rect().contains(box->geometry()));
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            QVERIFY(box->isChecked());
            QTest::keyClick(options, Qt::Key_Escape);
            QTRY_VERIFY(!options->isVisible());

            edit = openEditMenu(fixture);
            QVERIFY(edit && hideItem(edit)->isChecked());
            edit->close();

            fixture.window().exitProgram();
            savedConfig = readFile(fixture.program().folder().configFile());
        }
        QVERIFY2(savedConfig.contains("\r\nUkryjZHistorii=1\r\n"), savedConfig.constData());
        QVERIFY(savedConfig.indexOf("[AdvSearch]") < savedConfig.indexOf("UkryjZHistorii"));

        // The next start hides the rows at once, and both places show the choice.
        MarkedWindow marked(savedConfig);
        WindowFixture &fixture = marked.fixture;
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QTRY_COMPARE(fixture.shownNames(),
                     QStringList({kFresh, kNeedsLink, QStringLiteral("Other")}));
        QMenu *edit = openEditMenu(fixture);
        QVERIFY(edit && hideItem(edit)->isChecked());
        edit->close();
        chooseMenuItem(fixture, QStringLiteral("Opcje wyszukiwania"));
        QPointer<QWidget> options;
        QTRY_VERIFY((options = modal()) && options->objectName() == u"searchOptions");
        auto *box = options->findChild<QCheckBox *>(QStringLiteral("hideHistory"));
        QVERIFY(box->isChecked());
        // Unticked there, the rows come back at once.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QCOMPARE(fixture.shownNames().size(), 4);
        QTest::keyClick(options, Qt::Key_Escape);
    }

    void aMarkComesAsTheAddressEntersTheHistoryInEveryTab()
    {
        QTemporaryDir folder;
        MarkedWindow marked("[DefaultTorr]\r\nDir=" + folder.path().toUtf8() + "\r\n");
        WindowFixture &fixture = marked.fixture;
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("mint")));
        ResultView *first = listOf(fixture, QStringLiteral("linux"));
        ResultView *second = listOf(fixture, QStringLiteral("mint"));
        QVERIFY(first && second && fixture.resultsArea()->activeView() == second);
        QTRY_VERIFY(markedInList(first, kSeen) && markedInList(second, kSeen));
        QVERIFY(!markedInList(first, kFresh));

        // Downloaded in the second tab: marked in both, the first one never shown meanwhile.
        chooseFromRowMenu(fixture, rowNamed(second, kFresh),
                          QStringLiteral("Ściągnij plik .torrent"));
        QTRY_VERIFY(markedInList(second, kFresh));
        QVERIFY(markedInList(first, kFresh));
        QVERIFY(first->isHidden());
        QVERIFY(!markedInList(first, QStringLiteral("Other")));

        // With the rows of the history hidden, a row leaves as its address comes in.
        chooseMenuItem(fixture, kHide);
        QCOMPARE(fixture.shownNames(), QStringList({kNeedsLink, QStringLiteral("Other")}));
        chooseFromRowMenu(fixture, rowNamed(second, QStringLiteral("Other")),
                          QStringLiteral("Zawartość pliku .torrent"));
        QTRY_COMPARE(fixture.shownNames(), QStringList({kNeedsLink}));
        QTRY_COMPARE(fixture.panel(StatusPanel::ResultCount),
                     QStringLiteral("Liczba wyników :  1"));
        // The first tab, shown again, hides the same.
        QTest::mouseClick(fixture.resultsArea()->tabStrip()->buttons().first(), Qt::LeftButton);
        QTRY_VERIFY(fixture.resultsArea()->activeView() == first);
        QCOMPARE(fixture.shownNames(), QStringList({kNeedsLink}));
        QTRY_COMPARE(fixture.panel(StatusPanel::ResultCount),
                     QStringLiteral("Liczba wyników :  1"));
    }

    void aRowWhoseAddressADetailsPageGivesIsMarkedOnceItIsFound()
    {
        UrlCatcher torrentProgram;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &torrentProgram, "open");
        const auto unset =
            qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        QTemporaryDir folder;
        MarkedWindow marked("[DefaultTorr]\r\nDir=" + folder.path().toUtf8() + "\r\n");
        WindowFixture &fixture = marked.fixture;
        ResultView *view = marked.searched();
        QVERIFY(view);
        QVERIFY(!markedInList(view, kNeedsLink));
        const QByteArray history = readFile(fixture.program().folder().linkHistoryFile());

        // Opened in the torrent program: the fetch finds an address of the history, and opening
        // counts nothing.
        chooseFromRowMenu(fixture, rowNamed(view, kNeedsLink),
                          QStringLiteral("Otwórz w domyślnym programie"));
        QTRY_VERIFY(markedInList(view, kNeedsLink));
        QTRY_COMPARE(torrentProgram.opened.size(), 1);
        QCOMPARE(readFile(fixture.program().folder().linkHistoryFile()), history);
    }

    void aStatusRowIsNeverMarkedNorHidden()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lista.zbr"));
        ResultRecord status = ResultRecord::statusRow(QStringLiteral("Trwa wyszukiwanie . . ."));
        status[ResultRecord::TorrentURL] = QStringLiteral("http://files.test/seen");
        ResultRecord result;
        result[ResultRecord::Name] = kSeen;
        result[ResultRecord::TorrentURL] = QStringLiteral("http://files.test/seen");
        QVERIFY(SaveResultList({status, result}, path));

        MarkedWindow marked;
        WindowFixture &fixture = marked.fixture;
        QVERIFY(fixture.show());
        chooseMenuItem(fixture, QStringLiteral("Wczytaj listę z pliku"));
        chooseFile(path, QDialogButtonBox::Open);
        QTRY_COMPARE(fixture.shownNames(),
                     QStringList({QStringLiteral("Trwa wyszukiwanie . . ."), kSeen}));
        ResultView *view = fixture.resultsArea()->activeView();
        QTRY_VERIFY(markedInList(view, kSeen));
        QVERIFY(!markedInList(view, QStringLiteral("Trwa wyszukiwanie . . .")));

        chooseMenuItem(fixture, kHide);
        QCOMPARE(fixture.shownNames(), QStringList({QStringLiteral("Trwa wyszukiwanie . . .")}));
        QTRY_COMPARE(fixture.panel(StatusPanel::ResultCount),
                     QStringLiteral("Liczba wyników :  0"));

        // A live tab's "Trwa wyszukiwanie" stays too.
        fixture.search(QStringLiteral("linux"));
        QCOMPARE(fixture.shownNames(), QStringList({QStringLiteral("Trwa wyszukiwanie . . .")}));
    }

    void aDeletedLinkLosesItsMark()
    {
        MarkedWindow marked;
        WindowFixture &fixture = marked.fixture;
        ResultView *view = marked.searched();
        QVERIFY(view);
        QVERIFY(markedInList(view, kSeen));
        chooseMenuItem(fixture, QStringLiteral("Historia wyszukiwania"));
        QPointer<HistoryWindow> history;
        QTRY_VERIFY((history = qobject_cast<HistoryWindow *>(modal())));
        QTest::mouseClick(history->findChildren<QPushButton *>().value(1), Qt::LeftButton);
        QCOMPARE(history->shownKind(), HistoryWindow::Kind::Links);
        // "Usuń" on the first of the sorted addresses, "http://files.test/found".
        history->list()->setCurrentRow(0);
        QTest::keyClick(history->list(), Qt::Key_Delete);
        QVERIFY(markedInList(view, kSeen));
        history->list()->setCurrentRow(0);
        QTest::keyClick(history->list(), Qt::Key_Delete);
        QTRY_VERIFY(!markedInList(view, kSeen));
        history->close();
    }
};

QTEST_MAIN(TestResultMarks)
#include "tst_resultmarks.moc"
