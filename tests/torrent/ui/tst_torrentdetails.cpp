// The torrent details window: what it shows of single- and multi-file torrents, its saved copy,
// and its tracker checks against a real opentracker, including a window closed while a check
// runs. Its fields' rules are tested without the window first.
#include "bencodetext.h"
#include "dialogdriver.h"
#include "torrentcopy.h"
#include "torrentdetails.h"
#include "torrentdetailswindow.h"

#include "languagetexts.h"
#include "serverprocesses.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace zembrax;
using namespace zembrax::torrent;
using zembrax::testing::messageShown;
using zembrax::testing::TrackerProcess;

using zembrax::testing::num;
using zembrax::testing::str;

namespace {

// Twenty bytes, the length of one SHA-1 digest; both sample torrents use it as their pieces
// string.
const QByteArray kPieces(20, '\x5a');

// 2010-05-27 22:40:00, as the model reads Unix time (no zone).
constexpr qint64 kCreated = 1275000000;

// A single-file torrent of 1234567 bytes whose announce-list repeats the main address.
QByteArray singleFileTorrent(const QByteArray &announce)
{
    // "ll" opens the announce-list and its first tier, "el" closes that tier and opens the next,
    // and "ee" closes the second tier and the list. The last "ee" closes info and then the outer
    // dictionary. Keep info as the last key: infoHashOf() cuts exactly one closing byte after it.
    return "d" + str("announce") + str(announce) + str("announce-list") + "ll" + str(announce) +
           "el" + str("http://backup.test/announce") + "ee" + str("comment") +
           str("Zażółć gęślą jaźń") + str("creation date") + num(kCreated) + str("info") + "d" +
           str("length") + num(1234567) + str("name") + str("debian.iso") + str("piece length") +
           num(262144) + str("pieces") + str(kPieces) + "ee";
}

QByteArray multiFileTorrent()
{
    // Two files, 10 + 2000 bytes, so the window must total 2010. A path is a list whose last item
    // is the file name: sub, deep, a.bin. The creation date, comment and announce-list are left
    // out so that a test can see what the window shows without them. Here too info comes last, as
    // infoHashOf() expects.
    return "d" + str("announce") + str("http://tracker.test/announce") + str("info") + "d" +
           str("files") + "l" + "d" + str("length") + num(10) + str("path") + "l" + str("top.txt") +
           "e" + "e" + "d" + str("length") + num(2000) + str("path") + "l" + str("sub") +
           str("deep") + str("a.bin") + "e" + "e" + "e" + str("name") + str("album") +
           str("piece length") + num(16384) + str("pieces") + str(kPieces) + "ee";
}

// The hash as the model computes it: SHA-1 of the bencoded info dictionary.
QByteArray infoHashOf(const QByteArray &torrent)
{
    // "4:info" is six characters, so adding 6 lands on the "d" that opens the info dictionary.
    // With the key found at offset 1, the hashed bytes start at offset 7. The size - 1 leaves out
    // the final "e", which belongs to the outer dictionary. This needs a torrent that contains
    // info and has nothing after it.
    const qsizetype start = torrent.indexOf("4:infod") + 6;
    return QCryptographicHash::hash(torrent.mid(start, torrent.size() - 1 - start),
                                    QCryptographicHash::Sha1);
}

// A failed check here records the failure and returns from this helper, not from the test that
// called it. The file closes when the function ends, so the bytes are on disk before the caller
// loads the torrent.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives an empty array, so comparing with the expected content fails
// without a separate check that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Finds a widget by its object name, so renaming a child of the window breaks these tests. The
// warning names the missing child in the test log. field() turns a null result into text;
// trackerList(), fileRows() and picture() use the pointer directly and need the child to exist.
template <typename T> T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

QString field(QWidget *window, const char *name)
{
    QLineEdit *edit = child<QLineEdit>(window, name);
    return edit ? edit->text() : QStringLiteral("<none>");
}

// Returns the entries in the order shown, with repeats kept, since the tests check both.
QStringList trackerList(QWidget *window)
{
    QStringList trackers;
    auto *list = child<QComboBox>(window, "trackerList");
    for (int i = 0; i < list->count(); ++i)
        trackers.append(list->itemText(i));
    return trackers;
}

// Joins the cells of each top-level row with "|", so that one string compares a whole row: name,
// folder and size, as in "top.txt|\|10 bajtów".
QStringList fileRows(QWidget *window)
{
    QStringList rows;
    const QAbstractItemModel *model = child<QTreeView>(window, "fileList")->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        rows.append(cells.join(u'|'));
    }
    return rows;
}

// An icon does not tell which file it came from, so the name is read from the button's "picture"
// property. If the property is not set, the result is an empty string.
QString picture(QWidget *window)
{
    return child<QToolButton>(window, "trackerStatus")->property("picture").toString();
}

// Types path into the window's save dialog and confirms it with its accept button.
void saveAs(QWidget *window, const QString &path)
{
    QPointer<QFileDialog> dialog;
    QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
    QCOMPARE(dialog->parentWidget(), window);
    testing::chooseFile(path, QDialogButtonBox::Save);
}

QWidget *messageWindow()
{
    // The details window can itself be the active modal widget, so the object name decides.
    // Anything else on top counts as no message.
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal->objectName() == u"messageWindow" ? modal : nullptr;
}

} // namespace

class TestTorrentDetails : public QObject
{
    Q_OBJECT

private slots:
    // Runs after failed tests too, where an early return from a check can leave a window or dialog
    // open.
    void cleanup()
    {
        // No window of one test stays for the next.
        QList<QPointer<QWidget>> windows;
        // Dialogs are top-level widgets as well and die with their parent window. Guarded pointers
        // collected beforehand turn null in that case, and deleting null does nothing, so no
        // widget is deleted twice.
        for (QWidget *window : QApplication::topLevelWidgets())
            windows.append(window);
        for (const QPointer<QWidget> &window : windows)
            delete window.data();
    }

    void numbersAndDatesFollowTheLocale_data()
    {
        // Dates are days since 30.12.1899, with the time as the fraction. Unix time 1275000000 is
        // 14756.9444 days after 1970, and 1970 begins on day 25569, which gives 40325.9444.
        QTest::addColumn<double>("date");
        QTest::addColumn<QString>("shown");
        // The fraction comes to 81599.999996 seconds, a hair under 22:40:00. Cutting off the
        // decimals would show 22:39:59, so the expected text depends on rounding.
        QTest::newRow("with time") << 40325.9444444444 << "27.05.2010 22:40:00";
        QTest::newRow("midnight leaves the time out") << 40325.0 << "27.05.2010";
        QTest::newRow("no date is day 0") << 0.0 << "30.12.1899";
        // The fraction is about 86399.0003 seconds. Rounding must not push it to the next
        // midnight, where the time would be left out.
        QTest::newRow("a second before midnight") << 40325.99998843 << "27.05.2010 23:59:59";
    }

    void numbersAndDatesFollowTheLocale()
    {
        QFETCH(double, date);
        QFETCH(QString, shown);
        // A fixed locale keeps the expected dates the same on every machine.
        const QLocale polish(QLocale::Polish, QLocale::Poland);
        QCOMPARE(creationDateText(date, polish), shown);
        // Grouped by three whatever the locale's own grouping rule; its separator.
        const QString sep = polish.groupSeparator();
        QCOMPARE(groupedNumber(1234567, polish), QStringList({"1", "234", "567"}).join(sep));
        QCOMPARE(groupedNumber(123456, polish), QStringList({"123", "456"}).join(sep));
        // 999 and 1000 are the two sides of the limit: three digits get no separator, four get
        // one.
        QCOMPARE(groupedNumber(999, polish), QStringLiteral("999"));
        QCOMPARE(groupedNumber(1000, QLocale::c()), QStringLiteral("1,000"));
        QCOMPARE(groupedNumber(0, QLocale::c()), QStringLiteral("0"));
    }

    void loadingTellsEmptyInvalidAndComplete()
    {
        QTemporaryDir dir;
        const QString torrent = dir.filePath(QStringLiteral("a.torrent"));
        writeFile(torrent, singleFileTorrent("http://t.test/announce"));
        const QString noInfo = dir.filePath(QStringLiteral("noinfo.torrent"));
        // A well-formed bencoded dictionary with announce set to "abc" but no info, which is why
        // it is Invalid and not Empty.
        writeFile(noInfo, "d8:announce3:abce");
        const QString garbage = dir.filePath(QStringLiteral("garbage.torrent"));
        writeFile(garbage, "<html>Not found</html>");
        const QLocale c = QLocale::c();

        QCOMPARE(loadTorrentDetails(torrent, "B", c).state, LoadedTorrent::State::Complete);
        // A path in double quotes loses them.
        QCOMPARE(loadTorrentDetails(u'"' + torrent + u'"', "B", c).state,
                 LoadedTorrent::State::Complete);
        QCOMPARE(loadTorrentDetails(noInfo, "B", c).state, LoadedTorrent::State::Invalid);
        const LoadedTorrent notBencoded = loadTorrentDetails(garbage, "B", c);
        QCOMPARE(notBencoded.state, LoadedTorrent::State::Empty);
        // Empty means that no torrent could be read, yet the bytes of the file are still handed
        // back.
        QCOMPARE(notBencoded.bytes, QByteArray("<html>Not found</html>"));
        const LoadedTorrent missing = loadTorrentDetails(dir.filePath("none"), "B", c);
        QCOMPARE(missing.state, LoadedTorrent::State::Empty);
        // A null array, not merely an empty one, tells a file that could not be read from one that
        // was read but is no torrent.
        QVERIFY(missing.bytes.isNull());
    }

    void copyNeverOverwrites()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("copy.torrent"));
        QCOMPARE(saveTorrentCopy("first", target), CopyResult::Saved);
        QCOMPARE(saveTorrentCopy("second", target), CopyResult::Exists);
        // Exists must leave the first content untouched, so the result code alone is not enough to
        // check.
        QCOMPARE(readFile(target), QByteArray("first"));
        // Missing folders are not created on the way; the copy fails.
        QCOMPARE(saveTorrentCopy("x", dir.filePath(QStringLiteral("no/such/folder.torrent"))),
                 CopyResult::Failed);
    }

    void singleFileTorrentShowsEveryField()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("debian.torrent"));
        const QByteArray bytes = singleFileTorrent("http://tracker.test/announce");
        writeFile(path, bytes);
        QPointer<TorrentDetailsWindow> window =
            openTorrentDetails(path, {dir.path(), nullptr, {}}, Qt::ApplicationModal, nullptr);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // The window was opened as application modal, so it has to be the one that blocks the
        // others.
        QCOMPARE(QApplication::activeModalWidget(), window.data());
        QCOMPARE(window->windowTitle(), QStringLiteral("Zawartość pliku .torrent"));
        QVERIFY(window->minimumSize() == QSize(563, 353));

        // The window formats with the system locale, so size and date are built from it here and
        // the test passes under any regional setting.
        const QLocale locale = QLocale::system();
        QCOMPARE(field(window, "nameField"), QStringLiteral("debian.iso"));
        QCOMPARE(field(window, "sizeField"),
                 groupedNumber(1234567, locale) + QStringLiteral(" bajtów"));
        // toHex() gives lower-case digits, so the field must show the 20-byte hash as 40
        // lower-case characters.
        QCOMPARE(field(window, "hashField"), QString::fromLatin1(infoHashOf(bytes).toHex()));
        // The date follows the locale's short format, but the time is fixed as HH:mm:ss.
        QCOMPARE(field(window, "dateField"),
                 locale.toString(QDate(2010, 5, 27), QLocale::ShortFormat) + u' ' +
                     locale.toString(QTime(22, 40), QStringLiteral("HH:mm:ss")));
        // Unlike the total size, the piece length is shown without group separators.
        QCOMPARE(field(window, "pieceLengthField"), QStringLiteral("262144"));
        QCOMPARE(child<QPlainTextEdit>(window, "commentField")->toPlainText(),
                 QStringLiteral("Zażółć gęślą jaźń"));
        // Until a check is run, both fields hold this prompt to click and the tracker button shows
        // the question mark.
        QCOMPARE(field(window, "seedsField"), QStringLiteral("<-- kliknij"));
        QCOMPARE(field(window, "peersField"), QStringLiteral("<-- kliknij"));
        QCOMPARE(picture(window), QStringLiteral("question.bmp"));
        // The main address, then every backup tracker: the repeated one is listed twice.
        QCOMPARE(trackerList(window),
                 QStringList({"http://tracker.test/announce", "http://tracker.test/announce",
                              "http://backup.test/announce"}));
        QCOMPARE(child<QComboBox>(window, "trackerList")->currentIndex(), 0);
        // A file at the top level has "\" for its folder; its size has no separator.
        QCOMPARE(fileRows(window), QStringList{"debian.iso|\\|1234567 bajtów"});
        auto *tabs = window->findChild<QTabWidget *>();
        QCOMPARE(tabs->tabText(0), QStringLiteral("Główne"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Zawartość"));

        // Escape closes it, and it frees itself.
        QTest::keyClick(window, Qt::Key_Escape);
        // The pointer clears once the window is deleted; QTRY_VERIFY keeps the event loop running
        // until then.
        QTRY_VERIFY(!window);
    }

    void multiFileTorrentListsFilesWithTheirFolders()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("album.torrent"));
        writeFile(path, multiFileTorrent());
        QPointer<TorrentDetailsWindow> window =
            openTorrentDetails(path, {dir.path(), nullptr, {}}, Qt::NonModal, nullptr);
        QVERIFY(window);
        QVERIFY(!window->isModal());
        QCOMPARE(field(window, "nameField"), QStringLiteral("album"));
        // The total is the sum of both files, 10 + 2000.
        QCOMPARE(field(window, "sizeField"),
                 groupedNumber(2010, QLocale::system()) + QStringLiteral(" bajtów"));
        // The last path item becomes the name and the others the folder, each followed by a
        // backslash: sub, deep, a.bin gives "sub\deep\". Rows keep the order of the torrent.
        QCOMPARE(fileRows(window),
                 QStringList({"top.txt|\\|10 bajtów", "a.bin|sub\\deep\\|2000 bajtów"}));
        // With no announce-list, the main address is the single entry.
        QCOMPARE(trackerList(window), QStringList{"http://tracker.test/announce"});
        // No creation date: day 0.
        QCOMPARE(field(window, "dateField"),
                 QLocale::system().toString(QDate(1899, 12, 30), QLocale::ShortFormat));
        QTest::mouseClick(child<QPushButton>(window, "closeButton"), Qt::LeftButton);
        QTRY_VERIFY(!window);
    }

    void fileWithoutInfoShowsTheMessageAndNoWindow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.torrent"));
        writeFile(path, "d8:announce3:abce");
        // Loading gives Invalid here, and then no window is returned even though the file exists
        // and parses.
        QCOMPARE(openTorrentDetails(path, {dir.path(), nullptr, {}}, Qt::ApplicationModal, nullptr),
                 nullptr);
        QTRY_COMPARE(messageShown(),
                     QStringLiteral("To nie jest prawidłowy plik torrent. Być może strona z "
                                    "której go pobrałeś jest teraz nieczynna"));
        messageWindow()->close();
        // The list of top-level widgets includes hidden ones, so this also catches a details
        // window that was built but never shown.
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TorrentDetailsWindow *>(top));
    }

    void fileThatIsNoTorrentOpensAnEmptyWindow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.torrent"));
        // This text is not bencoded at all, so loading gives Empty, and unlike the file without
        // info it still opens a window.
        writeFile(path, "<html>404</html>");
        QPointer<TorrentDetailsWindow> window =
            openTorrentDetails(path, {dir.path(), nullptr, {}}, Qt::NonModal, nullptr);
        QVERIFY(window);
        QCOMPARE(field(window, "nameField"), QString());
        QCOMPARE(trackerList(window), QStringList());
        QCOMPARE(fileRows(window), QStringList());
        // Without a torrent, no check starts.
        QSignalSpy status(window.data(), &TorrentDetailsWindow::statusText);
        QTest::mouseClick(child<QLabel>(window, "seedsLabel"), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>(window, "trackerStatus"), Qt::LeftButton);
        // Leaves time for a check that starts late to report, so that the zero below means more
        // than "not yet".
        QTest::qWait(50);
        QCOMPARE(status.count(), 0);
    }

    void saveCopiesTheLoadedBytesAndNeverOverwrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("~temp.torrent"));
        const QByteArray first = singleFileTorrent("http://first.test/announce");
        writeFile(path, first);
        QPointer<TorrentDetailsWindow> window =
            openTorrentDetails(path, {dir.path(), nullptr, {}}, Qt::ApplicationModal, nullptr);
        QVERIFY(window);
        // The shared file changes and goes while the window is open: the copy is still the
        // torrent shown.
        writeFile(path, multiFileTorrent());
        QFile::remove(path);

        QTest::mouseClick(child<QPushButton>(window, "saveButton"), Qt::LeftButton);
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->selectedFiles().value(0).section(u'/', -1), QStringLiteral("debian.iso"));
        saveAs(window, dir.filePath(QStringLiteral("kopia")));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("kopia.torrent"))), first);

        // A name that ends in .torrent, in any letter case, keeps it as it is.
        for (const QString &name :
             {QStringLiteral("druga.torrent"), QStringLiteral("trzecia.TORRENT")}) {
            QTest::mouseClick(child<QPushButton>(window, "saveButton"), Qt::LeftButton);
            saveAs(window, dir.filePath(name));
            QCOMPARE(readFile(dir.filePath(name)), first);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 QStringList({"druga.torrent", "kopia.torrent", "trzecia.TORRENT"}));

        // An existing target stays as it was, and the user is told, with or without the
        // extension typed; nothing asks whether to replace it.
        writeFile(dir.filePath(QStringLiteral("stary.torrent")), "old");
        for (const QString &name : {QStringLiteral("stary"), QStringLiteral("stary.torrent")}) {
            QTest::mouseClick(child<QPushButton>(window, "saveButton"), Qt::LeftButton);
            saveAs(window, dir.filePath(name));
            QTRY_COMPARE(messageShown(), QStringLiteral("Plik ") +
                                             dir.filePath(QStringLiteral("stary.torrent")) +
                                             QStringLiteral(" już istnieje."));
            messageWindow()->close();
            QCOMPARE(readFile(dir.filePath(QStringLiteral("stary.torrent"))), QByteArray("old"));
            QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("stary.torrent.torrent"))));
        }
    }

    void seedsPeersAndStatusComeFromTheTracker()
    {
        const QByteArray bytes = singleFileTorrent("placeholder");
        TrackerProcess tracker;
        // The hash does not depend on the announce address, which lies outside info.
        const QByteArray hash = infoHashOf(bytes);
        QVERIFY2(tracker.start({hash}, false), qPrintable(tracker.error()));
        // This one seed is what the window must report: 1 seed and 0 peers.
        QVERIFY(tracker.announceSeed(hash, 51413));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("live.torrent"));
        writeFile(path, singleFileTorrent(tracker.announceUrl().toUtf8()));
        // Puts the picture into the folder handed to the window, for the icon check further down.
        QFile::copy(QStringLiteral(ZEMBRAX_BIN_DIR "/green_light.bmp"),
                    dir.filePath(QStringLiteral("green_light.bmp")));
        QPointer<TorrentDetailsWindow> window =
            openTorrentDetails(path, {dir.path(), nullptr, {}}, Qt::NonModal, nullptr);
        QVERIFY(window);
        QSignalSpy status(window.data(), &TorrentDetailsWindow::statusText);

        QTest::mouseClick(child<QLabel>(window, "peersLabel"), Qt::LeftButton);
        // The reply comes through the event loop, so the first field is polled. By then the second
        // must be filled in too, which is why it is compared at once.
        QTRY_COMPARE(field(window, "seedsField"), QStringLiteral("1"));
        QCOMPARE(field(window, "peersField"), QStringLiteral("0"));
        // The first index picks the emission and the second its argument. The progress text must
        // come first, and an empty text must clear it at the end.
        QCOMPARE(status.value(0).value(0).toString(),
                 QStringLiteral("Sprawdzanie aktualnej liczby seedów / peerów ..."));
        QCOMPARE(status.last().value(0).toString(), QString());

        // Forgets the earlier check, so that index 0 is the first text of the status check.
        status.clear();
        QTest::mouseClick(child<QToolButton>(window, "trackerStatus"), Qt::LeftButton);
        QTRY_COMPARE(picture(window), QStringLiteral("green_light.bmp"));
        QVERIFY(!child<QToolButton>(window, "trackerStatus")->icon().isNull());
        QCOMPARE(status.value(0).value(0).toString(),
                 QStringLiteral("Sprawdzanie statusu trackera ..."));
        QCOMPARE(status.last().value(0).toString(),
                 QStringLiteral("Tracker jest aktualinie Online"));

        // Once the tracker is gone: offline, red.
        tracker.stop();
        // Entry 1 is the same address again, repeated from the announce-list, so the check still
        // goes to the stopped tracker. Entry 2 would be backup.test.
        child<QComboBox>(window, "trackerList")->setCurrentIndex(1);
        QTest::mouseClick(child<QToolButton>(window, "trackerStatus"), Qt::LeftButton);
        QTRY_COMPARE(picture(window), QStringLiteral("red_light.bmp"));
        // Only the beginning is fixed here; the text may go on after "Offline".
        QVERIFY(status.last().value(0).toString().startsWith(
            QStringLiteral("Tracker jest aktualinie Offline")));
    }

    void scrapeOfATorrentTheTrackerDoesNotKnowSaysSo()
    {
        TrackerProcess tracker;
        // The tracker is started with a different hash, twenty bytes of 0x11, so it has no entry
        // for the torrent that the window asks about.
        QVERIFY2(tracker.start({QByteArray(20, '\x11')}, false), qPrintable(tracker.error()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("unknown.torrent"));
        writeFile(path, singleFileTorrent(tracker.announceUrl().toUtf8()));
        QPointer<TorrentDetailsWindow> window =
            openTorrentDetails(path, {dir.path(), nullptr, {}}, Qt::NonModal, nullptr);
        QTest::mouseClick(child<QLabel>(window, "seedsLabel"), Qt::LeftButton);
        QTRY_COMPARE(messageShown(), QStringLiteral("Plik nie istnieje na trackerze!"));
        messageWindow()->close();
        // A failed check leaves the prompt in place, not a zero or an empty field.
        QCOMPARE(field(window, "seedsField"), QStringLiteral("<-- kliknij"));
    }

    void closingTheWindowDuringChecksIsSafe()
    {
        // A tracker that accepts and never answers.
        QTcpServer silent;
        // No port is given, so the system picks a free one, and the announce address is built from
        // it.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const QByteArray announce =
            "http://127.0.0.1:" + QByteArray::number(silent.serverPort()) + "/announce";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stuck.torrent"));
        writeFile(path, singleFileTorrent(announce));
        QPointer<TorrentDetailsWindow> window =
            openTorrentDetails(path, {dir.path(), nullptr, {}}, Qt::NonModal, nullptr);
        QStringList texts;
        // The list belongs to the test and outlives the window, so a text sent while the window
        // closes is recorded too.
        connect(window.data(), &TorrentDetailsWindow::statusText, this,
                [&texts](const QString &text) { texts.append(text); });
        QTest::mouseClick(child<QLabel>(window, "seedsLabel"), Qt::LeftButton);
        // Closing must hit a check that is truly under way, so the test first waits for the
        // connection. A connection already taken in by the event loop is asked about first, as
        // waiting would only notice a new one.
        QTRY_VERIFY(silent.hasPendingConnections() || silent.waitForNewConnection(100));
        QTest::mouseClick(child<QPushButton>(window, "closeButton"), Qt::LeftButton);
        QTRY_VERIFY(!window);
        // Whatever was under way leaves nothing behind that reports into the freed window, and
        // the progress text is taken back.
        QTest::qWait(200);
        // The last text must be the empty one. Together with the next check, this shows that the
        // progress text did appear and was then cleared.
        QCOMPARE(texts.last(), QString());
        QVERIFY(texts.contains(QStringLiteral("Sprawdzanie aktualnej liczby seedów / peerów ...")));
    }
};

// QTEST_MAIN supplies main() with a QApplication, which the widgets need. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTorrentDetails)
#include "tst_torrentdetails.moc"
