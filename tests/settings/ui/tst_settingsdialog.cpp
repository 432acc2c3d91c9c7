// The settings dialog: its pages driven with the mouse and keys, the settings they edit, the
// engines page with the login status of sites with accounts, and settings kept over a restart.
#include "chatpage.h"
#include "colourspage.h"
#include "enginespage.h"
#include "hintspage.h"
#include "inifile.h"
#include "languagepage.h"
#include "linklabel.h"
#include "programpage.h"
#include "rsspage.h"
#include "settingsdialog.h"
#include "transparencypage.h"
#include "updatepage.h"
#include "windowfixture.h"
#include "windowscolour.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

SettingsDialog *openSettings(WindowFixture &fixture)
{
    chooseMenuItem(fixture, QStringLiteral("Ustawienia"));
    SettingsDialog *dialog = fixture.part<SettingsDialog>("settingsDialog");
    return dialog && QTest::qWaitFor([dialog] { return dialog->isVisible(); }, 2000) ? dialog
                                                                                     : nullptr;
}

// Lists column 0 depth first: a parent comes before its children, and the children before the
// parent's next sibling. Nesting itself is not visible in the result.
QStringList treeCaptions(const QTreeWidget *tree)
{
    QStringList captions;
    // The iterator takes only a non-const tree, hence the cast; the tree is just read.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
        captions.append((*it)->text(0));
    return captions;
}

// Picks a page as a user would, by clicking its caption, so the caption must be in the language
// now shown. A failed check returns from this helper, not from the slot that called it, though the
// slot is still reported as failed.
void choosePage(SettingsDialog *dialog, const QString &caption)
{
    QTreeWidget *tree = dialog->tree();
    // The recursive flag is needed because some pages are nested under others; exact matching
    // keeps a caption from matching a longer one.
    const QList<QTreeWidgetItem *> found =
        tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(found.size() == 1, qPrintable(caption));
    // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not to
    // the tree widget around it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(found.first()).center());
    QCOMPARE(dialog->header()->text(), caption);
}

// Finds a descendant at any depth by object name and type, or returns null. Hidden pages are
// searched too, so a control can be reached from the dialog without choosing its page first.
template <typename Widget> Widget *child(QWidget *parent, const char *name)
{
    return parent->findChild<Widget *>(QString::fromLatin1(name));
}

// Clicks a check box on its box, as the mouse does.
void clickBox(QCheckBox *box)
{
    // Aims near the left edge because a layout can stretch the widget well past its label, and a
    // click in the middle might then toggle nothing.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

void clickRowCheckBox(QTableView *view, int row)
{
    // The rectangle is in viewport coordinates and follows scrolling, so the row has to be
    // scrolled into view for the click to reach it.
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    // The check box sits at the cell's left.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + 10, cell.center().y()));
}

// A row without a foreground role yields a default brush, whose colour is black. To tell "no
// colour" from black, test the role's data for validity instead.
QColor rowForeground(const QAbstractItemModel *model, int row)
{
    return model->index(row, 0).data(Qt::ForegroundRole).value<QBrush>().color();
}

// A row that supplies no font reads as the default font, so it normally counts as not bold.
bool rowIsBold(const QAbstractItemModel *model, int row)
{
    return model->index(row, 0).data(Qt::FontRole).value<QFont>().bold();
}

// What a message or question window says.
QString memoText(QWidget *window)
{
    // The text is read from the first plain text editor in the window. A window without one gives
    // an empty string, so a comparison fails instead of crashing.
    auto *memo = window->findChild<QPlainTextEdit *>();
    return memo ? memo->toPlainText() : QString();
}

// Serves two sites with accounts: member.test offers a logout link, as to a logged-in user, and
// guest.test a login link. Only the member's answer can be delayed, which lets a test change the
// engine list while the check is under way.
void setAccountSites(std::chrono::milliseconds memberDelay = {})
{
    LoopbackSite &site = loopbackSite();
    site.setPage("member.test", {"<html><body>Witaj! <a href=\"x\">WYLOGUJ</a></body></html>",
                                 "text/html", 200, memberDelay});
    site.setPage("guest.test", {"<html><body><a href=\"login.php\">Zaloguj</a></body></html>"});
}

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each slot. Setting the account sites again also removes the 1500
    // ms delay that aLateLoginAnswerFindsItsEngine() puts on the member's page.
    void init()
    {
        setStandardPages();
        setAccountSites();
    }

    // Called after each slot, also when a failed check made it return early with a dialog still
    // open.
    void cleanup() { closeOtherWindows(); }

    void treeOfNinePagesAndTheLastPageChosen()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        SettingsDialog *dialog = openSettings(fixture);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Ustawienia"));
        QCOMPARE(dialog->size(), QSize(646, 349));
        QVERIFY(dialog->isModal());
        QCOMPARE(treeCaptions(dialog->tree()),
                 QStringList({"Program", "Język", "Przeźroczystość", "RSS", "Rozmowa",
                              "Wyszukiwanie", "Kolorowanie", "Podpowiedzi", "Aktualizacje"}));
        // Nine captions on three top-level items leave six pages nested below them.
        QCOMPARE(dialog->tree()->topLevelItemCount(), 3);
        QVERIFY(dialog->tree()->topLevelItem(0)->isExpanded());
        QCOMPARE(dialog->header()->text(), QStringLiteral("Program"));
        QCOMPARE(dialog->currentPage(), dialog->page(SettingsDialog::ProgramSettings));
        QCOMPARE(dialog->webSiteLink()->text(), QStringLiteral("Oficjalna strona programu"));
        QCOMPARE(dialog->closeButton()->text(), QStringLiteral("Zamknij"));

        choosePage(dialog, QStringLiteral("Kolorowanie"));
        QCOMPARE(dialog->currentPage(), dialog->page(SettingsDialog::Colours));
        // Leaving with Esc still has to remember the page, so the choice does not depend on the
        // close button.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        // The dialog is hidden and shown again rather than rebuilt: the pointer taken at first
        // opening is used after this call too.
        QVERIFY(openSettings(fixture));
        QCOMPARE(dialog->header()->text(), QStringLiteral("Kolorowanie"));
        QCOMPARE(dialog->currentPage(), dialog->page(SettingsDialog::Colours));

        UrlCatcher browser;
        // The handler is registered for the whole process and points to a local object, so it is
        // removed again before that object goes out of scope.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        QTest::mouseClick(dialog->webSiteLink(), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(browser.opened, QList<QUrl>({QUrl(QStringLiteral("http://www.zembrax.test/"))}));
    }

    // "Zamknij" applies the update interval and asks for the feeds again; Esc and the close box
    // keep both as they were, though the fields keep what was typed.
    void closeButtonAgainstEscape()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        SettingsDialog *dialog = openSettings(fixture);
        QVERIFY(dialog);
        const ProgramConfig &config = fixture.program().config();
        loopbackSite().clearRequests();
        const auto feedRequests = [] {
            const std::vector<RecordedRequest> requests = siteRequests();
            return int(
                std::count_if(requests.begin(), requests.end(), [](const RecordedRequest &request) {
                    return request.host == "feeds.test";
                }));
        };

        choosePage(dialog, QStringLiteral("Aktualizacje"));
        QLineEdit *interval = static_cast<UpdatePage *>(dialog->currentPage())->intervalField();
        QCOMPARE(interval->text(), QStringLiteral("10"));
        interval->selectAll();
        QTest::keyClicks(interval, QStringLiteral("2x5"));
        QCOMPARE(interval->text(), QStringLiteral("25"));
        choosePage(dialog, QStringLiteral("RSS"));
        QPlainTextEdit *feedList = static_cast<RssPage *>(dialog->currentPage())->feeds();
        QTest::keyClicks(feedList, QStringLiteral("http://feeds.test/a.xml"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(config.update.frequency, QStringLiteral("25"));
        QCOMPARE(config.update.interval, QStringLiteral("10"));
        QCOMPARE(config.rssFeeds, QStringList({"http://feeds.test/a.xml"}));
        QTest::qWait(200);
        QCOMPARE(feedRequests(), 0);

        QVERIFY(openSettings(fixture));
        QCOMPARE(feedList->toPlainText(), QStringLiteral("http://feeds.test/a.xml"));
        choosePage(dialog, QStringLiteral("Aktualizacje"));
        interval->clear();
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        // An empty interval stops the periodic check until a number is entered.
        QCOMPARE(config.update.interval, QString());
        QTRY_COMPARE(feedRequests(), 1);
    }

    void transparencyFollowsTheBoxAndTheSlider()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        SettingsDialog *dialog = openSettings(fixture);
        QVERIFY(dialog);
        choosePage(dialog, QStringLiteral("Przeźroczystość"));
        auto *page = static_cast<TransparencyPage *>(dialog->currentPage());
        QSlider *slider = page->slider();
        const Transparency &stored = fixture.program().config().transparency;

        // Off: the slider goes back to opaque whatever the user does.
        QTest::keyClick(slider, Qt::Key_PageDown);
        QCOMPARE(slider->value(), 255);
        QCOMPARE(fixture.window().windowOpacity(), 1.0);

        clickBox(page->useBox());
        QVERIFY(stored.enabled);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(slider, Qt::Key_PageDown);
        QVERIFY(slider->value() < 255 && slider->value() >= 100);
        QCOMPARE(stored.opacity, slider->value());
        QVERIFY(qAbs(fixture.window().windowOpacity() - slider->value() / 255.0) < 0.01);
        // The slider's two ends are the most transparent and the opaque window.
        QTest::keyClick(slider, Qt::Key_Home);
        QCOMPARE(stored.opacity, 100);
        QVERIFY(qAbs(fixture.window().windowOpacity() - 100 / 255.0) < 0.01);
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(stored.opacity, 255);
        QCOMPARE(fixture.window().windowOpacity(), 1.0);
        QTest::keyClick(slider, Qt::Key_PageDown);

        clickBox(page->useBox());
        QVERIFY(!stored.enabled);
        QCOMPARE(fixture.window().windowOpacity(), 1.0);
        QTest::keyClick(slider, Qt::Key_PageDown);
        QCOMPARE(slider->value(), 255);
        QCOMPARE(stored.opacity, 255);
    }

    void swatchesShowTheColoursInUseAndRepaintThePreview()
    {
        // Windows colours hold blue in the highest of three bytes and red in the lowest: 16711680
        // is FF0000 in hexadecimal, which is therefore blue, #0000ff.
        WindowFixture fixture({{"alpha"}, {}, "[Kolory]\r\nGood=16711680\r\n", {}});
        QVERIFY(fixture.show());
        SettingsDialog *dialog = openSettings(fixture);
        QVERIFY(dialog);
        choosePage(dialog, QStringLiteral("Kolorowanie"));
        auto *page = static_cast<ColoursPage *>(dialog->currentPage());
        // Good is blue in config.ini: the swatch says so, not the default green.
        QVERIFY(page->swatch(0)->styleSheet().contains(QStringLiteral("#0000ff")));
        const QAbstractItemModel *preview = page->preview()->model();
        QCOMPARE(preview->rowCount(), 4);
        QCOMPARE(preview->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Źródło"));
        QCOMPARE(preview->index(0, 3).data().toString(), QStringLiteral("Programy"));
        QCOMPARE(preview->index(2, 1).data().toString(), QStringLiteral("1,4 gb"));
        // Row 0 takes the good colour from the file. Row 1 takes the bad colour, which the file
        // does not set, so it shows the default red.
        QCOMPARE(rowForeground(preview, 0), QColor(Qt::blue));
        QCOMPARE(rowForeground(preview, 1), QColor(Qt::red));
        QCOMPARE(preview->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                 fromWindowsColour(14145495));

        // "Zerowa prędkość :" becomes dark yellow: rows two and three, without seeds, follow.
        QTest::mouseClick(page->swatch(1), Qt::LeftButton);
        QColorDialog *colours = nullptr;
        // The settings dialog is modal too, but the cast turns it into null, so the wait ends only
        // when a colour dialog is the active one.
        QTRY_VERIFY((colours = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())));
        colours->setCurrentColor(QColor(128, 128, 0));
        static_cast<QDialog *>(colours)->accept();
        // The colour is stored as a Windows number: red 128 plus green 128 times 256 gives 32896.
        QTRY_COMPARE(fixture.program().config().colours.bad, toWindowsColour(QColor(128, 128, 0)));
        QCOMPARE(rowForeground(preview, 1), QColor(128, 128, 0));
        QCOMPARE(rowForeground(preview, 2), QColor(128, 128, 0));
        // The last row uses the good colour, so changing the bad one must leave it blue.
        QCOMPARE(rowForeground(preview, 3), QColor(Qt::blue));
        QVERIFY(page->swatch(1)->styleSheet().contains(QStringLiteral("#808000")));

        // Cancelled: nothing changes.
        QTest::mouseClick(page->swatch(1), Qt::LeftButton);
        QTRY_VERIFY((colours = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())));
        colours->setCurrentColor(Qt::black);
        colours->reject();
        // The colour dialog must be gone before the stored value is compared. Either no modal
        // window or the settings dialog itself may be what remains active.
        QTRY_VERIFY(!QApplication::activeModalWidget() ||
                    QApplication::activeModalWidget() == dialog);
        QCOMPARE(fixture.program().config().colours.bad, toWindowsColour(QColor(128, 128, 0)));
    }

    void languagesAreListedAndSwitched()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(QFile::copy(QStringLiteral(ZEMBRAX_BIN_DIR "/english.lng"),
                            fixture.folder().path() + QStringLiteral("/english.lng")));
        QVERIFY(fixture.show());
        SettingsDialog *dialog = openSettings(fixture);
        QVERIFY(dialog);
        choosePage(dialog, QStringLiteral("Język"));
        auto *page = static_cast<LanguagePage *>(dialog->currentPage());
        const auto listed = [page] {
            QStringList names;
            for (int i = 0; i < page->list()->count(); ++i)
                names.append(page->list()->item(i)->text());
            return names;
        };
        QCOMPARE(listed(), QStringList({"polski", "english"}));
        // Nothing chosen: the button does nothing.
        QTest::mouseClick(page->activateButton(), Qt::LeftButton);
        QCOMPARE(fixture.program().config().languageName, QStringLiteral("polski"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(openSettings(fixture));
        QCOMPARE(listed(), QStringList({"polski", "english"}));

        QTest::mouseClick(page->list()->viewport(), Qt::LeftButton, {},
                          page->list()->visualItemRect(page->list()->item(1)).center());
        QTest::mouseClick(page->activateButton(), Qt::LeftButton);
        QCOMPARE(fixture.program().config().languageName, QStringLiteral("english"));
        // Windows of the whole run, the open dialog among them, take the texts at once.
        QTRY_COMPARE(dialog->windowTitle(), QStringLiteral("Settings"));
        QTRY_COMPARE(fixture.part<QPushButton>("findButton")->text(), QStringLiteral("Search"));
        QCOMPARE(dialog->header()->text(), QStringLiteral("Language"));
        QCOMPARE(treeCaptions(dialog->tree()),
                 QStringList({"Program", "Language", "Transparency", "RSS", "Rozmowa", "Search",
                              "Colors", "Suggestions", "Updates"}));
        QCOMPARE(page->activateButton()->text(), QStringLiteral("Apply selected language"));
        QCOMPARE(dialog->closeButton()->text(), QStringLiteral("Close"));

        QTest::mouseClick(page->list()->viewport(), Qt::LeftButton, {},
                          page->list()->visualItemRect(page->list()->item(0)).center());
        QTest::mouseClick(page->activateButton(), Qt::LeftButton);
        QTRY_COMPARE(dialog->windowTitle(), QStringLiteral("Ustawienia"));
        QTRY_COMPARE(fixture.part<QPushButton>("findButton")->text(), QStringLiteral("Szukaj"));
        QCOMPARE(fixture.program().config().languageName, QStringLiteral("polski"));
    }

    void enginesPageCountsTicksAndColoursAccounts()
    {
        // The last argument holds the stored engine marks: alpha.so with 0 starts unticked. Three
        // engines with one unticked explain the counts 3 and 2 below.
        WindowFixture fixture({{"alpha", "guest", "member"}, {}, {}, "alpha.so^^||^^0\r\n"});
        QVERIFY(fixture.show());
        SettingsDialog *dialog = openSettings(fixture);
        QVERIFY(dialog);
        choosePage(dialog, QStringLiteral("Wyszukiwanie"));
        auto *page = static_cast<EnginesPage *>(dialog->currentPage());
        QTableView *list = page->list();
        const QAbstractItemModel *model = list->model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Wyszukiwarka"));
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("Guest"));
        QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("1.0"));
        QCOMPARE(page->engineCountLabel()->text(), QStringLiteral("Liczba wyszukiwarek : 3"));
        QCOMPARE(page->enabledCountLabel()->text(), QStringLiteral("Zaznaczone wyszukiwarki : 2"));

        // The login check ran at start: the member's site offers a logout, the guest's does not.
        QTRY_VERIFY(rowIsBold(model, 2));
        QCOMPARE(rowForeground(model, 2), QColor(0, 128, 0));
        QCOMPARE(rowForeground(model, 1), QColor(Qt::red));
        QVERIFY(!rowIsBold(model, 1));
        // Validity is tested here, not colour: a missing role would read as black through
        // rowForeground().
        QVERIFY(!model->index(0, 0).data(Qt::ForegroundRole).isValid());
        // A site without accounts is never asked.
        for (const RecordedRequest &request : loopbackSite().requests())
            QVERIFY(request.host != "test.invalid");

        clickRowCheckBox(list, 0);
        // Rows and entries share one order, so row 0 is entry 0. Ticking alpha raises the count
        // from 2 to 3.
        QVERIFY(fixture.program().engines().entries()[0].enabled);
        QCOMPARE(page->enabledCountLabel()->text(), QStringLiteral("Zaznaczone wyszukiwarki : 3"));
        QTest::mouseClick(child<QPushButton>(page, "noEngines"), Qt::LeftButton);
        // The program's own count is checked next to the label, so the button must change the
        // engines and not only the text.
        QCOMPARE(fixture.program().engines().enabledCount(), 0);
        QCOMPARE(page->enabledCountLabel()->text(), QStringLiteral("Zaznaczone wyszukiwarki : 0"));
        QTest::mouseClick(child<QPushButton>(page, "allEngines"), Qt::LeftButton);
        QCOMPARE(page->enabledCountLabel()->text(), QStringLiteral("Zaznaczone wyszukiwarki : 3"));
        // Pressed a second time after "allEngines", to show that the two buttons undo each other
        // in both directions.
        QTest::mouseClick(child<QPushButton>(page, "noEngines"), Qt::LeftButton);
        QCOMPARE(page->enabledCountLabel()->text(), QStringLiteral("Zaznaczone wyszukiwarki : 0"));

        // The balloon setting lives on this page.
        QCheckBox *balloon = child<QCheckBox>(page, "balloonOnEnd");
        QVERIFY(balloon->isChecked());
        clickBox(balloon);
        // The setting is stored at the click; the dialog need not be closed first.
        QVERIFY(!fixture.program().config().balloonOnEnd);
    }

    // With no plug-ins both labels must still show a number, 0, instead of staying blank. The page
    // is fetched directly, as its labels are filled without it being chosen.
    void anEmptyEnginesFolderCountsNothing()
    {
        WindowFixture fixture({{}, {}, {}, {}});
        QVERIFY(fixture.show());
        SettingsDialog *dialog = openSettings(fixture);
        QVERIFY(dialog);
        auto *page = static_cast<EnginesPage *>(dialog->page(SettingsDialog::Engines));
        QCOMPARE(page->list()->model()->rowCount(), 0);
        QCOMPARE(page->engineCountLabel()->text(), QStringLiteral("Liczba wyszukiwarek : 0"));
        QCOMPARE(page->enabledCountLabel()->text(), QStringLiteral("Zaznaczone wyszukiwarki : 0"));
    }

    void contextMenuOpensTheSitesPages()
    {
        WindowFixture fixture({{"alpha", "member"}, {}, {}, {}});
        QVERIFY(fixture.show());
        SettingsDialog *dialog = openSettings(fixture);
        QVERIFY(dialog);
        choosePage(dialog, QStringLiteral("Wyszukiwanie"));
        auto *page = static_cast<EnginesPage *>(dialog->currentPage());
        UrlCatcher browser;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        // Row 1 is member. The home page, login and registration commands are chosen in this
        // order, and the caught addresses must come in the same order.
        chooseFromListMenu(page->list(), page->contextMenu(), 1,
                           QStringLiteral("Strona główna wyszukiwarki"));
        chooseFromListMenu(page->list(), page->contextMenu(), 1, QStringLiteral("Zaloguj . . ."));
        chooseFromListMenu(page->list(), page->contextMenu(), 1,
                           QStringLiteral("Zarejestruj . . ."));
        // alpha has neither a login nor a registration page.
        chooseFromListMenu(page->list(), page->contextMenu(), 0, QStringLiteral("Zaloguj . . ."));
        chooseFromListMenu(page->list(), page->contextMenu(), 0,
                           QStringLiteral("Zarejestruj . . ."));
        // Five commands were chosen but only three addresses arrive: the two on alpha open
        // nothing, not even an empty address.
        QCOMPARE(browser.opened,
                 QList<QUrl>({QUrl(QStringLiteral("http://member.test/")),
                              QUrl(QStringLiteral("http://member.test/login.php")),
                              QUrl(QStringLiteral("http://member.test/signup.php"))}));

        // A click beside the rows lets go of the row: the commands then do nothing.
        QTest::mouseClick(page->list()->viewport(), Qt::LeftButton, {},
                          QPoint(10, page->list()->viewport()->height() - 5));
        // With no row selected the details are empty, and empty addresses are what keep the menu
        // commands from opening a page.
        QCOMPARE(page->selectedDetails().loginUrl, QString());
        QCOMPARE(page->selectedDetails().engineUrl, QString());
        // Removed before the local catcher is destroyed; the handler would otherwise outlive it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    void propertiesWindowShowsWhatThePluginTells()
    {
        WindowFixture fixture({{"alpha", "member"}, {}, {}, {}});
        QVERIFY(fixture.show());
        SettingsDialog *dialog = openSettings(fixture);
        QVERIFY(dialog);
        choosePage(dialog, QStringLiteral("Wyszukiwanie"));
        auto *page = static_cast<EnginesPage *>(dialog->currentPage());
        chooseFromListMenu(page->list(), page->contextMenu(), 1, QStringLiteral("Właściwości"));
        QDialog *properties = nullptr;
        // The settings dialog is a modal QDialog as well, so the cast alone would accept it; the
        // second condition waits for the new window.
        QTRY_VERIFY((properties = qobject_cast<QDialog *>(QApplication::activeModalWidget())) &&
                    properties != dialog);
        QCOMPARE(properties->windowTitle(), QStringLiteral("Właściwości wyszukiwarki"));
        QCOMPARE(child<QLabel>(properties, "engineTitle")->text(), QStringLiteral("Member"));
        QStringList fields;
        // The fields are collected in child order, not by name, so the expected list also fixes
        // the order in which the window creates them.
        for (QLineEdit *field : properties->findChildren<QLineEdit *>())
            fields.append(field->text());
        QCOMPARE(fields, QStringList({"Zespół Zembrax", "1.0", "http://member.test/",
                                      "http://member.test/signup.php"}));
        // Two blocks mean that the line break in the plug-in's description survived as a separate
        // paragraph.
        QCOMPARE(child<QPlainTextEdit>(properties, "engineAbout")->document()->blockCount(), 2);
        QTest::keyClick(properties, Qt::Key_Escape);
        // Esc closes only the inner window; the settings dialog stays open and becomes the active
        // one again.
        QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
    }

    void deletingAPluginAsksFirstAndKeepsTheOthersMarks()
    {
        // Rows are alpha, beta and slow, with slow unticked. Deleting beta from the middle shows
        // whether the marks move along with their engines.
        WindowFixture fixture({{"alpha", "beta", "slow"}, {}, {}, "slow.so^^||^^0\r\n"});
        QVERIFY(fixture.show());
        SettingsDialog *dialog = openSettings(fixture);
        QVERIFY(dialog);
        choosePage(dialog, QStringLiteral("Wyszukiwanie"));
        auto *page = static_cast<EnginesPage *>(dialog->currentPage());
        const QString beta = fixture.folder().enginesPath() + QStringLiteral("/beta.so");

        // Waits for the question, checks its full text and clicks the button with the given
        // caption. The text names beta.so, so this helper serves only for that plug-in.
        const auto answer = [](const QString &button) {
            QWidget *question = nullptr;
            QTRY_VERIFY((question = QApplication::activeModalWidget()) &&
                        question->windowTitle() == QStringLiteral("Usunięcie wyszukiwarki"));
            QCOMPARE(memoText(question),
                     QStringLiteral("Czy na pewno chcesz usunąć wtyczkę beta.so? "
                                    "Korzystanie z niej nie będzie już możliwe!"));
            // Buttons are told apart by their visible text, so a changed translation of the
            // captions breaks this lookup.
            for (QPushButton *candidate : question->findChildren<QPushButton *>()) {
                if (candidate->text() == button)
                    QTest::mouseClick(candidate, Qt::LeftButton);
            }
        };
        chooseFromListMenu(page->list(), page->contextMenu(), 1, QStringLiteral("Usuń całkowicie"));
        answer(QStringLiteral("Nie"));
        QTRY_COMPARE(QApplication::activeModalWidget(), dialog);
        // Refusing must leave the file on disk.
        QVERIFY(QFile::exists(beta));

        chooseFromListMenu(page->list(), page->contextMenu(), 1, QStringLiteral("Usuń całkowicie"));
        answer(QStringLiteral("Tak"));
        QTRY_VERIFY(!QFile::exists(beta));
        QCOMPARE(page->list()->model()->rowCount(), 2);
        // Alpha is the one engine still ticked. Slow moved from row 2 to row 1 and kept its mark:
        // had the marks stayed with the rows, row 1 would now be ticked like beta was.
        QCOMPARE(page->enabledCountLabel()->text(), QStringLiteral("Zaznaczone wyszukiwarki : 1"));
        QVERIFY(fixture.program().engines().entries()[0].enabled);
        QVERIFY(!fixture.program().engines().entries()[1].enabled);

        // A plug-in gone from under the list cannot be deleted: the message says so.
        QVERIFY(QFile::remove(fixture.folder().enginesPath() + QStringLiteral("/slow.so")));
        chooseFromListMenu(page->list(), page->contextMenu(), 1, QStringLiteral("Usuń całkowicie"));
        // Answered here without the helper, because the question now names slow.so.
        QWidget *question = nullptr;
        QTRY_VERIFY((question = QApplication::activeModalWidget()) && question != dialog);
        for (QPushButton *candidate : question->findChildren<QPushButton *>()) {
            if (candidate->text() == QStringLiteral("Tak"))
                QTest::mouseClick(candidate, Qt::LeftButton);
        }
        QWidget *message = nullptr;
        // Three modal windows can be active in turn, so both known ones are excluded before the
        // message is read.
        QTRY_VERIFY((message = QApplication::activeModalWidget()) && message != dialog &&
                    message != question);
        QCOMPARE(memoText(message), QStringLiteral("Nie można usunąć wtyczki."));
        // A failed deletion leaves the row in the list, though its file is gone.
        QCOMPARE(page->list()->model()->rowCount(), 2);
    }

    // An answer that comes after the list was filled again marks the engine it was asked for,
    // wherever that engine's row is now.
    void aLateLoginAnswerFindsItsEngine()
    {
        // Set before the fixture is built, because the login check begins at start. The 1500 ms
        // leave time to delete an engine before the member's answer arrives.
        setAccountSites(std::chrono::milliseconds(1500));
        WindowFixture fixture({{"alpha", "guest", "member", "slow"}, {}, {}, {}});
        QVERIFY(fixture.show());
        // Deleting alpha shifts the rows while the checks are pending: guest goes from 1 to 0,
        // member from 2 to 1 and slow from 3 to 2.
        QVERIFY(fixture.program().deleteEngine(QStringLiteral("alpha.so")));
        const QList<EngineEntry> &entries = fixture.program().engines().entries();
        QCOMPARE(entries.size(), 3);
        // The flag must land on member at its new row 1. The wait of up to 5 seconds is well above
        // the delay of the answer.
        QTRY_COMPARE_WITH_TIMEOUT(entries[1].loginFlag, QStringLiteral("a"), 5000);
        QCOMPARE(entries[1].libraryFile, QStringLiteral("member.so"));
        // Both checks have answered by now; the row where member stood before stays as it was.
        QTest::qWait(300);
        // Guest is not logged in, so its flag stays empty. Entry 2 is now slow, standing where
        // member was when asked, and an answer stored by row number would have marked it.
        QCOMPARE(entries[0].loginFlag, QString());
        QCOMPARE(entries[2].loginFlag, QString());
    }

    // A window left maximised opens maximised and keeps the width of the last normal window.
    void aMaximisedWindowOpensMaximised()
    {
        // The file gives no height, so the saved height is later compared with that of the window
        // itself.
        WindowFixture fixture(
            {{"alpha"}, {}, "[Window]\r\nMaximalized=1\r\nWidth=1000\r\nLeft=5\r\n", {}});
        QVERIFY(fixture.show());
        QTRY_VERIFY(fixture.window().isMaximized());
        chooseMenuItem(fixture, QStringLiteral("Zakończ"));
        // Read after quitting from the menu, which is when the window's state is written.
        const IniFile saved(fixture.folder().path() + QStringLiteral("/config.ini"));
        QCOMPARE(saved.readString(QStringLiteral("Window"), QStringLiteral("Maximalized")),
                 QStringLiteral("1"));
        // The maximised window has a width of its own, but the file must keep 1000 for the next
        // normal window.
        QCOMPARE(saved.readString(QStringLiteral("Window"), QStringLiteral("Width")),
                 QStringLiteral("1000"));
        QCOMPARE(saved.readInt(QStringLiteral("Window"), QStringLiteral("Height"), 0),
                 fixture.window().height());
    }

    void settingsSurviveARestart()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        SettingsDialog *dialog = openSettings(fixture);
        QVERIFY(dialog);
        auto *programPage =
            static_cast<ProgramPage *>(dialog->page(SettingsDialog::ProgramSettings));
        QTest::keyClicks(programPage->folderField(), QStringLiteral("/home/ala/torrenty"));
        QCheckBox *minimize = child<QCheckBox>(programPage, "minimizeOnClose");
        clickBox(minimize);
        choosePage(dialog, QStringLiteral("Rozmowa"));
        QLineEdit *nick = child<QLineEdit>(dialog, "nick");
        nick->selectAll();
        QTest::keyClicks(nick, QStringLiteral("Ala"));
        choosePage(dialog, QStringLiteral("Podpowiedzi"));
        QLineEdit *count = child<QLineEdit>(dialog, "hintCount");
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("30"));
        QCheckBox *rowHints = child<QCheckBox>(dialog, "rowHints");
        clickBox(rowHints);
        choosePage(dialog, QStringLiteral("Aktualizacje"));
        QLineEdit *interval = child<QLineEdit>(dialog, "interval");
        interval->selectAll();
        QTest::keyClicks(interval, QStringLiteral("45"));
        QCheckBox *automatic = child<QCheckBox>(dialog, "checkAutomatically");
        clickBox(automatic);
        choosePage(dialog, QStringLiteral("RSS"));
        QTest::keyClicks(child<QPlainTextEdit>(dialog, "feeds"),
                         QStringLiteral("http://feeds.test/x"));
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        fixture.window().resize(760, 640);
        fixture.window().move(33, 44);
        chooseMenuItem(fixture, QStringLiteral("Zakończ"));

        Program program(fixture.folder().path());
        MainWindow again(program);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTRY_COMPARE(program.session().tabs().count(), 1);
        QCOMPARE(again.size(), QSize(760, 640));
        QCOMPARE(again.pos(), QPoint(33, 44));
        child<QAction>(&again, "actionSettings")->trigger();
        auto *shown = child<SettingsDialog>(&again, "settingsDialog");
        QTRY_VERIFY(shown->isVisible());
        QCOMPARE(child<QLineEdit>(shown, "defaultFolder")->text(),
                 QStringLiteral("/home/ala/torrenty"));
        QVERIFY(child<QCheckBox>(shown, "minimizeOnClose")->isChecked());
        QCOMPARE(child<QLineEdit>(shown, "nick")->text(), QStringLiteral("Ala"));
        QCOMPARE(child<QLineEdit>(shown, "hintCount")->text(), QStringLiteral("30"));
        QVERIFY(!child<QCheckBox>(shown, "rowHints")->isChecked());
        QCOMPARE(child<QLineEdit>(shown, "interval")->text(), QStringLiteral("45"));
        QVERIFY(!child<QCheckBox>(shown, "checkAutomatically")->isChecked());
        QCOMPARE(child<QPlainTextEdit>(shown, "feeds")->toPlainText(),
                 QStringLiteral("http://feeds.test/x"));
        QCOMPARE(program.config().update.interval, QStringLiteral("45"));
        shown->close();
    }
};

// Widgets need a full QApplication, which this macro creates before running the slots.
QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
