// The main window driven as a person drives it, against real plug-ins whose sites answer on
// loopback: searching, tabs, stopping and closing, failures, the tab strip, sorting, colours,
// the row hint, the context menu, the filter dialogs and closing the window.
#include "enginestatusdock.h"
#include "hoverhintwindow.h"
#include "languagetexts.h"
#include "mainwindow.h"
#include "resultsarea.h"
#include "resultview.h"
#include "searchbox.h"
#include "searchcategoriesdialog.h"
#include "searchoptionsdialog.h"
#include "statuspanels.h"
#include "tabbutton.h"
#include "tabstrip.h"
#include "trayicon.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

// Runs act on the next modal window or popup menu once it shows, so that the code that opens it
// may block.
void whenShown(std::function<QWidget *()> find, std::function<void(QWidget *)> act)
{
    // The callables are captured by value because this function returns long before the timer
    // fires. The timer has no parent and frees itself after its single use. It has to be armed
    // before the step that opens the window, since that step may block in an event loop of its
    // own, and the timer keeps firing in there.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, find, act] {
        if (QWidget *shown = find(); shown && shown->isVisible()) {
            // Stopping comes before act, because act may run an event loop in which the timer
            // would otherwise fire again and act twice. The deletion is deferred since this code
            // runs inside the timer's own signal.
            poll->stop();
            poll->deleteLater();
            act(shown);
        }
    });
    poll->start();
}

void whenModalShows(std::function<void(QWidget *)> act)
{
    whenShown([] { return QApplication::activeModalWidget(); }, std::move(act));
}

void whenPopupShows(std::function<void(QWidget *)> act)
{
    // A menu is a popup and not a modal window, so it is found through a different query.
    whenShown([] { return QApplication::activePopupWidget(); }, std::move(act));
}

QLineEdit *boxLabelled(QWidget *dialog, const QString &label)
{
    // The box is reached through the label that names it, by the buddy link between them. The
    // result is null when no label has exactly this text or when its buddy is not a line edit.
    for (QLabel *candidate : dialog->findChildren<QLabel *>()) {
        if (candidate->text() == label)
            return qobject_cast<QLineEdit *>(candidate->buddy());
    }
    return nullptr;
}

QAction *menuItem(QMenuBar *bar, const QString &menu, const QString &item)
{
    // Both captions must match exactly, and only direct entries of a menu are searched, not those
    // of submenus. The menu is not opened, so this also serves to read an item's state or to
    // trigger it without the mouse.
    for (QAction *top : bar->actions()) {
        if (top->text() != menu || !top->menu())
            continue;
        for (QAction *action : top->menu()->actions()) {
            if (action->text() == item)
                return action;
        }
    }
    return nullptr;
}

// Opens the menu bar's menu and clicks the item, as with the mouse.
void clickMenuItem(QMenuBar *bar, const QString &menu, const QString &item)
{
    QAction *top = nullptr;
    for (QAction *candidate : bar->actions()) {
        if (candidate->text() == menu)
            top = candidate;
    }
    // The check stands before the first use of top: a caption that is not in the bar ends the
    // helper here instead of dereferencing null.
    QVERIFY2(top, qPrintable(menu));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    QMenu *popup = top->menu();
    // The popup has to be on screen before the item is clicked, because the click goes to the
    // position the item has in the open menu.
    QVERIFY(QTest::qWaitFor([popup] { return popup->isVisible(); }));
    QAction *action = menuItem(bar, menu, item);
    QVERIFY2(action, qPrintable(item));
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
}

QPoint rowCentre(const ResultView *view, int row, int column = 0)
{
    // The position is relative to the viewport, which is where the simulated mouse events are
    // sent.
    return view->visualRect(view->model()->index(row, column)).center();
}

int rowOf(const QStringList &names, const QString &name)
{
    // A name that is not in the list gives -1.
    return static_cast<int>(names.indexOf(name));
}

// The five rows the alpha engine gives. Apart from them, the tests count on their sizes, seeds and
// addresses as well.
const QStringList kAlphaNames = {"Linux Mint 9 DVD", "Ubuntu linux 10.04 CD", "Old Linux Movie",
                                 "linux kernel notes", "Lonely Linux"};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setStandardPages(); }

    // This runs before every test and every data row, so the requests a test counts are its own.
    void init() { loopbackSite().clearRequests(); }

    // A test that switched the language and failed half-way leaves the next one the built-in
    // texts.
    void cleanup()
    {
        // The texts belong to one shared instance that outlives the fixtures, so a language left
        // switched on would reach the next window too.
        LanguageTexts::instance().applyLanguage(QString(), LanguageTexts::kBuiltinLanguage);
    }

    void firstShowLeavesTheWindowReadyWithTheEmptyTab()
    {
        WindowFixture fixture({{"alpha", "beta"}, {}, {}, {}});
        QVERIFY(fixture.show());
        MainWindow &window = fixture.window();
        QCOMPARE(window.windowTitle(), QStringLiteral("Zembrax v.1.6"));
        QCOMPARE(window.size(), QSize(716, 587));
        QCOMPARE(fixture.panel(StatusPanel::SearchState), QStringLiteral("Gotowy"));
        QVERIFY2(fixture.panel(StatusPanel::Language)
                     .startsWith(QStringLiteral("Język Twojego systemu  : ")),
                 qPrintable(fixture.panel(StatusPanel::Language)));
        QCOMPARE(fixture.tabButtonTexts(), QStringList{"  Nowe wyszukiwanie  "});
        QCOMPARE(fixture.shownNames(), QStringList{});
        QTRY_COMPARE(fixture.panel(StatusPanel::ResultCount),
                     QStringLiteral("Liczba wyników :  0"));
        QCOMPARE(fixture.panel(StatusPanel::Progress), QStringLiteral("Zakończone :  2 / 2"));

        QVERIFY(fixture.searchBox()->hasFocus());
        QCOMPARE(fixture.searchBox()->placeholderText(), QString());
        QCOMPARE(fixture.part<QPushButton>("findButton")->text(), QStringLiteral("Szukaj"));
        QCOMPARE(fixture.part<QPushButton>("stopButton")->text(), QStringLiteral("Zatrzymaj"));

        const QAbstractItemModel *engines =
            fixture.part<EngineStatusDock>("engineDock")->list()->model();
        QCOMPARE(engines->rowCount(), 2);
        QCOMPARE(engines->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Wtyczka"));
        QCOMPARE(engines->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Status"));
        QCOMPARE(engines->index(0, 1).data().toString(), QStringLiteral("Zakończone"));
        QCOMPARE(engines->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
    }

    void placeholderShowsOnlyWhileTheEmptyBoxIsUnfocused()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        fixture.part<QPushButton>("stopButton")->setFocus();
        QTRY_COMPARE(fixture.searchBox()->placeholderText(),
                     QStringLiteral("<Podaj wyrazy do wyszukania na stronach torrent>"));
        QCOMPARE(fixture.searchBox()->palette().color(QPalette::PlaceholderText),
                 QColor(168, 168, 168));
        QTest::mouseClick(fixture.searchBox(), Qt::LeftButton);
        QCOMPARE(fixture.searchBox()->placeholderText(), QString());

        // Enter in the empty box searches nothing.
        QTest::keyClick(fixture.searchBox(), Qt::Key_Return);
        QCOMPARE(fixture.program().session().tabs().count(), 1);
        QCOMPARE(fixture.program().session().nextRequestId(), 0);
    }

    void searchShowsTheRowsAndTheStatusTexts()
    {
        WindowFixture fixture({{"alpha"}, {"engine03.so"}, {}, {}});
        QVERIFY(fixture.show());
        QSignalSpy balloons(fixture.part<TrayIcon>("trayIcon"), &TrayIcon::balloonShown);
        QSignalSpy ended(&fixture.program().session(), &SearchSession::searchEnded);

        // One trailing space is dropped from the phrase.
        fixture.search(QStringLiteral("linux "));
        QCOMPARE(fixture.shownNames(), QStringList{"Trwa wyszukiwanie . . ."});
        QCOMPARE(fixture.tabButtonTexts(), QStringList{"  linux  "});
        QCOMPARE(fixture.searchBox()->text(), QString());
        QVERIFY(fixture.part<QPushButton>("stopButton")->hasFocus());
        QTRY_COMPARE(fixture.panel(StatusPanel::SearchState), QStringLiteral("Wyszukiwanie ..."));

        QVERIFY(ended.wait(10000));
        QTRY_COMPARE(fixture.panel(StatusPanel::SearchState), QStringLiteral("Gotowy"));
        const QStringList names = fixture.shownNames();
        QCOMPARE(names.size(), 8);
        for (const QString &name : kAlphaNames)
            QVERIFY2(names.contains(name), qPrintable(name));
        QVERIFY(names.contains(QStringLiteral("Ubuntu 8.04 Desktop ISO")));
        QVERIFY(names.contains(QStringLiteral("Movie & Music 2008")));
        QVERIFY(names.contains(QStringLiteral("Album FLAC")));
        QTRY_COMPARE(fixture.panel(StatusPanel::ResultCount),
                     QStringLiteral("Liczba wyników :  8"));
        QCOMPARE(fixture.panel(StatusPanel::Progress), QStringLiteral("Zakończone :  2 / 2"));

        const int ubuntu = rowOf(names, QStringLiteral("Ubuntu 8.04 Desktop ISO"));
        const QStringList shownRow = {
            fixture.shownColumn(0)[ubuntu], fixture.shownColumn(1)[ubuntu],
            fixture.shownColumn(2)[ubuntu], fixture.shownColumn(3)[ubuntu],
            fixture.shownColumn(4)[ubuntu], fixture.shownColumn(5)[ubuntu],
            fixture.shownColumn(6)[ubuntu]};
        QCOMPARE(shownRow,
                 QStringList({"Ubuntu 8.04 Desktop ISO", "699.8 MB", "engine03.zembrax.test",
                              "Programy", "2008-04-24", "1,234", "56"}));

        std::vector<std::string> targets;
        for (const RecordedRequest &request : siteRequests())
            targets.push_back(request.target);
        std::sort(targets.begin(), targets.end());
        QCOMPARE(targets,
                 (std::vector<std::string>{"http://alpha.test/find?q=linux",
                                           "http://engine03.zembrax.test/search?q=linux"}));

        QCOMPARE(balloons.size(), 1);
        QCOMPARE(balloons[0][0].toString(), QStringLiteral("Wyszukiwanie zakończone"));
        QCOMPARE(balloons[0][1].toString(),
                 QStringLiteral("Zostało zakończone wyszukiwanie przy użyciu słowa linux. "
                                "Znaleziono 8 wyników pasujących do zadanych kryteriów.."));

        // The status list: both engines finished, each with the rows it gave this tab.
        const QAbstractItemModel *engines =
            fixture.part<EngineStatusDock>("engineDock")->list()->model();
        QMap<QString, QString> rows;
        for (int row = 0; row < engines->rowCount(); ++row) {
            QCOMPARE(engines->index(row, 1).data().toString(), QStringLiteral("Zakończone"));
            rows[engines->index(row, 0).data().toString()] =
                engines->index(row, 2).data().toString();
        }
        QCOMPARE(rows, (QMap<QString, QString>{{"alpha.so", "5"}, {"engine03.so", "3"}}));
    }

    void engineStatusFollowsTheActiveTabWhileSearching()
    {
        WindowFixture fixture({{"alpha", "slow"}, {}, {}, {}});
        QVERIFY(fixture.show());
        fixture.search(QStringLiteral("linux"));
        const QAbstractItemModel *engines =
            fixture.part<EngineStatusDock>("engineDock")->list()->model();
        auto rowOfFile = [engines](const QString &file) {
            for (int row = 0; row < engines->rowCount(); ++row) {
                if (engines->index(row, 0).data().toString() == file)
                    return row;
            }
            return -1;
        };
        auto statusOf = [&](const QString &file) {
            return engines->index(rowOfFile(file), 1).data().toString();
        };
        QCOMPARE(statusOf(QStringLiteral("slow.so")), QStringLiteral("Wyszukiwanie ..."));
        QCOMPARE(engines->index(rowOfFile(QStringLiteral("slow.so")), 1)
                     .data(Qt::ForegroundRole)
                     .value<QColor>(),
                 QColor(Qt::blue));
        QTRY_COMPARE(statusOf(QStringLiteral("alpha.so")), QStringLiteral("Zakończone"));
        QCOMPARE(statusOf(QStringLiteral("slow.so")), QStringLiteral("Wyszukiwanie ..."));
        QTRY_COMPARE(fixture.panel(StatusPanel::Progress), QStringLiteral("Zakończone :  1 / 2"));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(QStringLiteral("slow.so")), QStringLiteral("Zakończone"),
                                  5000);
    }

    // Plug-ins added to the engines folder show in the status list once the list is filled anew.
    void engineStatusListFollowsARefilledEngineList()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        const QAbstractItemModel *engines =
            fixture.part<EngineStatusDock>("engineDock")->list()->model();
        QTRY_COMPARE(engines->rowCount(), 1);
        QVERIFY(fixture.folder().addTestEngine(QStringLiteral("beta")));
        fixture.program().refillEngines();
        QTRY_COMPARE(engines->rowCount(), 2);
        QCOMPARE(engines->index(1, 0).data().toString(), QStringLiteral("beta.so"));
        QCOMPARE(engines->index(1, 1).data().toString(), QStringLiteral("Zakończone"));
    }

    // Every window follows another language, those made before it and those made after.
    void anotherLanguageReachesEveryWindow()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.folder().writeFile(
            QStringLiteral("test.lng"),
            "[a]\r\nbtn_find=Find\r\npanels_options=Search options\r\n"));
        QVERIFY(fixture.show());
        LanguageTexts::instance().applyLanguage(fixture.folder().path(), QStringLiteral("test"));
        QTRY_COMPARE(fixture.part<QPushButton>("findButton")->text(), QStringLiteral("Find"));
        QTRY_COMPARE(fixture.part<SearchOptionsDialog>("searchOptions")->windowTitle(),
                     QStringLiteral("Search options"));
        LanguageTexts::instance().applyLanguage(QString(), LanguageTexts::kBuiltinLanguage);
        QTRY_COMPARE(fixture.part<QPushButton>("findButton")->text(), QStringLiteral("Szukaj"));
        QTRY_COMPARE(fixture.part<SearchOptionsDialog>("searchOptions")->windowTitle(),
                     QStringLiteral("Opcje wyszukiwania"));
    }

    void secondPhraseOpensASecondTab()
    {
        WindowFixture fixture({{"alpha", "beta"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("ubuntu")));
        QCOMPARE(fixture.tabButtonTexts(), QStringList({"  linux  ", "  ubuntu  "}));
        QCOMPARE(fixture.activeButton(), 1);
        QTRY_COMPARE(fixture.shownNames().size(), 6);

        // A click on the first button shows the first tab's list again.
        TabButton *first = fixture.resultsArea()->tabStrip()->buttons().first();
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(fixture.activeButton(), 0);
        QCOMPARE(fixture.program().session().tabs().activeIndex(), 0);
        QCOMPARE(fixture.resultsArea()->activeView()->tab().caption(), QStringLiteral("linux"));
    }

    void samePhraseActivatesItsTabAndSendsNothing_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("again");
        // Each row gives two spellings that count as one phrase: the same text, another letter
        // case, and a hyphen in place of a space.
        QTest::newRow("same phrase") << "ubuntu"
                                     << "ubuntu";
        QTest::newRow("other letter case") << "ubuntu"
                                           << "UBUNTU";
        QTest::newRow("hyphen for space") << "ubuntu iso"
                                          << "ubuntu-iso";
    }

    void samePhraseActivatesItsTabAndSendsNothing()
    {
        QFETCH(QString, first);
        QFETCH(QString, again);
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(first));
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("other")));
        const std::size_t sent = siteRequests().size();
        QCOMPARE(fixture.activeButton(), 1);

        fixture.search(again);
        QCOMPARE(fixture.program().session().tabs().count(), 2);
        QCOMPARE(fixture.activeButton(), 0);
        QCOMPARE(fixture.resultsArea()->activeView()->tab().caption(), first);
        QTest::qWait(300);
        QCOMPARE(siteRequests().size(), sent);
    }

    void stopLeavesTheWorkingRowAndReportsTheStop()
    {
        WindowFixture fixture({{"slow"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QSignalSpy balloons(fixture.part<TrayIcon>("trayIcon"), &TrayIcon::balloonShown);
        fixture.search(QStringLiteral("music"));
        QTRY_COMPARE(fixture.panel(StatusPanel::SearchState), QStringLiteral("Wyszukiwanie ..."));
        QTest::mouseClick(fixture.part<QPushButton>("stopButton"), Qt::LeftButton);
        QCOMPARE(fixture.panel(StatusPanel::Message), QStringLiteral("Wyszukiwanie zakończone"));
        QVERIFY(fixture.program().session().requests().isEmpty());
        QTRY_COMPARE(fixture.panel(StatusPanel::SearchState), QStringLiteral("Gotowy"));
        QTest::qWait(1800); // past the site's answer
        QCOMPARE(fixture.shownNames(), QStringList{"Trwa wyszukiwanie . . ."});
        QCOMPARE(balloons.size(), 0);
    }

    void closingARunningTabCancelsOnlyItsRequests()
    {
        WindowFixture fixture({{"slow"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QSignalSpy ended(&fixture.program().session(), &SearchSession::searchEnded);
        fixture.search(QStringLiteral("first"));
        fixture.search(QStringLiteral("second"));
        QCOMPARE(fixture.program().session().requests().rows().size(), 2);

        TabButton *first = fixture.resultsArea()->tabStrip()->buttons().first();
        QTest::mouseClick(first->closeMark(), Qt::LeftButton);
        QCOMPARE(fixture.tabButtonTexts(), QStringList{"  second  "});
        QCOMPARE(fixture.program().session().requests().rows().size(), 1);
        QCOMPARE(fixture.program().session().requests().rows().first().phrase,
                 QStringLiteral("second"));

        QVERIFY(ended.wait(5000));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].toString(), QStringLiteral("second"));
        QCOMPARE(fixture.shownNames(), QStringList{"Slow hit"});
    }

    void theEmptyTabComesBackAndCannotBeClosed()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QCOMPARE(fixture.tabButtonTexts(), QStringList{"  linux  "});

        QTest::mouseClick(fixture.resultsArea()->tabStrip()->buttons().first()->closeMark(),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(fixture.tabButtonTexts(), QStringList{"  Nowe wyszukiwanie  "},
                                  300);

        QTest::mouseClick(fixture.resultsArea()->tabStrip()->buttons().first()->closeMark(),
                          Qt::LeftButton);
        QCOMPARE(fixture.tabButtonTexts(), QStringList{"  Nowe wyszukiwanie  "});
        QCOMPARE(fixture.program().session().tabs().count(), 1);

        QVERIFY(fixture.searchToTheEnd(QStringLiteral("mint")));
        QCOMPARE(fixture.tabButtonTexts(), QStringList{"  mint  "});
    }

    void withoutEnabledEnginesTheTabSaysSo()
    {
        WindowFixture fixture({{"alpha", "beta"}, {}, {}, "alpha.so^^||^^0\r\nBETA.SO^^||^^0\r\n"});
        QVERIFY(fixture.show());
        fixture.search(QStringLiteral("linux"));
        QCOMPARE(fixture.shownNames(),
                 QStringList{"Nie można rozpocząć wyszukiwania. Zaznacz w opcjach conajmniej jedną "
                             "wyszukiwarkę"});
        QTRY_COMPARE(fixture.panel(StatusPanel::Progress), QStringLiteral("Zakończone :  0 / 0"));
        QCOMPARE(fixture.panel(StatusPanel::ResultCount), QStringLiteral("Liczba wyników :  0"));
        QTest::qWait(200);
        QCOMPARE(siteRequests().size(), 0u);

        const QAbstractItemModel *engines =
            fixture.part<EngineStatusDock>("engineDock")->list()->model();
        QCOMPARE(engines->index(1, 1).data().toString(), QStringLiteral("Nie używana"));
        QCOMPARE(engines->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(engines->index(1, 0).data(Qt::FontRole).value<QFont>().strikeOut());
    }

    void whenEveryRequestFailsTheSearchEndsWithNothingFound()
    {
        WindowFixture fixture({{"refused", "empty"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QSignalSpy balloons(fixture.part<TrayIcon>("trayIcon"), &TrayIcon::balloonShown);
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QCOMPARE(fixture.shownNames(),
                 QStringList{"Wyszukiwanie zakończone. Nic nie znaleziono ..."});
        QCOMPARE(balloons.size(), 1);
        QVERIFY2(balloons[0][1].toString().endsWith(
                     QStringLiteral("Znaleziono 0 wyników pasujących do zadanych kryteriów..")),
                 qPrintable(balloons[0][1].toString()));
        QTRY_COMPARE(fixture.panel(StatusPanel::ResultCount),
                     QStringLiteral("Liczba wyników :  0"));

        // Each failed engine's row tells why.
        const QAbstractItemModel *engines =
            fixture.part<EngineStatusDock>("engineDock")->list()->model();
        for (int row = 0; row < engines->rowCount(); ++row) {
            const QString reason = engines->index(row, 0).data(Qt::ToolTipRole).toString();
            QVERIFY2(!reason.isEmpty(), qPrintable(engines->index(row, 0).data().toString()));
            QCOMPARE(engines->index(row, 2).data().toString(), QStringLiteral("0"));
        }
    }

    void eightTabsWrapIntoTwoRowsOfFour()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, "alpha.so^^||^^0\r\n"});
        QVERIFY(fixture.show());
        MainWindow &window = fixture.window();
        TabStrip *strip = fixture.resultsArea()->tabStrip();
        window.resize(window.width() + 600 - strip->width(), window.height());
        QTRY_COMPARE(strip->width(), 600);
        for (int i = 1; i <= 8; ++i)
            fixture.search(QStringLiteral("phrase ") + QChar(u'a' + i));

        QList<QPoint> positions;
        for (const TabButton *button : strip->buttons()) {
            QCOMPARE(button->size(), QSize(130, 20));
            positions.append(button->pos());
        }
        QCOMPARE(
            positions,
            (QList<QPoint>{
                {5, 6}, {137, 6}, {269, 6}, {401, 6}, {5, 28}, {137, 28}, {269, 28}, {401, 28}}));
        QCOMPARE(strip->height(), 50);
        const QToolButton *mark = strip->buttons().first()->closeMark();
        QCOMPARE(mark->size(), QSize(17, 17));
        QCOMPARE(mark->geometry().right(), 127);
        QCOMPARE(mark->y(), 2);

        // A narrower window wraps them anew.
        window.resize(window.width() - 600 + 420, window.height());
        QTRY_COMPARE(strip->buttons().at(3)->pos(), QPoint(5, 28));
        QCOMPARE(strip->height(), 72);
    }

    void aLongPhraseIsCutOnItsButtonAndWholeInItsHint()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, "alpha.so^^||^^0\r\n"});
        QVERIFY(fixture.show());
        const QString phrase = QStringLiteral("a very long phrase that no button could hold");
        fixture.search(phrase);
        const TabButton *button = fixture.resultsArea()->tabStrip()->buttons().first();
        QVERIFY2(button->text().endsWith(QStringLiteral("...  ")), qPrintable(button->text()));
        QVERIFY2(button->text().startsWith(QStringLiteral("  a very")), qPrintable(button->text()));
        QVERIFY(button->text().size() < phrase.size());
        QCOMPARE(QTextDocumentFragment::fromHtml(button->toolTip()).toPlainText(), phrase);
    }

    void headerClicksSortWithOneSharedDirection()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        ResultView *view = fixture.resultsArea()->activeView();
        QHeaderView *header = view->horizontalHeader();
        auto clickHeader = [header](int column) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
        };

        clickHeader(1);
        QCOMPARE(fixture.shownColumn(1),
                 QStringList({"350 KB", "2.4 MB", "700 MB", "1.4 GB", "4,7 GB"}));
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        clickHeader(1);
        QCOMPARE(fixture.shownColumn(1),
                 QStringList({"4,7 GB", "1.4 GB", "700 MB", "2.4 MB", "350 KB"}));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // The direction is shared: the next click, on another column, sorts ascending.
        clickHeader(5);
        QCOMPARE(fixture.shownColumn(5), QStringList({"0", "0", "-", "3", "120"}));
        // Names ignore letter case.
        clickHeader(0);
        QCOMPARE(fixture.shownNames(),
                 QStringList({"Ubuntu linux 10.04 CD", "Old Linux Movie", "Lonely Linux",
                              "Linux Mint 9 DVD", "linux kernel notes"}));
        clickHeader(0);
        QCOMPARE(fixture.shownNames(),
                 QStringList({"linux kernel notes", "Linux Mint 9 DVD", "Lonely Linux",
                              "Old Linux Movie", "Ubuntu linux 10.04 CD"}));
    }

    void rowsAreColouredBySeedingOnAlternatingBackgrounds()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        ResultView *view = fixture.resultsArea()->activeView();
        const QStringList names = fixture.shownNames();
        const QMap<QString, QColor> expected = {
            {"Linux Mint 9 DVD", QColor(0, 128, 0)},      // seeded: Good
            {"Ubuntu linux 10.04 CD", QColor(0, 0, 255)}, // peers only: NotBad
            {"Lonely Linux", QColor(255, 0, 0)},          // neither: Bad
            {"linux kernel notes", QColor(Qt::black)},    // no counts given
            {"Old Linux Movie", QColor(0, 128, 0)}};
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const int row = rowOf(names, it.key());
            for (int column = 0; column < 7; ++column) {
                const QModelIndex index = view->model()->index(row, column);
                QCOMPARE(index.data(Qt::ForegroundRole).value<QBrush>().color(), it.value());
                QCOMPARE(index.data(Qt::BackgroundRole).value<QBrush>().color(),
                         row % 2 ? QColor(215, 215, 215) : QColor(Qt::white));
            }
        }
        // What the screen shows: the backgrounds of the first two rows.
        view->clearSelection();
        const QImage shown = view->viewport()->grab().toImage();
        const QPoint first = view->visualRect(view->model()->index(0, 4)).topLeft() + QPoint(3, 3);
        const QPoint second = view->visualRect(view->model()->index(1, 4)).topLeft() + QPoint(3, 3);
        QCOMPARE(shown.pixelColor(first), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(second), QColor(215, 215, 215));
        QCOMPARE(view->model()->index(0, 1).data(Qt::TextAlignmentRole).toInt() &
                     Qt::AlignHorizontal_Mask,
                 int(Qt::AlignRight));
        QVERIFY(view->showGrid());
    }

    void coloursComeFromTheConfiguration()
    {
        WindowFixture fixture({{"alpha"}, {}, "[Kolory]\r\nStart=255\r\nGood=16711680\r\n", {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        const QStringList names = fixture.shownNames();
        const QAbstractItemModel *model = fixture.resultsArea()->activeView()->model();
        const int mint = rowOf(names, QStringLiteral("Linux Mint 9 DVD"));
        QCOMPARE(model->index(mint, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(0, 0, 255));
        QCOMPARE(model->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(255, 0, 0));
    }

    void statusRowsSpanTheListWithoutGrid()
    {
        WindowFixture fixture({{"slow"}, {}, {}, {}});
        QVERIFY(fixture.show());
        fixture.search(QStringLiteral("music"));
        ResultView *view = fixture.resultsArea()->activeView();
        QVERIFY(!view->showGrid());
        QCOMPARE(view->columnSpan(0, 0), 7);
        QVERIFY(QTest::qWaitFor([&] { return view->tab().resultsShown(); }, 5000));
        QVERIFY(view->showGrid());
        QCOMPARE(view->columnSpan(0, 0), 1);
    }

    void theRowHintShowsTheRowWithThePhraseInRed()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        ResultView *view = fixture.resultsArea()->activeView();
        const int row = rowOf(fixture.shownNames(), QStringLiteral("Linux Mint 9 DVD"));
        auto *hint = fixture.window().findChild<HoverHintWindow *>(QStringLiteral("hoverHint"));
        QVERIFY(hint);

        QTest::mouseMove(view->viewport(), rowCentre(view, row, 2));
        QTRY_VERIFY(hint->isVisible());
        const QString html = hint->text();
        QVERIFY2(html.contains(QStringLiteral(
                     "<b>Nazwa</b> : <font color=\"red\"><b>Linux</b></font> Mint 9 DVD")),
                 qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("<b>Kategoria</b> : Programy")), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("<b>Liczba seedów</b> : 120")), qPrintable(html));
        QCOMPARE(html.count(QStringLiteral("<br>")), 6);

        const int other = rowOf(fixture.shownNames(), QStringLiteral("Lonely Linux"));
        QTest::mouseMove(view->viewport(), rowCentre(view, other, 2));
        QTRY_VERIFY(hint->text().contains(
            QStringLiteral("Lonely <font color=\"red\"><b>Linux</b></font>")));
    }

    void theRowHintCanBeSwitchedOff()
    {
        WindowFixture fixture({{"alpha"}, {}, "[Hint]\r\nSearchHint=0\r\n", {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        ResultView *view = fixture.resultsArea()->activeView();
        auto *hint = fixture.window().findChild<HoverHintWindow *>(QStringLiteral("hoverHint"));
        QTest::mouseMove(view->viewport(), rowCentre(view, 0, 2));
        QTest::qWait(100);
        QVERIFY(!hint->isVisible());
    }

    void doubleClickOpensTheDetailsPage()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        ResultView *view = fixture.resultsArea()->activeView();
        const QStringList names = fixture.shownNames();
        doubleClick(view, rowCentre(view, rowOf(names, QStringLiteral("Linux Mint 9 DVD"))));
        // No details address, nothing to open.
        doubleClick(view, rowCentre(view, rowOf(names, QStringLiteral("linux kernel notes"))));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("http://alpha.test/d/1"))});
    }

    void contextMenuEnablesWhatTheRowAllows_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::newRow("with details")
            << "Linux Mint 9 DVD" << QList<bool>{true, true, true, true, true, true, true};
        QTest::newRow("without details")
            << "linux kernel notes" << QList<bool>{true, false, true, true, true, false, false};
    }

    void contextMenuEnablesWhatTheRowAllows()
    {
        QFETCH(QString, row);
        QFETCH(QList<bool>, enabled);
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        ResultView *view = fixture.resultsArea()->activeView();
        QCOMPARE(contextMenuShownFor(view, rowCentre(view, rowOf(fixture.shownNames(), row))),
                 enabled);
    }

    void contextMenuDoesNothingOnAStatusRow()
    {
        WindowFixture fixture({{"slow"}, {}, {}, {}});
        QVERIFY(fixture.show());
        fixture.search(QStringLiteral("music"));
        ResultView *view = fixture.resultsArea()->activeView();
        QCOMPARE(contextMenuShownFor(view, rowCentre(view, 0)), QList<bool>(7, false));
    }

    void filtersChangedInTheDialogsApplyToLaterRowsAndAreKept()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        MainWindow &window = fixture.window();
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QCOMPARE(fixture.shownNames().size(), 5);

        // F3: minimum seeds 3.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QString caption;
        whenModalShows([&caption](QWidget *dialog) {
            caption = dialog->windowTitle();
            QCOMPARE(dialog->size(), QSize(234, 293));
            QLineEdit *seeds = boxLabelled(dialog, QStringLiteral("Minimalna liczba seedów"));
            QVERIFY(seeds);
            QCOMPARE(seeds->text(), QStringLiteral("0"));
            seeds->selectAll();
            QTest::keyClicks(seeds, QStringLiteral("3"));
            QTest::keyClick(seeds, Qt::Key_Escape);
        });
        QTest::keyClick(&window, Qt::Key_F3);
        QTRY_COMPARE(caption, QStringLiteral("Opcje wyszukiwania"));
        QCOMPARE(fixture.program().filters().minSeeds, QStringLiteral("3"));

        // Rows already shown stay; the next search shows only rows with 3 seeds or more.
        QCOMPARE(fixture.shownNames().size(), 5);
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("mint")));
        QCOMPARE(fixture.shownNames(), QStringList({"Linux Mint 9 DVD", "Old Linux Movie"}));

        // "Kategorie wyszukiwania": "Filmy" unticked.
        whenModalShows([&caption](QWidget *dialog) {
            caption = dialog->windowTitle();
            QCOMPARE(dialog->size(), QSize(250, 309));
            for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
                if (box->text() == QStringLiteral("Filmy"))
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            }
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Zamknij"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        clickMenuItem(fixture.menuBar(), QStringLiteral("Edycja"),
                      QStringLiteral("Kategorie wyszukiwania"));
        QTRY_COMPARE(caption, QStringLiteral("Kategorie wyszukiwania"));
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("debian")));
        QCOMPARE(fixture.shownNames(), QStringList({"Linux Mint 9 DVD"}));

        // Kept at exit: the next start reads them back.
        menuItem(fixture.menuBar(), QStringLiteral("Plik"), QStringLiteral("Zakończ"))->trigger();
        Program again(fixture.folder().path());
        again.start();
        QCOMPARE(again.filters().minSeeds, QStringLiteral("3"));
        QVERIFY(!again.filters().categories[0]);
        QVERIFY(again.filters().categories[1]);
    }

    void categoriesDialogTicksAndUnticksAll()
    {
        WindowFixture fixture({{"alpha"}, {}, "[AdvSearch]\r\nGSM=0\r\n", {}});
        QVERIFY(fixture.show());
        SearchCategoriesDialog *dialog = fixture.part<SearchCategoriesDialog>("searchCategories");
        const QList<QCheckBox *> boxes = dialog->findChildren<QCheckBox *>();
        QCOMPARE(boxes.size(), 11);
        QStringList captions;
        for (const QCheckBox *box : boxes)
            captions.append(box->text());
        QCOMPARE(captions, QStringList({"Filmy", "Seriale", "Muzyka", "Gry", "Programy", "Anime",
                                        "Różne", "E - book", "GSM", "XXX", "Zdjęcia"}));
        QVERIFY(!boxes[8]->isChecked());
        auto press = [dialog](const QString &caption) {
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == caption)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        };
        press(QStringLiteral("Odznacz wszystkie"));
        QCOMPARE(fixture.program().filters().categories, (std::array<bool, 11>{}));
        press(QStringLiteral("Zaznacz wszystkie"));
        std::array<bool, 11> all;
        all.fill(true);
        QCOMPARE(fixture.program().filters().categories, all);
    }

    void activeEnginesItemHidesTheStatusPanel()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.part<EngineStatusDock>("engineDock")->isVisible());
        QAction *item = menuItem(fixture.menuBar(), QStringLiteral("Edycja"),
                                 QStringLiteral("Aktywne wyszukiwarki"));
        QVERIFY(item);
        clickMenuItem(fixture.menuBar(), QStringLiteral("Edycja"),
                      QStringLiteral("Aktywne wyszukiwarki"));
        QTRY_VERIFY(!fixture.part<EngineStatusDock>("engineDock")->isVisible());

        QAction *edit = nullptr;
        for (QAction *top : fixture.menuBar()->actions()) {
            if (top->text() == QStringLiteral("Edycja"))
                edit = top;
        }
        QTest::mouseClick(fixture.menuBar(), Qt::LeftButton, {},
                          fixture.menuBar()->actionGeometry(edit).center());
        QTRY_VERIFY(edit->menu()->isVisible());
        QVERIFY(!item->isChecked());
        edit->menu()->close();
    }

    void menusHoldEveryItemEnabledWithItsShortcut_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("new torrent") << "Plik"
                                     << "Utwórz nowy plik .torrent" << QKeySequence("Ctrl+N");
        QTest::newRow("open torrent")
            << "Plik"
            << "Otwórz istniejący plik .torrent" << QKeySequence("Ctrl+O");
        QTest::newRow("load list") << "Plik"
                                   << "Wczytaj listę z pliku" << QKeySequence();
        QTest::newRow("save list") << "Plik"
                                   << "Zapisz aktualną listę do pliku" << QKeySequence();
        QTest::newRow("browser") << "Plik"
                                 << "Przeglądarka plików torrent" << QKeySequence();
        QTest::newRow("exit") << "Plik"
                              << "Zakończ" << QKeySequence("Alt+F4");
        QTest::newRow("history") << "Edycja"
                                 << "Historia wyszukiwania" << QKeySequence("Ctrl+H");
        QTest::newRow("within") << "Edycja"
                                << "Wyszukiwanie" << QKeySequence("Ctrl+F");
        QTest::newRow("options") << "Edycja"
                                 << "Opcje wyszukiwania" << QKeySequence("F3");
        QTest::newRow("categories") << "Edycja"
                                    << "Kategorie wyszukiwania" << QKeySequence();
        QTest::newRow("engines") << "Edycja"
                                 << "Aktywne wyszukiwarki" << QKeySequence();
        QTest::newRow("settings") << "Opcje"
                                  << "Ustawienia" << QKeySequence("F9");
        QTest::newRow("topics") << "Pomoc"
                                << "Tematy pomocy" << QKeySequence("F1");
        QTest::newRow("faq") << "Pomoc"
                             << "Najczęściej zadawane pytania" << QKeySequence();
        QTest::newRow("update") << "Pomoc"
                                << "Sprawdź czy jest aktualizacja" << QKeySequence("F2");
        QTest::newRow("site") << "Pomoc"
                              << "Strona programu" << QKeySequence();
        QTest::newRow("forum") << "Pomoc"
                               << "Forum programu" << QKeySequence();
        QTest::newRow("about") << "Pomoc"
                               << "O programie" << QKeySequence();
    }

    void menusHoldEveryItemEnabledWithItsShortcut()
    {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QKeySequence, shortcut);
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QAction *action = menuItem(fixture.menuBar(), menu, item);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), shortcut);
        QVERIFY(action->isEnabled());
    }

    void helpItemsOpenTheMakersPages()
    {
        WindowFixture fixture({{"alpha"}, {}, "[Serwer]\r\nStrona=http://site.test/zbx/\r\n", {}});
        QVERIFY(fixture.show());
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        for (const QString &item :
             {QStringLiteral("Tematy pomocy"), QStringLiteral("Najczęściej zadawane pytania"),
              QStringLiteral("Strona programu"), QStringLiteral("Forum programu")})
            menuItem(fixture.menuBar(), QStringLiteral("Pomoc"), item)->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(catcher.opened,
                 (QList<QUrl>{QUrl("http://site.test/zbx/pomoc"),
                              QUrl("http://site.test/zbx/forum/viewtopic.php?t=4"),
                              QUrl("http://site.test/zbx/"), QUrl("http://site.test/zbx/forum")}));
    }

    void closingSavesTheEnginesAndEndsWithoutATray()
    {
        // Minimise-on-close is on, but without a tray the window could not be brought back.
        WindowFixture fixture(
            {{"alpha", "beta"}, {}, "[Window]\r\nMinimize=1\r\n", "beta.so^^||^^0\r\n"});
        QVERIFY(fixture.show());
        MainWindow &window = fixture.window();
        // This checks the condition the test rests on: with a tray, the setting would be free to
        // hide the window instead of ending the program.
        QVERIFY(!TrayIcon::isAvailable());
        QSignalSpy exits(&window, &MainWindow::exitRequested);
        // close() gives true only if the window accepted the event, that is, if it did close.
        QVERIFY(window.close());
        QCOMPARE(exits.size(), 1);
        QFile fnd(fixture.folder().path() + QStringLiteral("/engines.fnd"));
        QVERIFY(fnd.open(QIODevice::ReadOnly));
        const QByteArray written = fnd.readAll();
        // An engine in use is written as -1 and one that is switched off as 0. alpha.so had no
        // line before and is written as in use, so the saved list covers more than the entries
        // that were read.
        QVERIFY2(written.contains("alpha.so^^||^^-1\r\n") && written.contains("beta.so^^||^^0\r\n"),
                 written.constData());
    }

    // Without a tray to bring it back, a minimised window stays minimised: neither hidden nor
    // saved as a hide into the tray would be.
    void minimisingWithoutATrayKeepsTheWindow()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(!TrayIcon::isAvailable());
        const QString enginesFnd = fixture.folder().path() + QStringLiteral("/engines.fnd");
        QFile::remove(enginesFnd);
        fixture.window().showMinimized();
        QTRY_VERIFY(fixture.window().isMinimized());
        QTest::qWait(100);
        QVERIFY(fixture.window().isVisible());
        QVERIFY(!QFile::exists(enginesFnd));
    }

    void exitItemSavesAndAsksToEnd()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.folder().path().size() > 0);
        QFile::remove(fixture.folder().path() + QStringLiteral("/engines.fnd"));
        QVERIFY(fixture.folder().writeFile(QStringLiteral("~temp.torrent"), "d4:infoe"));
        QSignalSpy exits(&fixture.window(), &MainWindow::exitRequested);
        menuItem(fixture.menuBar(), QStringLiteral("Plik"), QStringLiteral("Zakończ"))->trigger();
        QCOMPARE(exits.size(), 1);
        QVERIFY(QFile::exists(fixture.folder().path() + QStringLiteral("/engines.fnd")));
        QVERIFY(!QFile::exists(fixture.folder().path() + QStringLiteral("/~temp.torrent")));
    }

    void aResizedColumnIsTheWidthOfLaterTabs()
    {
        WindowFixture fixture({{"alpha"}, {}, "[Kolumny]\r\nZrodlo=140\r\n", {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QHeaderView *header = fixture.resultsArea()->activeView()->horizontalHeader();
        QCOMPARE(header->sectionSize(2), 140);
        QCOMPARE(header->sectionSize(0), 80);
        header->resizeSection(0, 230);
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("mint")));
        QCOMPARE(fixture.resultsArea()->activeView()->horizontalHeader()->sectionSize(0), 230);
    }

private:
    // Press, release and the second press of a person's double click.
    static void doubleClick(ResultView *view, const QPoint &pos)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pos);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, pos);
    }

    // Right-clicks at pos in the view's list and reads which of its seven actions are enabled.
    QList<bool> contextMenuShownFor(ResultView *view, const QPoint &pos)
    {
        QList<bool> enabled;
        QStringList captions;
        whenPopupShows([&](QWidget *popup) {
            for (QAction *action : static_cast<QMenu *>(popup)->actions()) {
                if (action->isSeparator())
                    continue;
                captions.append(action->text());
                enabled.append(action->isEnabled());
            }
            popup->close();
        });
        // A right click selects the row, and the desktop asks for the menu.
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, pos);
        QContextMenuEvent request(QContextMenuEvent::Mouse, pos,
                                  view->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(view->viewport(), &request);
        if (!QTest::qWaitFor([&] { return !captions.isEmpty(); }))
            return {};
        if (captions !=
            QStringList({"Otwórz w domyślnym programie", "Szczegółowy opis",
                         "Ściągnij plik .torrent", "Zawartość pliku .torrent", "Kopiuj nazwę",
                         "Kopiuj adres strony", "Kopiuj adres pliku .torrent"}))
            return {};
        return enabled;
    }
};

// The main function made here runs the tests above in the order of their declaration, with
// initTestCase first.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
