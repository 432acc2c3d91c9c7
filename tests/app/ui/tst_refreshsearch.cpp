// "Odśwież wyszukiwanie" as a person uses it, with F5 and from a tab's menu: the tab's phrase
// searched anew in its place with the engines, filters and pages of now, a running search
// stopped first, and nothing done where a tab has no phrase to search (the empty tab, a loaded
// list, a search within results). Against plug-ins whose sites answer on loopback.
#include "historyfile.h"
#include "programfolder.h"
#include "resultlistfile.h"
#include "resultsarea.h"
#include "resultview.h"
#include "searchfilters.h"
#include "tabbutton.h"
#include "tabstrip.h"
#include "windowfixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

const QString kRefresh = QStringLiteral("Odśwież wyszukiwanie");
const QString kWorking = QStringLiteral("Trwa wyszukiwanie . . .");

void pressF5(WindowFixture &fixture)
{
    MainWindow &window = fixture.window();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keySequence(&window, QKeySequence(Qt::Key_F5));
}

// Right-clicks the tab's button, as the desktop then asks for its menu; the menu on show.
QMenu *openTabMenu(WindowFixture &fixture, int index)
{
    TabButton *button = fixture.resultsArea()->tabStrip()->buttons().value(index);
    if (!button)
        return nullptr;
    const QPoint pos(10, button->height() / 2);
    QTest::mouseClick(button, Qt::RightButton, {}, pos);
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, button->mapToGlobal(pos));
    QApplication::sendEvent(button, &request);
    QMenu *menu = fixture.resultsArea()->tabMenu();
    return QTest::qWaitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
}

QAction *refreshItem(QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    const auto found = std::find_if(actions.begin(), actions.end(),
                                    [](QAction *action) { return action->text() == kRefresh; });
    return found == actions.end() ? nullptr : *found;
}

// How often the history counts phrase; 0 when it is not there.
int historyCount(WindowFixture &fixture, const QString &phrase)
{
    for (const HistoryEntry &entry :
         readHistoryForDisplay(fixture.program().folder().searchHistoryFile())) {
        if (entry.text == phrase)
            return entry.count.toInt();
    }
    return 0;
}

int requestsTo(const std::string &host)
{
    const auto requests = siteRequests();
    return static_cast<int>(
        std::count_if(requests.begin(), requests.end(),
                      [&host](const RecordedRequest &request) { return request.host == host; }));
}

} // namespace

class TestRefreshSearch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        setStandardPages();
        loopbackSite().clearRequests();
    }
    void cleanup() { closeOtherWindows(); }

    void f5SearchesTheActiveTabAnewInItsPlace()
    {
        WindowFixture fixture({{"alpha", "beta"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("mint")));
        const QStringList buttons = fixture.tabButtonTexts();
        QCOMPARE(buttons.size(), 2);
        QTest::mouseClick(fixture.resultsArea()->tabStrip()->buttons()[0], Qt::LeftButton);
        QCOMPARE(fixture.activeButton(), 0);
        QCOMPARE(fixture.shownNames().size(), 6);
        ResultView *view = fixture.resultsArea()->activeView();
        QHeaderView *header = view->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        QVERIFY(header->isSortIndicatorShown());

        // The pages and filters of now: alpha lists other rows, and one of them is black-listed.
        loopbackSite().setPage(
            "alpha.test", {pageOfLines({"Linux anew^^^1 MB^^^Alpha", "Linux black^^^1 MB^^^Alpha",
                                        "Another linux^^^2 MB^^^Alpha"})});
        fixture.program().filters().blacklist = QStringLiteral("black");
        loopbackSite().clearRequests();
        QSignalSpy ended(&fixture.program().session(), &SearchSession::searchEnded);
        pressF5(fixture);

        // In place: the same tab, caption and button, active as it was, working again.
        QCOMPARE(fixture.resultsArea()->activeView(), view);
        QCOMPARE(fixture.shownNames(), QStringList{kWorking});
        QVERIFY(!view->showGrid());
        QVERIFY(!header->isSortIndicatorShown());
        QCOMPARE(fixture.tabButtonTexts(), buttons);
        QCOMPARE(fixture.activeButton(), 0);
        QCOMPARE(view->tab().caption(), QStringLiteral("linux"));
        QCOMPARE(historyCount(fixture, QStringLiteral("linux")), 2);
        QCOMPARE(historyCount(fixture, QStringLiteral("mint")), 1);

        QVERIFY(ended.wait(10000));
        QTRY_COMPARE(fixture.shownNames().size(), 3);
        QCOMPARE(ended.size(), 1);
        QStringList names = fixture.shownNames();
        names.sort();
        QCOMPARE(names, QStringList({"Another linux", "Beta linux hit", "Linux anew"}));
        QCOMPARE(requestsTo("alpha.test"), 1);
        QCOMPARE(requestsTo("beta.test"), 1);
        QTRY_COMPARE(fixture.panel(StatusPanel::ResultCount),
                     QStringLiteral("Liczba wyników :  3"));
        // The other tab keeps its rows.
        QCOMPARE(fixture.program().session().tabs().at(1)->resultCount(), 6);
    }

    void aRunningSearchStopsAndStartsAgain()
    {
        WindowFixture fixture({{"slow"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QSignalSpy ended(&fixture.program().session(), &SearchSession::searchEnded);
        fixture.search(QStringLiteral("music"));
        QTest::qWait(500);
        QCOMPARE(fixture.shownNames(), QStringList{kWorking});
        pressF5(fixture);
        QCOMPARE(fixture.shownNames(), QStringList{kWorking});
        // No stop is reported: the search goes on.
        QVERIFY(fixture.panel(StatusPanel::Message) != QStringLiteral("Wyszukiwanie zakończone"));
        QCOMPARE(fixture.program().session().requests().rows().size(), 1);

        QVERIFY(ended.wait(10000));
        // Long after the first request would have answered.
        QTest::qWait(1000);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(fixture.shownNames(), QStringList{"Slow hit"});
        QCOMPARE(requestsTo("slow.test"), 2);
        QCOMPARE(historyCount(fixture, QStringLiteral("music")), 2);
    }

    void theTabMenuRefreshesItsTabAndTheActiveOneStays()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("mint")));
        const QStringList mintRows = fixture.shownNames();
        QCOMPARE(fixture.activeButton(), 1);
        ResultTab *linux = fixture.program().session().tabs().at(0);
        QSignalSpy ended(&fixture.program().session(), &SearchSession::searchEnded);

        QMenu *menu = openTabMenu(fixture, 0);
        QVERIFY(menu);
        QAction *item = refreshItem(menu);
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F5));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QTRY_VERIFY(!menu->isVisible());

        QCOMPARE(linux->model().rowCount(), 1);
        QVERIFY(!linux->resultsShown());
        QCOMPARE(fixture.activeButton(), 1);
        QCOMPARE(fixture.shownNames(), mintRows);
        QVERIFY(ended.wait(10000));
        QCOMPARE(linux->resultCount(), 5);
        QCOMPARE(historyCount(fixture, QStringLiteral("linux")), 2);
    }

    void noRefreshWhereATabHasNoPhrase_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("the empty tab") << "Nowe wyszukiwanie";
        QTest::newRow("a loaded list") << "list";
        QTest::newRow("a search within") << "within";
    }

    void noRefreshWhereATabHasNoPhrase()
    {
        QFETCH(QString, tab);
        QTemporaryDir dir;
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        if (tab == u"list") {
            const QString list = dir.filePath(QStringLiteral("linux.zbr"));
            ResultRecord row;
            row[ResultRecord::Name] = QStringLiteral("Saved linux");
            QVERIFY(SaveResultList({row}, list));
            chooseMenuItem(fixture, QStringLiteral("Wczytaj listę z pliku"));
            chooseFile(list, QDialogButtonBox::Open);
            QTRY_COMPARE(fixture.shownNames(), QStringList{"Saved linux"});
        } else if (tab == u"within") {
            QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
            MainWindow &window = fixture.window();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::keySequence(&window, QKeySequence("Ctrl+F"));
            QPointer<QWidget> dialog;
            QTRY_VERIFY((dialog = QApplication::activeModalWidget()));
            QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("mint"));
            QTest::keyClick(dialog->findChild<QLineEdit *>(), Qt::Key_Return);
            QTRY_VERIFY(!dialog);
            QCOMPARE(fixture.shownNames(), QStringList{"Linux Mint 9 DVD"});
        }
        const QStringList shown = fixture.shownNames();
        const int tabs = fixture.program().session().tabs().count();
        const int active = fixture.activeButton();
        const int linuxCounted = historyCount(fixture, QStringLiteral("linux"));
        loopbackSite().clearRequests();

        pressF5(fixture);
        QTest::qWait(300);
        QCOMPARE(fixture.shownNames(), shown);
        QCOMPARE(fixture.program().session().tabs().count(), tabs);
        QCOMPARE(fixture.activeButton(), active);
        QVERIFY(fixture.program().session().requests().isEmpty());
        QCOMPARE(siteRequests().size(), size_t(0));
        QCOMPARE(historyCount(fixture, QStringLiteral("linux")), linuxCounted);

        QMenu *menu = openTabMenu(fixture, active);
        QVERIFY(menu);
        QVERIFY(refreshItem(menu));
        QVERIFY(!refreshItem(menu)->isEnabled());
        menu->close();
        // The live search's tab beside it can be refreshed.
        if (tab == u"within") {
            menu = openTabMenu(fixture, 0);
            QVERIFY(menu);
            QVERIFY(refreshItem(menu)->isEnabled());
            menu->close();
        }
    }
};

QTEST_MAIN(TestRefreshSearch)
#include "tst_refreshsearch.moc"
