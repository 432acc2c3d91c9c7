// Takes the screenshots of docs/screenshots: the main window with results, the row hint, the
// summary of several rows' .torrent files downloaded at once, the two filter dialogs, the folder
// browser, every page of the settings, the creation wizard with its
// progress and the tracker directory, against the same loopback sites as the tests, and the
// torrent details window with live counts from a real opentracker. Run under a real X server:
//   xvfb-run -s "-screen 0 1280x800x24" build/tests-bin/zembrax_screenshots docs/screenshots
// On a screen that scales (QT_SCALE_FACTOR=2, on an X screen twice the size) it takes only the
// main window with "O programie" over it, at the screen's pixels.
#include "aboutdialog.h"
#include "alternativetrackerswindow.h"
#include "bencodetext.h"
#include "chatroom.h"
#include "creationprogresswindow.h"
#include "creationrun.h"
#include "creationwizard.h"
#include "creationwizardpages.h"
#include "folderbrowserwindow.h"
#include "hintpanel.h"
#include "chatroompage.h"
#include "hoverhintwindow.h"
#include "ircpeer.h"
#include "noticefetcher.h"
#include "noticewindow.h"
#include "programconfig.h"
#include "programfont.h"
#include "qttranslations.h"
#include "resultsarea.h"
#include "resultview.h"
#include "searchbox.h"
#include "settingsdialog.h"
#include "serverprocesses.h"
#include "splashwindow.h"
#include "torrentdetailsopener.h"
#include "torrentdetailswindow.h"
#include "trackerdirectorywindow.h"
#include "updatersession.h"
#include "updatesignature.h"
#include "updaterwindow.h"
#include "selectionwindow.h"
#include "windowfixture.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QProcess>
#include <QContextMenuEvent>
#include <QMenu>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QHeaderView>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <atomic>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

// Drives the program's real windows through a fixed tour and writes a PNG of each stop into
// g_folder, which main sets before the first picture. A take function brings its window into the
// wanted state, waits for what arrives late, and passes a rectangle from around to saveScreen. The
// functions share one WindowFixture and one loopback site, so files, settings and pages left by an
// earlier step are there for the later ones. A step that cannot go on ends the run with qFatal,
// while a few missing details give a warning and the picture is still taken.
QString g_folder;

// The maker's list of public trackers, for the tracker directory.
constexpr const char *kMakerHost = "maker.test";
// One tracker per CRLF line, with bars between three fields. The middle field is 0, 1 or x and the
// last may be empty, as for tracker.openfiles.org. main serves this text as trackers.txt on the
// maker's host.
const char kTrackerList[] = "http://tracker.kinoteka.pl:2710/announce|1|Kinoteka\r\n"
                            "http://bt.muzyka-ludowa.pl/announce.php|0|Muzyka ludowa\r\n"
                            "http://tracker.openfiles.org/announce|0|\r\n"
                            "http://announce.linuxmirror.de:6969/announce|0|Linux-Spiegel\r\n"
                            "http://tracker.archiwum.cz/announce|1|Archiv\r\n"
                            "http://torrents.bibliotheque.fr/announce|x|\r\n"
                            "http://tracker.publicdomain.net:8080/announce|0|\r\n"
                            "http://seed.kultura.sk/announce|1|Kultúra\r\n";

// Grabs pixels of the screen itself, in global coordinates, instead of asking a widget to draw
// itself. A picture can so hold several windows, menus included, but whatever lies over the area
// gets into it too. The suffix of the name selects the image format.
void saveScreen(const QString &name, const QRect &area)
{
    // The queued events go first, then 150 ms of event loop let later repaints reach the X server.
    // Without the wait the grab could catch a window that is half drawn.
    QApplication::processEvents();
    QTest::qWait(150);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                      area.width(), area.height());
    const QString path = QDir(g_folder).filePath(name);
    if (!shot.save(path))
        qFatal("cannot write %s", qPrintable(path));
    qInfo("wrote %s", qPrintable(path));
}

// The frame rectangle of a top-level window is in global coordinates, as saveScreen needs; that of
// a child widget would be relative to its parent. A margin of 4 makes a 100 x 50 window an area of
// 108 x 58 that starts 4 pixels further left and up.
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
    // In a torrent of several files a path is a list of steps, here CD1 and then the name, so
    // okladka.jpg lies in CD1 as well. Bencoded dictionaries need their keys in sorted order:
    // length comes before path.
    for (const auto &[name, length] : entries) {
        files += "d" + str("length") + num(length) + str("path") + "l" + str("CD1") + str(name) +
                 "e" + "e";
    }
    // The same order rule holds here: files, name, piece length, pieces. A key added later has to
    // go in its sorted place.
    return "d" + str("files") + "l" + files + "e" + str("name") + str("Koncert w Operze") +
           str("piece length") + num(262144) + str("pieces") + str(QByteArray(20, 'p')) + "e";
}

// Five rows of the "linux" tab downloaded at once into the default folder: two of them read
// their address from the details page, one file is gone from its site and one row has no address
// at all. The summary over the window.
void takeBatchSummary(WindowFixture &fixture)
{
    LoopbackSite &site = loopbackSite();
    for (const char *path : {"t/1", "t/3", "t/5"}) {
        site.setPage(
            std::string("alpha.test/") + path,
            {("d" + str("name") + str(path) + "e").toStdString(), "application/x-bittorrent"});
    }
    site.setPage("alpha.test/t/2", {"nie ma", "text/html", 404});
    site.setPage("alpha.test/d/3", {"<a href=http://alpha.test/t/3>Pobierz</a>"});
    site.setPage("alpha.test/d/5", {"<a href=http://alpha.test/t/5>Pobierz</a>"});
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Pobrane"));
    QDir().mkpath(folder);
    ProgramConfig &config = fixture.program().config();
    config.defaultTorrentFolder = folder;

    ResultView *view = fixture.resultsArea()->activeView();
    QList<int> rows;
    for (const char *name : {"Linux Mint 9 DVD", "Ubuntu linux 10.04 CD", "Old Linux Movie",
                             "linux kernel notes", "Lonely Linux"})
        rows.append(static_cast<int>(fixture.shownNames().indexOf(QLatin1String(name))));
    view->clearSelection();
    for (const int row : std::as_const(rows)) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          view->visualRect(view->model()->index(row, 0)).center());
    }
    chooseFromRowMenu(fixture, rows.first(), text(Text::popup_download));
    QWidget *summary = nullptr;
    if (!QTest::qWaitFor(
            [&summary] {
                summary = QApplication::activeModalWidget();
                return summary && summary->objectName() == u"messageWindow";
            },
            10000))
        qFatal("the downloads did not end");
    saveScreen(QStringLiteral("batch-summary.png"),
               around(&fixture.window()).united(around(summary)));
    closeMessage();
    config.defaultTorrentFolder.clear();
    view->clearSelection();
}

// The rows the batch above saved are in the link history now: their names carry the mark, and the
// hint over one of them says since when.
void takeHistoryMarks(WindowFixture &fixture)
{
    ResultView *view = fixture.resultsArea()->activeView();
    const int marked =
        static_cast<int>(fixture.shownNames().indexOf(QStringLiteral("Linux Mint 9 DVD")));
    QTest::mouseMove(view->viewport(), view->visualRect(view->model()->index(marked, 1)).center());
    auto *hint = fixture.window().findChild<HoverHintWindow *>(QStringLiteral("hoverHint"));
    if (!QTest::qWaitFor([hint] { return hint->isVisible(); }, 2000))
        qWarning("the row hint did not show");
    saveScreen(QStringLiteral("history-marks.png"),
               around(&fixture.window()).united(hint->frameGeometry()));
    QTest::mouseMove(static_cast<QWidget *>(fixture.window().statusBar()), QPoint(5, 5));
    hint->hide();
}

// Shows the details window on a torrent that announces to a live tracker with one seed, asks
// for its counts and status, and takes both tabs.
void takeDetailsWindow(WindowFixture &fixture)
{
    const QByteArray info = albumInfo();
    // A torrent is known to a tracker by the SHA-1 of its bencoded info dictionary. The same bytes
    // must be hashed here and written into the file below; one byte of difference and the window
    // would ask about a torrent that has no seed.
    const QByteArray hash = QCryptographicHash::hash(info, QCryptographicHash::Sha1);
    TrackerProcess tracker;
    // The seed is announced before the window is opened, since it is the "1" that the wait on the
    // seeds field looks for.
    if (!tracker.start({hash}, false) || !tracker.announceSeed(hash, 51413))
        qFatal("the tracker did not start: %s", qPrintable(tracker.error()));
    const QString path = fixture.folder().path() + QStringLiteral("/koncert.torrent");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // The outer dictionary is sorted too: announce, comment, creation date, info. The address
    // comes from the running tracker, so the file can be written only after it has started. The
    // creation date counts seconds since 1970.
    file.write("d" + str("announce") + str(tracker.announceUrl().toUtf8()) + str("comment") +
               str("Nagranie z próby generalnej, bez obróbki.") + str("creation date") +
               num(1275000000) + str("info") + info + "e");
    // QFile buffers its writes. Without the close, the data could still be in memory when the
    // window reads the file by its path.
    file.close();
    // The pictures are put into the fixture's folder before the window opens; the wait on the
    // tracker status below looks for one of them by name.
    for (const char *picture : {"question.bmp", "green_light.bmp", "red_light.bmp"})
        QFile::copy(QStringLiteral(ZEMBRAX_BIN_DIR "/") + QLatin1String(picture),
                    fixture.folder().path() + u'/' + QLatin1String(picture));

    fixture.window().openTorrentFile(path);
    auto *window = fixture.window().findChild<torrent::TorrentDetailsWindow *>();
    if (!window || !QTest::qWaitForWindowExposed(window))
        qFatal("the details window was not shown");
    // Puts the middle of the window on the middle of the main window. With the main window at
    // 10,10 and 1060 x 620 without a frame, its centre is 539,319; a window of 400 x 300 has its
    // own centre at 199,149 and so moves to 340,170.
    window->move(fixture.window().frameGeometry().center() - window->rect().center());
    QTest::mouseClick(window->findChild<QLabel *>(QStringLiteral("seedsLabel")), Qt::LeftButton);
    auto *seeds = window->findChild<QLineEdit *>(QStringLiteral("seedsField"));
    // The counts come over the network, so the field is polled for up to 10 seconds. A miss gives
    // just a warning, and the pictures are taken with what the window shows then.
    if (!QTest::qWaitFor([seeds] { return seeds->text() == u"1"; }, 10000))
        qWarning("the tracker gave no counts");
    auto *status = window->findChild<QToolButton *>(QStringLiteral("trackerStatus"));
    QTest::mouseClick(status, Qt::LeftButton);
    // The button carries the name of its picture as a property, so the state can be told without
    // comparing pixels.
    if (!QTest::qWaitFor(
            [status] { return status->property("picture").toString() == u"green_light.bmp"; },
            10000))
        qWarning("the tracker status did not come");
    // united gives the smallest rectangle around both windows, so the main window is seen behind
    // this one.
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
    // The row is looked up by the name inside the torrent, not by its file name koncert.torrent,
    // because the list shows the former. If no row matches, nothing is clicked and the second
    // picture shows the folder unchanged.
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->model()->index(row, 0).data().toString() == u"Koncert w Operze") {
            // visualRect is in coordinates of the viewport, so the clicks go to the viewport and
            // not to the view around it. A plain click comes before the double click, as from a
            // real mouse.
            const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            break;
        }
    }
    saveScreen(QStringLiteral("folder-browser-torrent.png"), around(&browser));
}

// The creation wizard page by page on a folder of recordings, the progress window half-way
// through the hashing, and the end page.
void takeCreationWizard(WindowFixture &fixture)
{
    QTemporaryDir data;
    const QString album = data.filePath(QStringLiteral("Koncert w Operze"));
    QDir().mkpath(album + QStringLiteral("/CD1"));
    for (const char *name : {"CD1/01 - Otwarcie.flac", "CD1/02 - Wiatr.flac", "okladka.jpg"}) {
        QFile file(album + u'/' + QString::fromUtf8(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", name);
        file.write(QByteArray(12 << 20, 'z'));
    }
    QFile remembered(fixture.folder().path() + QStringLiteral("/announce.txt"));
    if (!remembered.open(QIODevice::WriteOnly))
        qFatal("cannot write announce.txt");
    remembered.write("http://tracker.kinoteka.pl:2710/announce\r\n"
                     "http://bt.muzyka-ludowa.pl/announce.php\r\n");
    remembered.close();
    // The main window makes its list of alternative trackers for its first wizard only.
    torrent::AlternativeTrackersWindow alternatives(torrentWindowContext(fixture.program()),
                                                    &fixture.window());
    alternatives.setTrackers({QStringLiteral("http://tracker.openfiles.org/announce"),
                              QStringLiteral("http://tracker.publicdomain.net:8080/announce")});

    torrent::CreationWizard wizard(torrentWindowContext(fixture.program()), alternatives,
                                   &fixture.window());
    wizard.show();
    if (!QTest::qWaitForWindowExposed(&wizard))
        qFatal("the wizard was not shown");
    wizard.move(fixture.window().frameGeometry().center() - wizard.rect().center());
    saveScreen(QStringLiteral("wizard-welcome.png"), around(&wizard));
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    wizard.pages().path()->setText(album);
    saveScreen(QStringLiteral("wizard-files.png"), around(&wizard));
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    wizard.pages().tracker()->setCurrentIndex(0);
    wizard.pages().includeAlternatives()->setChecked(true);
    wizard.pages().comment()->setPlainText(
        QStringLiteral("Nagranie z próby generalnej.\nFLAC, 44,1 kHz."));
    saveScreen(QStringLiteral("wizard-options.png"), around(&wizard));

    // The worker waits half-way until the progress window has been taken.
    std::atomic<bool> held{false};
    std::atomic<bool> taken{false};
    QObject::connect(&wizard, &torrent::CreationWizard::creationStarting, &wizard,
                     [&](torrent::CreationRun *run) {
                         auto pieces = std::make_shared<int>(0);
                         QObject::connect(
                             run, &torrent::CreationRun::pieceHashed, run,
                             [&, run, pieces] {
                                 if (++*pieces != 80)
                                     return;
                                 held = true;
                                 while (!taken && !run->isAborted())
                                     QThread::msleep(5);
                             },
                             Qt::DirectConnection);
                     });
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    chooseFile(fixture.folder().path() + QStringLiteral("/koncert-w-operze.torrent"),
               QDialogButtonBox::Save);
    if (!QTest::qWaitFor([&] { return held.load(); }, 10000))
        qFatal("the hashing did not start");
    torrent::CreationProgressWindow *progress = wizard.progressWindow();
    QTest::qWait(300);
    saveScreen(QStringLiteral("wizard-progress.png"), around(progress).united(around(&wizard)));
    taken = true;
    if (!QTest::qWaitFor([&] { return !wizard.isCreating(); }, 20000))
        qFatal("the hashing did not end");
    QTest::mouseClick(progress->button(), Qt::LeftButton);
    saveScreen(QStringLiteral("wizard-end.png"), around(&wizard));
    wizard.accept();
}

// The maker's tracker list alphabetically and by country, one tracker checked.
void takeTrackerDirectory(WindowFixture &fixture)
{
    torrent::TrackerDirectoryWindow directory(torrentWindowContext(fixture.program()),
                                              &fixture.window());
    directory.show();
    // Being exposed is not enough: the list is fetched from the loopback site and stays empty
    // until the answer has come.
    if (!QTest::qWaitForWindowExposed(&directory) ||
        !QTest::qWaitFor([&] { return directory.list()->count() > 0; }, 10000))
        qFatal("the tracker directory was not filled");
    directory.move(fixture.window().frameGeometry().center() - directory.rect().center());
    directory.list()->setCurrentRow(1);
    saveScreen(QStringLiteral("tracker-directory.png"), around(&directory));
    // The view is switched before the row is set, so the row belongs to the country view. Rows
    // count from 0, so 3 is the fourth line there.
    directory.viewChoice()->setCurrentIndex(2);
    directory.list()->setCurrentRow(3);
    saveScreen(QStringLiteral("tracker-directory-countries.png"), around(&directory));
}

// Every page of the settings dialog, the engines page with one site where the user is logged in
// and one where not; then the language page after switching to English, and back.
void takeSettings(WindowFixture &fixture)
{
    QFile::copy(QStringLiteral(ZEMBRAX_BIN_DIR "/english.lng"),
                fixture.folder().path() + QStringLiteral("/english.lng"));
    chooseMenuItem(fixture, QStringLiteral("Ustawienia"));
    SettingsDialog *dialog = fixture.part<SettingsDialog>("settingsDialog");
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

// The maker's notice, its picture and feed, served by the loopback site; the notice was shown
// before, so that it waits for its own screenshot.
QByteArray noticePage()
{
    // The text is written as windows-1250 bytes, the charset it is served with: \xB3 is ł and \xF3
    // is ó. The literal is broken after \xB3 where an "a" follows, because a hex escape takes in
    // as many hex digits as it finds and would read \xB3a as one number.
    return "<html><body><center><img src=\"media/banner.png\"></center>\r\n"
           "<p><b>Witamy w nowej wersji programu Zembrax!</b></p>\r\n"
           "<p>W tej wersji: podpowiedzi wyszukiwanych s\xB3\xF3w, kana\xB3y RSS w menu i "
           "kreator nowych plik\xF3w .torrent.</p>\r\n"
           "<ul><li>37 wyszukiwarek,</li><li>lista tracker\xF3w z naszego serwera,</li>"
           "<li>szybsze liczenie skr\xF3t\xF3w.</li></ul>\r\n"
           "<p>Uwagi prosimy przesy\xB3"
           "a\xE6 przez <a href=\"http://www.zembrax.test/\">nasz\xB9 stron\xEA</a>.</p>"
           "</body></html>\r\n";
}

void serveOnlineServices(LoopbackSite &site)
{
    site.setPage(std::string(kMakerHost) + "/htmlinfo.nfo",
                 {noticePage().toStdString(), "text/html; charset=windows-1250"});
    // The search hints are one text with <BR> between them. The six of them begin with "linu",
    // which is what takeOnlineServices types.
    site.setPage(std::string(kMakerHost) + "/wyrazy.php",
                 {"linux mint 9<BR>linux kernel 2.6<BR>linux ubuntu 10.04<BR>linux dvd<BR>"
                  "linux format magazyn<BR>linuxmint iso<BR>",
                  "text/html; charset=utf-8"});

    QImage banner(360, 64, QImage::Format_RGB32);
    {
        // A new QImage has undefined pixels, so the gradient is laid over the whole of it first.
        // The block ends the painter's life, and with it the painting, before the image is saved
        // below.
        QPainter painter(&banner);
        QLinearGradient shade(0, 0, 360, 0);
        shade.setColorAt(0, QColor(20, 60, 140));
        shade.setColorAt(1, QColor(90, 150, 220));
        painter.fillRect(banner.rect(), shade);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("Sans"), 22, QFont::Bold));
        painter.drawText(banner.rect(), Qt::AlignCenter, QStringLiteral("Zembrax 2026"));
    }
    QByteArray png;
    QBuffer pngBuffer(&png);
    pngBuffer.open(QIODevice::WriteOnly);
    banner.save(&pngBuffer, "PNG");
    // Set for the bare host, while the notice names its picture as media/banner.png and
    // rssfeeds.txt asks for a path on feeds.test. Both count on the site answering such paths with
    // the page of the host.
    site.setPage("pictures.test", {png.toStdString(), "image/png"});

    QByteArray feed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
                      "<title>Nowości &amp; hity</title><link>http://feeds.test/</link>\n";
    // The link is made from the title with underscores for spaces: "Debian 5.0.4 netinst" gives
    // Debian_5.0.4_netinst.torrent. Titles go into the XML as they are, so one with & or < would
    // have to be written escaped, like the channel's title above.
    for (const char *title :
         {"Ubuntu 10.04 LTS Desktop i386", "Debian 5.0.4 netinst", "Linux Mint 9 Isadora DVD",
          "Fedora 13 Live KDE", "openSUSE 11.2 DVD", "Slackware 13.1 install"})
        feed += "<item><title>" + QByteArray(title) + "</title><link>http://feeds.test/" +
                QByteArray(title).replace(' ', '_') + ".torrent</link></item>\n";
    feed += "</channel></rss>\n";
    site.setPage("feeds.test", {feed.toStdString(), "application/rss+xml"});
}

// The hint panel while typing, the RSS menu with its feed opened, and the notice with its
// picture.
void takeOnlineServices(WindowFixture &fixture)
{
    MainWindow &window = fixture.window();
    // Without a window manager, nothing gives the window back the focus the dialogs took.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the main window could not be activated");
    QTest::mouseClick(fixture.searchBox(), Qt::LeftButton);
    fixture.searchBox()->insert(QStringLiteral("linu"));
    HintPanel *panel = fixture.part<HintPanel>("hintPanel");
    if (!QTest::qWaitFor([panel] { return panel->isVisible(); }, 5000))
        qFatal("the hint panel did not show");
    panel->list()->setCurrentRow(1);
    saveScreen(QStringLiteral("hint-panel.png"), around(&window));
    QTest::mouseClick(panel->closeButton(), Qt::LeftButton);
    fixture.searchBox()->clear();

    QMenu *rss = fixture.part<QMenu>("menuRss");
    // The entries follow their submenu over a few turns of the event loop.
    if (!QTest::qWaitFor(
            [rss] {
                return !rss->actions().isEmpty() &&
                       rss->actions().first()->menu()->actions().size() > 2;
            },
            5000))
        qFatal("the feed did not arrive");
    const QRect bar = fixture.menuBar()->actionGeometry(rss->menuAction());
    rss->popup(fixture.menuBar()->mapToGlobal(bar.bottomLeft()));
    QMenu *submenu = rss->actions().first()->menu();
    rss->setActiveAction(rss->actions().first());
    submenu->popup(rss->geometry().topRight());
    submenu->setActiveAction(submenu->actions().at(2));
    saveScreen(QStringLiteral("rss-menu.png"), around(&window).united(submenu->frameGeometry()));
    submenu->hide();
    rss->hide();

    QFile::remove(fixture.folder().path() + QStringLiteral("/info.nfo"));
    fixture.program().notices().fetch();
    NoticeWindow *notice = nullptr;
    if (!QTest::qWaitFor(
            [&notice] {
                for (QWidget *widget : QApplication::topLevelWidgets()) {
                    if ((notice = qobject_cast<NoticeWindow *>(widget)) && notice->isVisible())
                        return true;
                }
                return false;
            },
            5000))
        qFatal("the notice did not show");
    QTest::qWait(500); // its picture
    notice->move(window.frameGeometry().center() - notice->rect().center());
    saveScreen(QStringLiteral("notice.png"), around(notice));
    notice->accept();
}

// The chat page on an evening in the local ngircd: two others in the channel, a greeting, a
// mention, a join and a nickname change, and the user's own line.
void takeChatPage(WindowFixture &fixture)
{
    ChatServerProcess server;
    if (!server.start())
        qFatal("%s", qPrintable(server.error()));
    IrcPeer ola(server);
    IrcPeer marek(server);
    if (!ola.logIn("Ola", true) || !ola.joinChannel() || !marek.logIn("Marek") ||
        !marek.joinChannel())
        qFatal("the chat peers could not join");
    ChatSettings &chat = fixture.program().config().chat;
    chat.port = server.port();
    chat.nick = QStringLiteral("Kuba");
    chat.altNick = QStringLiteral("Kuba_");
    chat.enabled = true;
    MainWindow &window = fixture.window();
    fixture.part<QTabWidget>("mainPages")->setCurrentWidget(fixture.part<ChatRoomPage>("chatPage"));
    fixture.program().chatRoom().connectChat(true);
    if (!ola.waitFor(QStringLiteral(":Kuba!")))
        qFatal("the chat did not connect");
    ola.send("PRIVMSG #zembrax :Cześć Kuba! Widziałeś nowe torrenty w RSS?");
    marek.send("PRIVMSG #zembrax :Ja szukam czegoś o Linuksie <ISO> & DVD");
    IrcPeer ania(server);
    if (!ania.logIn("Ania") || !ania.joinChannel())
        qFatal("the third peer could not join");
    ania.send("PRIVMSG #zembrax :Hej wszystkim :)");
    marek.send("NICK Marek_PL");
    QTest::qWait(500);
    ChatRoomPage *page = fixture.part<ChatRoomPage>("chatPage");
    page->input()->setText(QStringLiteral("Hej! Polecam lokalny tracker z katalogu."));
    page->sendButton()->click();
    QTest::qWait(500);
    page->input()->setText(QStringLiteral("Ania, widzisz nowe pliki w przegl"));
    saveScreen(QStringLiteral("chat.png"), around(&window));
    fixture.program().chatRoom().disconnectChat();
    fixture.part<QTabWidget>("mainPages")->setCurrentIndex(0);
}

// The updater over the demo update, served by the maker's host of the loopback site: the
// selection with one file turned down, then the progress window as the last file arrived.
void takeUpdater(WindowFixture &fixture)
{
    // The main window would stand behind the updater in the pictures. Nothing shows it again, so a
    // function that needs it has to run before this one.
    fixture.window().hide();
    QTemporaryDir published;
    QTemporaryDir programFolder;
    // A folder apart from the fixture's, so the update is not laid over the files of the running
    // program.
    const ProgramFolder folder(programFolder.path());
    const QString demo = QStringLiteral(ZEMBRAX_DEMO_UPDATE_DIR);
    QProcess publisher;
    // After the output folder, the signing key and the address come groups of four: --file, the
    // installed name, the file to publish and its description. The address must name the host that
    // serves the files below.
    publisher.start(QStringLiteral(ZEMBRAX_BIN_DIR "/../publish/zembrax-publish-update"),
                    {published.path(), StandinProcess::demoSigningKey(),
                     QStringLiteral("http://") + kMakerHost + u'/', "--file", "engine07.so",
                     demo + "/engine07.so", "Wersja 1.2: poprawione wyniki wyszukiwania", "--file",
                     "english.lng", demo + "/english.lng", "Poprawki tłumaczenia", "--file",
                     "aktualizator", demo + "/aktualizator_", "Nowa wersja aktualizatora"});
    // The checks run from left to right: the engines folder has to exist before the copy, as
    // QFile::copy makes no folders. What counts as installed comes from the build, what is
    // published from the demo folder.
    if (!publisher.waitForFinished() || publisher.exitCode() != 0 ||
        !QDir().mkpath(folder.enginesFolder()) ||
        !QFile::copy(QStringLiteral(ZEMBRAX_BIN_DIR "/engines/engine07.so"),
                     folder.engineLibrary(QStringLiteral("engine07.so"))) ||
        !QFile::copy(QStringLiteral(ZEMBRAX_BIN_DIR "/english.lng"),
                     folder.file(QStringLiteral("english.lng")))) {
        qFatal("the update could not be published");
    }
    QFile config(folder.configFile());
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(QByteArray("[Serwer]\r\nAdres=http://") + kMakerHost + "/\r\n") < 0)
        qFatal("the program folder could not be prepared");
    // Closing writes the buffered settings to disk before the session is given the folder.
    config.close();
    const auto serve = [&](const char *path) {
        QFile file(published.filePath(path));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("%s was not published", path);
        // The bytes are served as published. The settings file has a signature beside it, and a
        // changed byte would no longer fit it.
        loopbackSite().setPage(std::string(kMakerHost) + '/' + path,
                               {file.readAll().toStdString(), "application/octet-stream"});
    };
    for (const char *path : {"beta/config.cfg", "beta/config.cfg.sig", "files/engine07.so",
                             "files/english.lng", "files/aktualizator_"})
        serve(path);

    QNetworkAccessManager network;
    // The key built into the updater has to belong to the demo key that the publisher signed with,
    // or the published settings would be refused.
    UpdaterSession session(network, folder, builtInUpdateKey());
    UpdaterWindow window(session, false);
    window.move(40, 40);
    window.start();
    auto *selection = window.findChild<SelectionWindow *>();
    if (!QTest::qWaitFor([selection] { return selection->isVisible(); }, 10000))
        qFatal("the updater offered nothing");
    // Set beside the progress window with a gap of 20 pixels, so that neither hides the other in
    // the joint picture.
    selection->move(window.frameGeometry().right() + 20, 40);
    auto *list = selection->findChild<QAbstractItemView *>(QStringLiteral("files"));
    const auto clickRow = [list](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    };
    clickRow(1);
    const QPoint entry = list->visualRect(list->model()->index(1, 0)).center();
    // QTest's click on a widget sends a press and a release but no context menu event, so that is
    // made by hand. It needs the point twice: in the viewport, to find the entry, and on the
    // screen, to place the menu.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, entry,
                                list->viewport()->mapToGlobal(entry));
    QCoreApplication::sendEvent(list->viewport(), &menuEvent);
    auto *menu = selection->findChild<QMenu *>(QStringLiteral("entryMenu"));
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
        qFatal("the entry menu did not open");
    // Triggering the action does not close the menu, so it is hidden by hand before the picture.
    // The click on row 0 then moves the selection away from the file turned down.
    menu->actions().first()->trigger();
    menu->hide();
    clickRow(0);
    saveScreen(QStringLiteral("updater-selection.png"), around(&window).united(around(selection)));

    QTest::mouseClick(selection->findChild<QPushButton *>(QStringLiteral("update")),
                      Qt::LeftButton);
    QMessageBox *box = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                // The box does not exist until the update ends, so it is searched for anew at each
                // turn and the pointer is tested before use.
                box = window.findChild<QMessageBox *>();
                return box && box->isVisible();
            },
            10000))
        qFatal("the update did not end");
    box->move(window.frameGeometry().right() + 20, window.frameGeometry().top() + 60);
    saveScreen(QStringLiteral("updater-progress.png"), around(&window).united(around(box)));
    // Ends the box as its OK button would, while the window and the session it belongs to still
    // exist.
    box->done(QMessageBox::Ok);
}

// The main window after the searches with "O programie" over it, on a screen that scales by 2.
void takeScaledWindow(WindowFixture &fixture)
{
    chooseMenuItem(fixture, text(Text::menu_about));
    AboutDialog *about = fixture.window().findChild<AboutDialog *>();
    if (!about || !QTest::qWaitForWindowExposed(about))
        qFatal("the about window was not shown");
    const QRect window = fixture.window().frameGeometry();
    about->move(window.right() - about->width() - 60, window.top() + 380);
    saveScreen(QStringLiteral("main-window-scale2.png"), around(&fixture.window()));
    about->close();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(programFont());
    QtTranslations qtTranslations;
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(g_folder);
    setStandardPages();
    const bool scaled = QGuiApplication::primaryScreen()->devicePixelRatio() > 1;

    if (!scaled) {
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
    site.setPage(std::string(kMakerHost) + "/trackers.txt", {kTrackerList, "text/plain"});
    serveOnlineServices(site);
    // The two sites with accounts are listed but not asked.
    WindowFixture fixture({{"alpha", "beta", "guest", "member"},
                           {"engine03.so"},
                           QByteArray("[Serwer]\r\nAdres=http://") + kMakerHost +
                               "/\r\nStrona=http://pictures.test/\r\n",
                           "guest.so^^||^^0\r\nmember.so^^||^^0\r\n"});
    if (!fixture.folder().writeFile(QStringLiteral("info.nfo"), noticePage()) ||
        !fixture.folder().writeFile(QStringLiteral("rssfeeds.txt"),
                                    "http://feeds.test/nowosci.xml\r\n"))
        qFatal("the program folder could not be prepared");
    MainWindow &window = fixture.window();
    window.move(10, 10);
    window.resize(1060, 620);
    if (!fixture.show() || !fixture.searchToTheEnd(QStringLiteral("ubuntu")) ||
        !fixture.searchToTheEnd(QStringLiteral("debian iso")) ||
        !fixture.searchToTheEnd(QStringLiteral("linux")))
        qFatal("the searches did not end");
    ResultView *view = fixture.resultsArea()->activeView();
    QHeaderView *header = view->horizontalHeader();
    header->resizeSection(0, 190);
    header->resizeSection(2, 140);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    view->selectRow(2);
    if (scaled) {
        takeScaledWindow(fixture);
        return 0;
    }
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
    takeBatchSummary(fixture);
    takeHistoryMarks(fixture);

    auto *options = fixture.part<QDialog>("searchOptions");
    for (QDialog *dialog : {options, fixture.part<QDialog>("searchCategories")}) {
        const QString name = dialog == options ? QStringLiteral("search-options.png")
                                               : QStringLiteral("search-categories.png");
        QTimer::singleShot(400, dialog, [dialog, name] {
            saveScreen(name, around(dialog, 4));
            dialog->accept();
        });
        dialog->exec();
    }
    takeDetailsWindow(fixture);
    takeCreationWizard(fixture);
    takeTrackerDirectory(fixture);
    takeFolderBrowser(fixture);
    takeSettings(fixture);
    takeOnlineServices(fixture);
    takeChatPage(fixture);
    takeUpdater(fixture);
    return 0;
}
