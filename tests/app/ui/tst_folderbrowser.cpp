// The torrent folder browser opened from the main window and driven with the mouse: walking into
// folders and torrents, its context menu, the CSV export and a folder that is gone; and a torrent
// made with the creation wizard from the main window's menu, then found in the browser.
#include "alternativetrackerswindow.h"
#include "bencodetext.h"
#include "creationprogresswindow.h"
#include "creationwizard.h"
#include "creationwizardpages.h"
#include "folderbrowserwindow.h"
#include "torrentdetailswindow.h"
#include "windowfixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

struct FileInTorrent
{
    QList<QByteArray> path; // folders, then the file's name
    qint64 length = 0;
};

// The info dictionary of a torrent of several files, in the order given.
QByteArray infoOf(const QByteArray &name, const QList<FileInTorrent> &files)
{
    QByteArray entries;
    for (const FileInTorrent &file : files) {
        QByteArray path;
        for (const QByteArray &part : file.path)
            path += str(part);
        entries += "d" + str("length") + num(file.length) + str("path") + "l" + path + "ee";
    }
    return "d" + str("files") + "l" + entries + "e" + str("name") + str(name) +
           str("piece length") + "i16384e" + str("pieces") + str(QByteArray(20, 'p')) + "e";
}

QByteArray torrentOf(const QByteArray &info)
{
    return "d" + str("announce") + str("http://tracker.test/announce") + str("info") + info + "e";
}

// A torrent with a.txt and dir/b.txt.
QByteArray smallTorrent(const QByteArray &name)
{
    return torrentOf(infoOf(name, {{{"a.txt"}, 5}, {{"dir", "b.txt"}, 7}}));
}

torrent::FolderBrowserWindow *openBrowser(WindowFixture &fixture)
{
    // QVERIFY expands to a bare return and cannot stand in a function that returns a pointer. A
    // timeout is therefore handed back as null, and each caller has to check the result before
    // using it.
    chooseMenuItem(fixture, QStringLiteral("Przeglądarka plików torrent"));
    torrent::FolderBrowserWindow *window = nullptr;
    // The lambda writes to window by reference, so the pointer found in the last successful poll
    // is the one returned. The cast gives null for any other modal window, which keeps the wait
    // going.
    if (!QTest::qWaitFor([&window] {
            window =
                qobject_cast<torrent::FolderBrowserWindow *>(QApplication::activeModalWidget());
            return window && window->isVisible();
        }))
        return nullptr;
    return window;
}

QStringList shownColumn(const QTreeView *list, int column)
{
    QStringList out;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        out.append(list->model()->index(row, column).data().toString());
    return out;
}

QStringList shownCaptions(const QTreeView *list)
{
    return shownColumn(list, 0);
}

// What the export button writes, into a new file of the program folder named name.
QByteArray exported(WindowFixture &fixture, torrent::FolderBrowserWindow *window,
                    const QString &name)
{
    QTest::mouseClick(window->exportButton(), Qt::LeftButton);
    const QString chosen = fixture.folder().path() + u'/' + name;
    chooseFile(chosen, QDialogButtonBox::Save);
    QFile written(chosen + QStringLiteral(".csv"));
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

const QByteArray kCsvHeader = "Nazwa pliku;Oryginalna nazwa;Rozmiar;Plik\xF3w;Hash;"
                              "Block Size;Tracker\r\n";

void doubleClick(QTreeView *list, const QString &caption)
{
    // indexOf gives -1 for a caption that is not listed. The check below then leaves this helper
    // only; the calling test is marked as failed but carries on with its next line.
    const int row = static_cast<int>(shownCaptions(list).indexOf(caption));
    QVERIFY2(row >= 0, qPrintable(caption));
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    // The single click has to come first: QAbstractItemView treats a double click on an index it
    // has not seen pressed as an ordinary press and opens nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

int rowOf(QTreeView *list, const QString &caption)
{
    return static_cast<int>(shownCaptions(list).indexOf(caption));
}

} // namespace

class TestFolderBrowser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function, also after one that failed half-way. The
    // test's local fixture is already destroyed by then.
    void cleanup() { closeOtherWindows(); }

    void walksTheProgramFolderAndATorrent()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        // The torrent is written before the browser opens, so it is there for the first listing.
        QVERIFY(fixture.folder().writeFile(QStringLiteral("album.torrent"), smallTorrent("Album")));
        QVERIFY(fixture.show());
        torrent::FolderBrowserWindow *window = openBrowser(fixture);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Przeglądarka plików torrent"));
        // The location of a folder ends in a slash. The later comparisons build on this text, so
        // the slash must not be added again.
        const QString folder = QDir(fixture.folder().path()).absolutePath() + u'/';
        QCOMPARE(window->locationField()->text(), folder);
        QTreeView *list = window->list();
        QVERIFY(shownCaptions(list).contains(QStringLiteral("engines")));
        // A torrent is listed by the name inside it, "Album", not by its file name album.torrent.
        QVERIFY(shownCaptions(list).contains(QStringLiteral("Album")));
        QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Nazwa Pliku"));
        const int album = rowOf(list, QStringLiteral("Album"));
        // Column 1 is the total size, 5 + 7 = 12 bytes, and column 2 the number of files, 2.
        QCOMPARE(list->model()->index(album, 1).data().toString(), QStringLiteral("12"));
        QCOMPARE(list->model()->index(album, 2).data().toString(), QStringLiteral("2"));

        doubleClick(list, QStringLiteral("Album"));
        QCOMPARE(window->locationField()->text(), folder + QStringLiteral("album.torrent"));
        // Folders come before files: "dir" stands ahead of "a.txt" although it sorts after it by
        // letter. The way up is the first row.
        QCOMPARE(shownCaptions(list), QStringList({"..", "dir", "a.txt"}));
        doubleClick(list, QStringLiteral("dir"));
        // Inside a torrent the parts are joined with backslashes and a folder ends in one, while
        // the location of the torrent itself, checked above, has no separator at its end.
        QCOMPARE(window->locationField()->text(), folder + QStringLiteral("album.torrent\\dir\\"));
        QCOMPARE(shownCaptions(list), QStringList({"..", "b.txt"}));
        // The first step up leads from dir to the top of the torrent, the second out of the
        // torrent to the folder that holds it.
        doubleClick(list, QStringLiteral(".."));
        doubleClick(list, QStringLiteral(".."));
        QCOMPARE(window->locationField()->text(), folder);
        doubleClick(list, QStringLiteral("engines"));
        QCOMPARE(window->locationField()->text(), folder + QStringLiteral("engines/"));
        QCOMPARE(shownCaptions(list), QStringList({".."}));
    }

    void contextMenuOpensATorrent()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.folder().writeFile(QStringLiteral("album.torrent"), smallTorrent("Album")));
        QVERIFY(fixture.show());
        torrent::FolderBrowserWindow *window = openBrowser(fixture);
        QVERIFY(window);
        QTreeView *list = window->list();
        const int album = rowOf(list, QStringLiteral("Album"));

        UrlCatcher desktop;
        // Qt now calls the catcher's open slot for file addresses instead of starting a desktop
        // program. The handler is global to the application, so it is removed again before the
        // catcher goes out of scope.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        chooseFromListMenu(list, window->contextMenu(), album,
                           QStringLiteral("Otwórz w domyślnym programie"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // Comparing the whole list proves that the file was opened exactly once.
        QCOMPARE(desktop.opened, QList<QUrl>({QUrl::fromLocalFile(
                                     fixture.folder().path() + QStringLiteral("/album.torrent"))}));

        // A folder row offers neither.
        const QPoint folder =
            list->visualRect(list->model()->index(rowOf(list, QStringLiteral("engines")), 0))
                .center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, folder);
        // A simulated mouse click brings no context menu event with it, so the event is sent by
        // hand after the click has selected the row.
        QContextMenuEvent request(QContextMenuEvent::Mouse, folder,
                                  list->viewport()->mapToGlobal(folder));
        QApplication::sendEvent(list->viewport(), &request);
        QTRY_VERIFY(window->contextMenu()->isVisible());
        for (QAction *action : window->contextMenu()->actions())
            QVERIFY(!action->isEnabled() || action->isSeparator());
        // An open popup takes the mouse input, so it has to be closed before the list is clicked
        // again.
        window->contextMenu()->close();
        chooseFromListMenu(list, window->contextMenu(), album,
                           QStringLiteral("Pokaż zawartość pliku torrent"));
        QTRY_VERIFY(shownDetailsWindow());
        // The browser is modal itself, so the details have to open as a modal window above it to
        // receive any input.
        QCOMPARE(QApplication::activeModalWidget(), shownDetailsWindow());
    }

    void exportWritesTheListAsCsv()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.folder().writeFile(QStringLiteral("album.torrent"), smallTorrent("Album")));
        QVERIFY(fixture.show());
        torrent::FolderBrowserWindow *window = openBrowser(fixture);
        QVERIFY(window);
        doubleClick(window->list(), QStringLiteral("Album"));
        QCOMPARE(exported(fixture, window, QStringLiteral("lista")),
                 kCsvHeader + "torrent;dir;;;;;\r\n");
    }

    // Files of one folder, not next to each other in the torrent: the folder is one row, opening
    // it shows each of its files, and the export counts them all.
    void severalFilesInOneFolderShowTogether()
    {
        const QByteArray info = infoOf("Kolekcja", {{{"dir", "b.txt"}, 7},
                                                    {{"a.txt"}, 5},
                                                    {{"dir", "c.txt"}, 11},
                                                    {{"dir", "sub", "d.txt"}, 13},
                                                    {{"dir", "e.txt"}, 17},
                                                    {{"dir", "sub", "g.txt"}, 23},
                                                    {{"f.txt"}, 19}});
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.folder().writeFile(QStringLiteral("kolekcja.torrent"), torrentOf(info)));
        QVERIFY(fixture.show());
        torrent::FolderBrowserWindow *window = openBrowser(fixture);
        QVERIFY(window);
        QTreeView *list = window->list();
        const int row = rowOf(list, QStringLiteral("Kolekcja"));
        QVERIFY(row >= 0);
        QCOMPARE(list->model()->index(row, 1).data().toString(), QStringLiteral("95"));
        QCOMPARE(list->model()->index(row, 2).data().toString(), QStringLiteral("7"));
        const QString hash = list->model()->index(row, 3).data().toString();
        QCOMPARE(hash.toLower().toLatin1(),
                 QCryptographicHash::hash(info, QCryptographicHash::Sha1).toHex());
        QCOMPARE(exported(fixture, window, QStringLiteral("folder")),
                 kCsvHeader + "kolekcja.torrent;Kolekcja;95;7;" + hash.toLatin1() +
                     ";16384;http://tracker.test/announce\r\n");

        doubleClick(list, QStringLiteral("Kolekcja"));
        QCOMPARE(shownCaptions(list), QStringList({"..", "dir", "dir\\sub", "a.txt", "f.txt"}));
        QCOMPARE(shownColumn(list, 1), QStringList({"", "", "", "5", "19"}));
        QCOMPARE(exported(fixture, window, QStringLiteral("top")),
                 kCsvHeader + "torrent;dir;;;;;\r\ntorrent;dir\\sub;;;;;\r\n");

        doubleClick(list, QStringLiteral("dir"));
        QCOMPARE(shownCaptions(list), QStringList({"..", "b.txt", "c.txt", "e.txt"}));
        QCOMPARE(shownColumn(list, 1), QStringList({"", "7", "11", "17"}));
        QCOMPARE(exported(fixture, window, QStringLiteral("dir")),
                 kCsvHeader + "torrent;..;;;;;\r\n");
        doubleClick(list, QStringLiteral(".."));
        doubleClick(list, QStringLiteral("dir\\sub"));
        QCOMPARE(shownCaptions(list), QStringList({"..", "d.txt", "g.txt"}));
        QCOMPARE(shownColumn(list, 1), QStringList({"", "13", "23"}));
    }

    void aTorrentMadeWithTheWizardIsListed()
    {
        QTemporaryDir data;
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("share/inner")));
        for (const char *name : {"share/one.txt", "share/inner/two.txt"}) {
            QFile file(data.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(name) > 0);
        }
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        chooseMenuItem(fixture, QStringLiteral("Utwórz nowy plik .torrent"));
        QPointer<torrent::CreationWizard> wizard;
        QTRY_VERIFY(
            (wizard = qobject_cast<torrent::CreationWizard *>(QApplication::activeModalWidget())));
        QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
        QTest::keyClicks(wizard->pages().path(), data.filePath(QStringLiteral("share")));
        QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
        QTest::keyClicks(wizard->pages().tracker()->lineEdit(),
                         QStringLiteral("http://tracker.test/announce"));
        // The alternatives are the main window's list, which outlives the wizard.
        QTest::mouseClick(wizard->pages().showListButton(), Qt::LeftButton);
        torrent::AlternativeTrackersWindow *alternatives =
            fixture.part<torrent::AlternativeTrackersWindow>("alternativeTrackers");
        QTRY_VERIFY(alternatives->isVisible());
        QTest::keyClicks(alternatives->entry(), QStringLiteral("http://backup.test/announce"));
        QTest::mouseClick(alternatives->addButton(), Qt::LeftButton);
        alternatives->close();
        QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
        chooseFile(fixture.folder().path() + QStringLiteral("/share.torrent"),
                   QDialogButtonBox::Save);
        QTRY_VERIFY(!wizard->isCreating());
        QTest::mouseClick(wizard->progressWindow()->button(), Qt::LeftButton);
        QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
        QTRY_VERIFY(wizard.isNull());
        QCOMPARE(alternatives->list()->count(), 1);

        torrent::FolderBrowserWindow *window = openBrowser(fixture);
        QVERIFY(window);
        const int row = rowOf(window->list(), QStringLiteral("share"));
        QVERIFY(row >= 0);
        // Two files, one tracker besides the main one.
        QCOMPARE(window->list()->model()->index(row, 2).data().toString(), QStringLiteral("2"));
        doubleClick(window->list(), QStringLiteral("share"));
        QCOMPARE(shownCaptions(window->list()), QStringList({"..", "inner", "one.txt"}));
    }

    void aFolderGoneSaysSo()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(QDir(fixture.folder().path()).mkdir(QStringLiteral("gone")));
        QVERIFY(fixture.show());
        torrent::FolderBrowserWindow *window = openBrowser(fixture);
        QVERIFY(window);
        const QStringList before = shownCaptions(window->list());
        // Only "gone" exists, not "missing" inside it. The listing is asked for directly, since no
        // row of the browser leads to such a path.
        window->listFolder(fixture.folder().path() + QStringLiteral("/gone/missing"));
        QMessageBox *box = nullptr;
        // This line is reached while the message is still open, so listFolder does not wait for
        // the user to answer it.
        QTRY_VERIFY((box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())));
        QCOMPARE(box->windowTitle(), QStringLiteral("Przejdź do"));
        QCOMPARE(box->text(), QStringLiteral("Taki katalog nie istnieje"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        // A folder that cannot be listed leaves the previous rows in place.
        QCOMPARE(shownCaptions(window->list()), before);
    }
};

// QTEST_MAIN supplies main() with a QApplication. The moc output is included below it because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFolderBrowser)
#include "tst_folderbrowser.moc"
