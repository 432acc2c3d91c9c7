// Several rows of a result list at once: selected with the mouse and the keys as a person does,
// the context menu over them (the contents need exactly one result row, status rows are passed
// over) and its copies of names, pages and .torrent addresses to the clipboard, the addresses a
// plug-in left out read from the rows' details pages first. Against sites on loopback.
#include "bencodetext.h"
#include "resultlistfile.h"
#include "resultsarea.h"
#include "resultview.h"
#include "torrentdetailswindow.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

// Rows of the test plug-in's format: name, size, source, category, added, seeds, peers, details
// page, .torrent address.
std::string row(const char *name, const char *details, const char *torrent)
{
    return std::string(name) + "^^^1 MB^^^Alpha^^^Apps^^^2010^^^5^^^1^^^" + details + "^^^" +
           torrent;
}

const QByteArray kTorrentA = "d" + str("announce") + str("http://127.0.0.1:1/announce") +
                             str("info") + "d" + str("length") + num(100) + str("name") +
                             str("alpha-one") + str("piece length") + num(16384) + str("pieces") +
                             str(QByteArray(20, 'p')) + "ee";

void setCopyPages()
{
    LoopbackSite &site = loopbackSite();
    site.setPage("alpha.test",
                 {pageOfLines({row("Has link", "http://details-a.test/", "http://files-a.test/a"),
                               row("Needs link", "http://details-b.test/", ""),
                               row("Needs another", "http://details-c.test/", ""),
                               row("No page", "", ""), row("Dead page", "http://127.0.0.1:1/d", ""),
                               row("Blank page", "http://details-blank.test/", ""),
                               row("Slow page", "http://details-slow.test/", ""),
                               row("Split\rname", "http://details-a.test/x", "http://x.test/x")})});
    site.setPage("files-a.test", {kTorrentA.toStdString(), "application/x-bittorrent"});
    site.setPage("details-b.test", {"<a href=http://files-b.test/b.torrent>Pobierz</a>"});
    site.setPage("details-c.test", {"<a href=http://files-c.test/c.torrent>Pobierz</a>"});
    site.setPage("details-blank.test", {"Nothing to download here"});
    SitePage slow{"<a href=http://files-slow.test/s.torrent>Pobierz</a>"};
    slow.delay = std::chrono::milliseconds(1500);
    site.setPage("details-slow.test", slow);
}

const QString kContent = QStringLiteral("Zawartość pliku .torrent");
const QString kCopyName = QStringLiteral("Kopiuj nazwę");
const QString kCopyPage = QStringLiteral("Kopiuj adres strony");
const QString kCopyTorrent = QStringLiteral("Kopiuj adres pliku .torrent");

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

QPoint rowCentre(const ResultView *view, int row)
{
    return view->visualRect(view->model()->index(row, 0)).center();
}

void clickRow(ResultView *view, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rowCentre(view, row));
}

// Right-clicks the row, as the desktop then asks for the menu, and returns the menu on show.
QMenu *openRowMenu(WindowFixture &fixture, int row)
{
    ResultView *view = fixture.resultsArea()->activeView();
    QMenu *menu = fixture.resultsArea()->contextMenu();
    const QPoint pos = rowCentre(view, row);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, pos);
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(view->viewport(), &request);
    return QTest::qWaitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
}

QAction *menuAction(QMenu *menu, const QString &caption)
{
    const QList<QAction *> actions = menu->actions();
    const auto found = std::find_if(actions.begin(), actions.end(),
                                    [&](QAction *action) { return action->text() == caption; });
    return found == actions.end() ? nullptr : *found;
}

// Which of the items are enabled in the menu on show.
QList<bool> enabledItems(QMenu *menu, const QStringList &captions)
{
    QList<bool> enabled;
    for (const QString &caption : captions) {
        QAction *action = menuAction(menu, caption);
        enabled.append(action && action->isEnabled());
    }
    return enabled;
}

void clickItem(QMenu *menu, const QString &caption)
{
    QAction *action = menuAction(menu, caption);
    QVERIFY2(action, qPrintable(caption));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

// The rows of these names, in the order the list shows them.
QList<int> rowsNamed(WindowFixture &fixture, const QStringList &names)
{
    QList<int> rows;
    const QStringList shown = fixture.shownNames();
    for (const QString &name : names)
        rows.append(static_cast<int>(shown.indexOf(name)));
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Selects the rows of these names with Ctrl+clicks, the first with a plain click.
void selectNamed(WindowFixture &fixture, const QStringList &names)
{
    ResultView *view = fixture.resultsArea()->activeView();
    const QList<int> rows = rowsNamed(fixture, names);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QVERIFY2(rows[i] >= 0, qPrintable(names.join(u',')));
        clickRow(view, rows[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }
}

// Selects the rows of these names and copies their .torrent addresses from the menu; the rows.
QList<int> copyTorrentAddresses(WindowFixture &fixture, const QStringList &names)
{
    selectNamed(fixture, names);
    const QList<int> rows = rowsNamed(fixture, names);
    if (QMenu *menu = openRowMenu(fixture, rows.value(0)))
        clickItem(menu, kCopyTorrent);
    return rows;
}

QString lines(const QStringList &texts)
{
    return texts.join(u'\n');
}

// Saves rows as the list file and loads it from the menu, as a person does; whether the list
// then shows them all.
[[nodiscard]] bool loadSavedList(WindowFixture &fixture, const QString &list,
                                 const QList<ResultRecord> &rows)
{
    if (!SaveResultList(rows, list))
        return false;
    chooseMenuItem(fixture, QStringLiteral("Wczytaj listę z pliku"));
    chooseFile(list, QDialogButtonBox::Open);
    return QTest::qWaitFor([&] { return fixture.shownNames().size() == rows.size(); });
}

} // namespace

class TestResultCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setCopyPages(); }
    void init()
    {
        loopbackSite().clearRequests();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void cleanup() { closeOtherWindows(); }

    void clicksAndKeysSelectRowsAndCtrlCCopiesTheirNames()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        ResultView *view = fixture.resultsArea()->activeView();
        const QStringList names = fixture.shownNames();
        QCOMPARE(names.size(), 8);
        const auto copied = [&](std::initializer_list<int> rows) {
            QStringList texts;
            for (const int row : rows)
                texts.append(names[row]);
            return lines(texts);
        };

        // Click, Shift+click, Ctrl+click.
        clickRow(view, 0);
        clickRow(view, 2, Qt::ShiftModifier);
        clickRow(view, 4, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), copied({0, 1, 2, 4}));
        // A Ctrl+click on a selected row takes it out.
        clickRow(view, 1, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), copied({0, 2, 4}));

        // Shift with the arrows, both ways.
        clickRow(view, 3);
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), copied({3, 4, 5}));
        QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), copied({3, 4}));

        // Ctrl+A: every row, one line each; a line break inside a name does not split its row.
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QStringList all = names;
        all.replaceInStrings(QStringLiteral("\r"), QStringLiteral(" "));
        QCOMPARE(clipboardText(), lines(all));
        QCOMPARE(clipboardText().count(u'\n'), 7);
        QVERIFY(all.contains(QStringLiteral("Split name")));
    }

    // A saved list keeps names as they were read, line breaks and all.
    void everyKindOfLineBreakInANameBecomesOneSpace()
    {
        QList<ResultRecord> rows;
        for (const char *name :
             {"Two\r\nlines", "Line\nfeed", "Carriage\rreturn", "Doubled\r\r\nbreak",
              "Reversed\n\rbreak", "\r\nAt the ends\n", "Plain"}) {
            ResultRecord row;
            row[ResultRecord::Name] = QString::fromLatin1(name);
            row[ResultRecord::Source] = QStringLiteral("Alpha");
            rows.append(row);
        }
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QTemporaryDir dir;
        QVERIFY(loadSavedList(fixture, dir.filePath(QStringLiteral("lista.zbr")), rows));
        ResultView *view = fixture.resultsArea()->activeView();

        clickRow(view, 0);
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(),
                 lines({"Two lines", "Line feed", "Carriage return", "Doubled  break",
                        "Reversed  break", " At the ends ", "Plain"}));
    }

    void copiesFollowTheOrderTheListShows()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        ResultView *view = fixture.resultsArea()->activeView();
        QHeaderView *header = view->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        const QStringList sorted = fixture.shownNames();
        QCOMPARE(sorted.first(), QStringLiteral("Blank page"));
        // Selected bottom to top: the copy still goes top to bottom.
        clickRow(view, 2);
        clickRow(view, 0, Qt::ControlModifier);
        clickRow(view, 1, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), lines(sorted.mid(0, 3)));
    }

    void theMenuActsOnTheSelectionItWasOpenedOn()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        const QStringList all = {kContent, kCopyName, kCopyPage, kCopyTorrent};

        // One row: the contents and every copy it has something for.
        selectNamed(fixture, {QStringLiteral("No page")});
        QMenu *menu = openRowMenu(fixture, rowsNamed(fixture, {QStringLiteral("No page")})[0]);
        QVERIFY(menu);
        QCOMPARE(enabledItems(menu, all), (QList<bool>{true, true, false, false}));
        menu->close();

        // Two rows, right-clicked on one of them: both stay selected, the contents cannot say
        // which to show.
        selectNamed(fixture, {QStringLiteral("Has link"), QStringLiteral("Dead page")});
        const QList<int> rows = rowsNamed(fixture, {"Has link", "Dead page"});
        menu = openRowMenu(fixture, rows[1]);
        QVERIFY(menu);
        QCOMPARE(enabledItems(menu, all), (QList<bool>{false, true, true, true}));
        clickItem(menu, kCopyName);
        QCOMPARE(clipboardText(), lines({"Has link", "Dead page"}));
        menu = openRowMenu(fixture, rows[0]);
        QVERIFY(menu);
        clickItem(menu, kCopyPage);
        QCOMPARE(clipboardText(), lines({"http://details-a.test/", "http://127.0.0.1:1/d"}));

        // A right click outside the selection selects that row alone.
        const int other = rowsNamed(fixture, {QStringLiteral("Needs link")})[0];
        menu = openRowMenu(fixture, other);
        QVERIFY(menu);
        QCOMPARE(enabledItems(menu, all), (QList<bool>{true, true, true, true}));
        clickItem(menu, kCopyName);
        QCOMPARE(clipboardText(), QStringLiteral("Needs link"));

        // The items speak the language chosen.
        QVERIFY(fixture.applyShippedEnglish());
        QTRY_VERIFY(menuAction(fixture.resultsArea()->contextMenu(), QStringLiteral("Copy name")));
        menu = openRowMenu(fixture, other);
        QVERIFY(menu);
        QVERIFY(menuAction(menu, QStringLiteral("Copy name")));
        QVERIFY(menuAction(menu, QStringLiteral("Copy page address")));
        QVERIFY(menuAction(menu, QStringLiteral("Copy .torrent file address")));
        QCOMPARE(menuAction(menu, QStringLiteral("Copy name"))->shortcut(),
                 QKeySequence(QKeySequence::Copy));
        menu->close();
    }

    void missingAddressesAreReadFromTheirPagesBeforeTheCopy()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        const QList<int> rows =
            copyTorrentAddresses(fixture, {"Has link", "Needs link", "Needs another", "Slow page"});

        // Nothing is copied while the slow page is still on its way.
        QTest::qWait(500);
        QCOMPARE(clipboardText(), QStringLiteral("before"));
        QCOMPARE(fixture.panel(StatusPanel::Message),
                 QStringLiteral("Pobieranie adresu dla pliku torrent ..."));
        QStringList expected;
        const ResultTab &tab = fixture.resultsArea()->activeView()->tab();
        QTRY_VERIFY_WITH_TIMEOUT(clipboardText() != QStringLiteral("before"), 5000);
        for (const int row : rows)
            expected.append(tab.model().record(row)[ResultRecord::TorrentURL]);
        QCOMPARE(clipboardText(), lines(expected));
        QCOMPARE(expected.size(), 4);
        QVERIFY(expected.contains(QStringLiteral("http://files-a.test/a")));
        QVERIFY(expected.contains(QStringLiteral("http://files-b.test/b.torrent")));
        QVERIFY(expected.contains(QStringLiteral("http://files-c.test/c.torrent")));
        QVERIFY(expected.contains(QStringLiteral("http://files-slow.test/s.torrent")));
        QCOMPARE(fixture.panel(StatusPanel::Message),
                 QStringLiteral("Pobrano adres pliku torrent ..."));
        int pages = 0;
        for (const RecordedRequest &request : loopbackSite().requests()) {
            if (request.host.starts_with("details-")) {
                QCOMPARE(request.userAgent, std::string("Zembrax properties"));
                ++pages;
            }
        }
        QCOMPARE(pages, 3);

        // The rows keep what was found: copying again reads no page, and sets the text at once.
        loopbackSite().clearRequests();
        QMenu *menu = openRowMenu(fixture, rows[0]);
        QVERIFY(menu);
        clickItem(menu, kCopyName);
        menu = openRowMenu(fixture, rows[0]);
        QVERIFY(menu);
        clickItem(menu, kCopyTorrent);
        QCOMPARE(clipboardText(), lines(expected));
        QCOMPARE(siteRequests().size(), size_t(0));
    }

    void addressesNotFoundLeaveTheirLinesEmptyAndAreSaid()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        // No page to read, a site that cannot be reached, a page without an address.
        const QList<int> rows =
            copyTorrentAddresses(fixture, {"Has link", "No page", "Dead page", "Blank page"});
        QTRY_VERIFY_WITH_TIMEOUT(clipboardText() != QStringLiteral("before"), 5000);
        const ResultTab &tab = fixture.resultsArea()->activeView()->tab();
        QStringList expected;
        for (const int row : rows) {
            const QString name = tab.model().record(row)[ResultRecord::Name];
            expected.append(name == u"Has link" ? QStringLiteral("http://files-a.test/a")
                                                : QString());
        }
        QCOMPARE(clipboardText(), lines(expected));
        QCOMPARE(fixture.panel(StatusPanel::Message),
                 QStringLiteral("Nie znaleziono adresu pliku .torrent dla 3 z 4 wyników"));
    }

    void ctrlCOnAStatusRowCopiesNothing()
    {
        WindowFixture fixture({{"slow"}, {}, {}, {}});
        QVERIFY(fixture.show());
        fixture.search(QStringLiteral("music"));
        ResultView *view = fixture.resultsArea()->activeView();
        clickRow(view, 0);
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(fixture.shownNames(), QStringList{"Trwa wyszukiwanie . . ."});
        QCOMPARE(clipboardText(), QStringLiteral("before"));
    }

    // A loaded list may hold status rows among its results: every action on the selection passes
    // over them.
    void statusRowsAmongTheSelectionArePassedOver()
    {
        ResultRecord result;
        result[ResultRecord::Name] = QStringLiteral("Has link");
        result[ResultRecord::Source] = QStringLiteral("Alpha");
        result[ResultRecord::DetailsURL] = QStringLiteral("http://details-a.test/");
        result[ResultRecord::TorrentURL] = QStringLiteral("http://files-a.test/a");
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QTemporaryDir dir;
        QVERIFY(loadSavedList(
            fixture, dir.filePath(QStringLiteral("lista.zbr")),
            {ResultRecord::statusRow(QStringLiteral("Trwa wyszukiwanie . . .")), result,
             ResultRecord::statusRow(
                 QStringLiteral("Wyszukiwanie zakończone. Nic nie znaleziono ..."))}));
        ResultView *view = fixture.resultsArea()->activeView();

        clickRow(view, 0);
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), QStringLiteral("Has link"));

        // Three rows selected, one of them a result: its contents can be shown.
        QMenu *menu = openRowMenu(fixture, 2);
        QVERIFY(menu);
        QCOMPARE(view->selectedRows(), QList<int>({0, 1, 2}));
        QCOMPARE(enabledItems(menu, {kContent, kCopyName, kCopyPage, kCopyTorrent}),
                 (QList<bool>{true, true, true, true}));
        clickItem(menu, kCopyPage);
        QCOMPARE(clipboardText(), QStringLiteral("http://details-a.test/"));
        menu = openRowMenu(fixture, 2);
        QVERIFY(menu);
        clickItem(menu, kContent);
        QTRY_VERIFY(shownDetailsWindow());
        QCOMPARE(shownDetailsWindow()->findChild<QLineEdit *>(QStringLiteral("nameField"))->text(),
                 QStringLiteral("alpha-one"));
        shownDetailsWindow()->close();

        // Only the status rows: nothing to act on.
        clickRow(view, 0);
        clickRow(view, 2, Qt::ControlModifier);
        menu = openRowMenu(fixture, 2);
        QVERIFY(menu);
        QCOMPARE(enabledItems(menu, {kContent, kCopyName, kCopyPage, kCopyTorrent}),
                 QList<bool>(4, false));
        menu->close();
    }
};

QTEST_MAIN(TestResultCopy)
#include "tst_resultcopy.moc"
