// Takes the screenshots of docs/screenshots: the main window with results, the row hint, the two
// filter dialogs, the folder browser, every page of the settings, against the same loopback sites
// as the tests, and the torrent details window with live counts from a real opentracker. Run under
// a real X server:
//   xvfb-run -s "-screen 0 1280x800x24" build/tests-bin/zembrax_screenshots docs/screenshots
#include "bencodetext.h"
#include "folderbrowserwindow.h"
#include "hoverhintwindow.h"
#include "programfont.h"
#include "resultsarea.h"
#include "resultview.h"
#include "searchcategoriesdialog.h"
#include "searchoptionsdialog.h"
#include "settingsdialog.h"
#include "serverprocesses.h"
#include "splashwindow.h"
#include "torrentdetailswindow.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QHeaderView>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

QString g_folder;

void saveScreen(const QString &name, const QRect &area)
{
    QApplication::processEvents();
    QTest::qWait(150);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                      area.width(), area.height());
    const QString path = QDir(g_folder).filePath(name);
    if (!shot.save(path))
        qFatal("cannot write %s", qPrintable(path));
    qInfo("wrote %s", qPrintable(path));
}

QRect around(const QWidget *window, int margin = 0)
{
    return window->frameGeometry().adjusted(-margin, -margin, margin, margin);
}

// The info dictionary of a small album, as a .torrent of it would hold it.
QByteArray albumInfo()
{
    QByteArray files;
    const std::pair<const char *, qint64> entries[] = {{"01 - Otwarcie.flac", 31457280},
                                                       {"02 - Wiatr.flac", 28311552},
                                                       {"03 - Powrót.flac", 35651584},
                                                       {"okladka.jpg", 524288}};
    for (const auto &[name, length] : entries) {
        files += "d" + str("length") + num(length) + str("path") + "l" + str("CD1") + str(name) +
                 "e" + "e";
    }
    return "d" + str("files") + "l" + files + "e" + str("name") + str("Koncert w Operze") +
           str("piece length") + num(262144) + str("pieces") + str(QByteArray(20, 'p')) + "e";
}

// Shows the details window on a torrent that announces to a live tracker with one seed, asks
// for its counts and status, and takes both tabs.
void takeDetailsWindow(WindowFixture &fixture)
{
    const QByteArray info = albumInfo();
    const QByteArray hash = QCryptographicHash::hash(info, QCryptographicHash::Sha1);
    TrackerProcess tracker;
    if (!tracker.start({hash}, false) || !tracker.announceSeed(hash, 51413))
        qFatal("the tracker did not start: %s", qPrintable(tracker.error()));
    const QString path = fixture.folder().path() + QStringLiteral("/koncert.torrent");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("d" + str("announce") + str(tracker.announceUrl().toUtf8()) + str("comment") +
               str("Nagranie z próby generalnej, bez obróbki.") + str("creation date") +
               num(1275000000) + str("info") + info + "e");
    file.close();
    for (const char *picture : {"question.bmp", "green_light.bmp", "red_light.bmp"})
        QFile::copy(QStringLiteral(ZEMBRAX_BIN_DIR "/") + QLatin1String(picture),
                    fixture.folder().path() + u'/' + QLatin1String(picture));

    fixture.window().openTorrentFile(path);
    auto *window = fixture.window().findChild<torrent::TorrentDetailsWindow *>();
    if (!window || !QTest::qWaitForWindowExposed(window))
        qFatal("the details window was not shown");
    window->move(fixture.window().frameGeometry().center() - window->rect().center());
    QTest::mouseClick(window->findChild<QLabel *>(QStringLiteral("seedsLabel")), Qt::LeftButton);
    auto *seeds = window->findChild<QLineEdit *>(QStringLiteral("seedsField"));
    if (!QTest::qWaitFor([seeds] { return seeds->text() == u"1"; }, 10000))
        qWarning("the tracker gave no counts");
    auto *status = window->findChild<QToolButton *>(QStringLiteral("trackerStatus"));
    QTest::mouseClick(status, Qt::LeftButton);
    if (!QTest::qWaitFor(
            [status] { return status->property("picture").toString() == u"green_light.bmp"; },
            10000))
        qWarning("the tracker status did not come");
    saveScreen(QStringLiteral("torrent-details.png"),
               around(window).united(around(&fixture.window())));
    window->findChild<QTabWidget *>()->setCurrentIndex(1);
    saveScreen(QStringLiteral("torrent-details-files.png"), around(window));
    window->close();
}

// The folder browser on the program folder (which holds the album's .torrent by now), then
// inside the torrent.
void takeFolderBrowser(WindowFixture &fixture)
{
    torrent::FolderBrowserWindow browser(fixture.folder().path(), &fixture.window());
    browser.show();
    if (!QTest::qWaitForWindowExposed(&browser))
        qFatal("the folder browser was not shown");
    browser.move(fixture.window().frameGeometry().center() - browser.rect().center());
    saveScreen(QStringLiteral("folder-browser.png"), around(&browser));
    QTreeView *list = browser.list();
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->model()->index(row, 0).data().toString() == u"Koncert w Operze") {
            const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            break;
        }
    }
    saveScreen(QStringLiteral("folder-browser-torrent.png"), around(&browser));
}

// Every page of the settings dialog, the engines page with one site where the user is logged in
// and one where not; then the language page after switching to English, and back.
void takeSettings(WindowFixture &fixture)
{
    QFile::copy(QStringLiteral(ZEMBRAX_BIN_DIR "/english.lng"),
                fixture.folder().path() + QStringLiteral("/english.lng"));
    SettingsDialog *dialog = fixture.window().settingsDialog();
    dialog->open();
    if (!QTest::qWaitForWindowExposed(dialog))
        qFatal("the settings were not shown");
    dialog->move(fixture.window().frameGeometry().center() - dialog->rect().center());
    const char *names[SettingsDialog::PageCount] = {"program", "language", "transparency",
                                                    "rss",     "chat",     "engines",
                                                    "colours", "hints",    "updates"};
    QTreeWidgetItemIterator node(dialog->tree());
    for (int page = 0; page < SettingsDialog::PageCount && *node; ++page, ++node) {
        dialog->tree()->setCurrentItem(*node);
        if (page == SettingsDialog::Engines) {
            QTest::qWait(500); // the login status of the sites with accounts
            dialog->findChild<QTableView *>(QStringLiteral("engineList"))->selectRow(0);
        }
        saveScreen(QStringLiteral("settings-%1.png").arg(QLatin1String(names[page])),
                   around(dialog));
    }
    fixture.program().applyLanguage(QStringLiteral("english"));
    dialog->tree()->setCurrentItem(dialog->tree()->topLevelItem(0)->child(0));
    saveScreen(QStringLiteral("settings-language-english.png"),
               around(dialog).united(around(&fixture.window())));
    fixture.program().applyLanguage(QStringLiteral("polski"));
    dialog->close();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(programFont());
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(g_folder);
    setStandardPages();

    {
        SplashWindow splash;
        splash.show();
        if (!QTest::qWaitForWindowExposed(&splash))
            qFatal("the splash window was not shown");
        saveScreen(QStringLiteral("splash.png"), around(&splash));
    }

    LoopbackSite &site = loopbackSite();
    site.setPage("member.test",
                 {"<html><body>Witaj! <a href=\"logout.php\">Wyloguj</a></body></html>"});
    site.setPage("guest.test", {"<html><body><a href=\"login.php\">Zaloguj</a></body></html>"});
    // The two sites with accounts are listed but not asked.
    WindowFixture fixture({{"alpha", "beta", "guest", "member"},
                           {"engine03.so"},
                           {},
                           "guest.so^^||^^0\r\nmember.so^^||^^0\r\n"});
    MainWindow &window = fixture.window();
    window.move(10, 10);
    window.resize(1060, 620);
    if (!fixture.show() || !fixture.searchToTheEnd(QStringLiteral("ubuntu")) ||
        !fixture.searchToTheEnd(QStringLiteral("debian iso")) ||
        !fixture.searchToTheEnd(QStringLiteral("linux")))
        qFatal("the searches did not end");
    ResultView *view = window.resultsArea()->activeView();
    QHeaderView *header = view->horizontalHeader();
    header->resizeSection(0, 190);
    header->resizeSection(2, 140);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    view->selectRow(2);
    saveScreen(QStringLiteral("main-window.png"), around(&window));

    const int hovered =
        static_cast<int>(fixture.shownNames().indexOf(QStringLiteral("Ubuntu linux 10.04 CD")));
    QTest::mouseMove(view->viewport(), view->visualRect(view->model()->index(hovered, 1)).center());
    auto *hint = window.findChild<HoverHintWindow *>(QStringLiteral("hoverHint"));
    if (!QTest::qWaitFor([hint] { return hint->isVisible(); }, 2000))
        qWarning("the row hint did not show");
    saveScreen(QStringLiteral("row-hint.png"), around(&window).united(hint->frameGeometry()));
    QTest::mouseMove(static_cast<QWidget *>(window.statusBar()), QPoint(5, 5));
    hint->hide();

    for (QDialog *dialog : {static_cast<QDialog *>(window.searchOptions()),
                            static_cast<QDialog *>(window.searchCategories())}) {
        const QString name = dialog == window.searchOptions()
                                 ? QStringLiteral("search-options.png")
                                 : QStringLiteral("search-categories.png");
        QTimer::singleShot(400, dialog, [dialog, name] {
            saveScreen(name, around(dialog, 4));
            dialog->accept();
        });
        dialog->exec();
    }
    takeDetailsWindow(fixture);
    takeFolderBrowser(fixture);
    takeSettings(fixture);
    return 0;
}
