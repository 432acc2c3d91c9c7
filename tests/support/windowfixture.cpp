#include "windowfixture.h"

#include "languagetexts.h"
#include "programconfig.h"
#include "resultsarea.h"
#include "resultview.h"
#include "searchbox.h"
#include "statuspanels.h"
#include "tabbutton.h"
#include "tabstrip.h"

#include "torrentdetailswindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace zembrax::testing {

namespace {

// An unreadable file gives an empty string, so the failure shows up later as an engine03 page
// without content, not here.
std::string engine03Page()
{
    QFile file(QStringLiteral(ZEMBRAX_SOURCE_DIR "/tests/engines/data/engine03_results.html"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace

LoopbackSite &loopbackSite()
{
    static LoopbackSite *site = [] {
        auto *created = new LoopbackSite;
        created->serveAsProxy();
        return created;
    }();
    return *site;
}

std::vector<RecordedRequest> siteRequests()
{
    // The hosts to drop come from the built-in default addresses; requests to any other host stay
    // in the list. The filtering works on a copy, so the site's own record keeps everything.
    const std::string makerHost = QUrl(kDefaultServerAddress).host().toStdString();
    const std::string webHost = QUrl(kDefaultWebSite).host().toStdString();
    std::vector<RecordedRequest> requests = loopbackSite().requests();
    std::erase_if(requests, [&](const RecordedRequest &request) {
        return request.host == makerHost || request.host == webHost;
    });
    return requests;
}

void setStandardPages()
{
    // The alpha rows differ on purpose: sizes in KB, MB and GB, one with a decimal comma, and
    // fields left empty. The third and fifth rows have no torrent address, and the fourth has no
    // seeds, peers or addresses at all.
    LoopbackSite &site = loopbackSite();
    // name ^^^ size ^^^ source ^^^ category ^^^ added ^^^ seeds ^^^ peers ^^^ details ^^^ torrent
    site.setPage(
        "alpha.test",
        {pageOfLines({"Linux Mint 9 DVD^^^1.4 GB^^^Alpha^^^Apps - Linux^^^2010-05-18^^^120^^^"
                      "14^^^http://alpha.test/d/1^^^http://alpha.test/t/1",
                      "Ubuntu linux 10.04 CD^^^700 MB^^^Alpha^^^Software^^^2010-04-29^^^0^^^"
                      "7^^^http://alpha.test/d/2^^^http://alpha.test/t/2",
                      "Old Linux Movie^^^350 KB^^^Alpha^^^Movies^^^2001-01-01^^^3^^^0^^^"
                      "http://alpha.test/d/3^^^",
                      "linux kernel notes^^^2.4 MB^^^Alpha^^^Ebooks^^^2009-12-01^^^^^^^^^^^^",
                      "Lonely Linux^^^4,7 GB^^^Alpha^^^Other^^^2008-08-08^^^0^^^0^^^"
                      "http://alpha.test/d/5^^^"}),
         "text/html", 200, std::chrono::milliseconds(200)});
    site.setPage("beta.test", {pageOfLines({"Beta linux hit^^^1.5 MB^^^Beta^^^TV^^^2011^^^9^^^2^^^"
                                            "http://beta.test/d/9^^^"})});
    // With 1500 ms against alpha's 200 ms, a search over both has a stretch in which alpha has
    // answered and this site is still pending.
    site.setPage("slow.test", {pageOfLines({"Slow hit^^^1 KB^^^Slow^^^Music^^^2012^^^1^^^1"}),
                               "text/html", 200, std::chrono::milliseconds(1500)});
    site.setPage("empty.test", {""});
    site.setPage("engine03.zembrax.test", {engine03Page()});
}

// A failed check returns from the constructor at once, leaving m_program and m_window null. The
// accessors dereference them, so a test has to stop there when QTest::currentTestFailed() is true.
WindowFixture::WindowFixture(const FolderSetup &setup)
{
    // Called for its side effect: the proxy variables must be set before the Program exists and
    // can send anything.
    loopbackSite();
    for (const QString &engine : setup.testEngines)
        QVERIFY2(m_folder.addTestEngine(engine), qPrintable(engine));
    for (const QString &engine : setup.shippedEngines)
        QVERIFY2(m_folder.addEngine(engine), qPrintable(engine));
    if (!setup.configIni.isEmpty())
        QVERIFY(m_folder.writeFile(QStringLiteral("config.ini"), setup.configIni));
    if (!setup.enginesFnd.isEmpty())
        QVERIFY(m_folder.writeFile(QStringLiteral("engines.fnd"), setup.enginesFnd));
    m_program = std::make_unique<Program>(m_folder.path());
    m_window = std::make_unique<MainWindow>(*m_program);
}

WindowFixture::~WindowFixture()
{
    // The texts are the whole process's: the next test starts with the built-in ones.
    if (LanguageTexts::instance().activeLanguage() != LanguageTexts::kBuiltinLanguage)
        m_program->applyLanguage(LanguageTexts::kBuiltinLanguage);
    // The window goes first: it holds a reference to the program, never the other way round.
    m_window.reset();
}

bool WindowFixture::applyShippedEnglish()
{
    if (!QFile::copy(QStringLiteral(ZEMBRAX_BIN_DIR "/english.lng"),
                     m_folder.path() + QStringLiteral("/english.lng")))
        return false;
    m_program->applyLanguage(QStringLiteral("english"));
    return LanguageTexts::instance().activeLanguage() == u"english";
}

ResultsArea *WindowFixture::resultsArea() const
{
    return part<ResultsArea>("resultsArea");
}

QMenuBar *WindowFixture::menuBar() const
{
    return part<QMenuBar>("menuBar");
}

SearchBox *WindowFixture::searchBox() const
{
    return part<SearchBox>("searchBox");
}

bool WindowFixture::show()
{
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    // Waits for exactly one tab, so call this before anything opens a second one. False means that
    // either wait ran out.
    return QTest::qWaitFor([this] { return m_program->session().tabs().count() == 1; }, 2000);
}

void WindowFixture::search(const QString &phrase)
{
    SearchBox *box = searchBox();
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, phrase);
    QTest::keyClick(box, Qt::Key_Return);
}

bool WindowFixture::searchToTheEnd(const QString &phrase, int timeoutMs)
{
    // The spy must exist before the search starts, or a quick searchEnded would be missed. wait()
    // only notices signals that arrive while it waits, so the isEmpty() check accepts one that
    // came earlier. A search that leaves the session without requests has nothing to wait for and
    // counts as ended.
    QSignalSpy ended(&m_program->session(), &SearchSession::searchEnded);
    search(phrase);
    return !m_program->session().requests().isEmpty() ? ended.wait(timeoutMs) || !ended.isEmpty()
                                                      : true;
}

QString WindowFixture::panel(StatusPanel panel) const
{
    return part<StatusPanels>("statusPanels")->panelText(panel);
}

QStringList WindowFixture::shownColumn(int column) const
{
    QStringList out;
    const ResultView *view = resultsArea()->activeView();
    if (!view)
        return out;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        out.append(model->index(row, column).data().toString());
    return out;
}

QStringList WindowFixture::shownNames() const
{
    return shownColumn(0);
}

QStringList WindowFixture::tabButtonTexts() const
{
    QStringList out;
    for (const TabButton *button : resultsArea()->tabStrip()->buttons())
        out.append(button->text());
    return out;
}

int WindowFixture::activeButton() const
{
    const QList<TabButton *> &buttons = resultsArea()->tabStrip()->buttons();
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isActive())
            return i;
    }
    return -1;
}

void chooseFromRowMenu(WindowFixture &fixture, int row, const QString &item)
{
    ResultView *view = fixture.resultsArea()->activeView();
    chooseFromListMenu(view, fixture.resultsArea()->contextMenu(), row, item);
}

void chooseFromListMenu(QAbstractItemView *view, QMenu *menu, int row, const QString &item)
{
    QVERIFY(view && row >= 0 && row < view->model()->rowCount());
    const QPoint pos = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, pos);
    // QTest's click sends only mouse events to the widget, so the context menu request that a real
    // right click brings has to be sent by hand. The menu must be opened with popup(): exec()
    // would hold sendEvent() until the menu closed.
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(view->viewport(), &request);
    QTRY_VERIFY(menu->isVisible());
    QAction *chosen = nullptr;
    // The caption must match exactly, including any "&" mnemonic, and the last of several equal
    // captions wins. When none matches, the function returns with the menu still open.
    for (QAction *action : menu->actions()) {
        if (action->text() == item)
            chosen = action;
    }
    QVERIFY2(chosen, qPrintable(item));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    QTRY_VERIFY(!menu->isVisible());
}

void chooseMenuItem(WindowFixture &fixture, const QString &item)
{
    for (QAction *menu : fixture.menuBar()->actions()) {
        for (QAction *action : menu->menu() ? menu->menu()->actions() : QList<QAction *>()) {
            if (action->text() == item) {
                action->trigger();
                return;
            }
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu item ") + item));
}

torrent::TorrentDetailsWindow *shownDetailsWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<torrent::TorrentDetailsWindow *>(top);
            window && window->isVisible())
            return window;
    }
    return nullptr;
}

void closeOtherWindows()
{
    // Windows are gathered first and deleted afterwards, since deleting one can take others with
    // it. Those of the main window with WA_DeleteOnClose are gathered too: close() would only
    // schedule their deletion, while delete frees them before this returns.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The main window's long-lived dialogs live as long as it does: they are only closed.
        if (qobject_cast<MainWindow *>(window->parentWidget()) &&
            !window->testAttribute(Qt::WA_DeleteOnClose))
            window->close();
        else if (!qobject_cast<MainWindow *>(window))
            windows.append(window);
    }
    // Deleting a window deletes its own dialogs too; the pointers notice.
    for (const QPointer<QWidget> &window : std::as_const(windows))
        delete window.data();
}

} // namespace zembrax::testing
