// The result list's context menu at work: downloading a row's .torrent with and without a default
// folder, handing it to the desktop's torrent program, showing its contents, fetching a missing
// address through the plug-in's Description, the link history, and every way a download fails.
// Driven through the menu and the dialogs against sites on loopback.
#include "bencodetext.h"
#include "filedownload.h"
#include "resultsarea.h"
#include "resultview.h"
#include "sharedtexts.h"
#include "testfiles.h"
#include "torrentdetailswindow.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

// Builds a small single-file torrent as bencoded text. Dictionary keys must come in sorted order:
// announce before info, then length, name, piece length, pieces. The 100-byte length fits in one
// 16384-byte piece, so a single 20-byte hash is enough, and the closing "ee" ends info and then
// the outer dictionary.
QByteArray torrentNamed(const QByteArray &name)
{
    return "d" + str("announce") + str("http://127.0.0.1:1/announce") + str("info") + "d" +
           str("length") + "i100e" + str("name") + str(name) + str("piece length") + "i16384e" +
           str("pieces") + str(QByteArray(20, 'p')) + "ee";
}

// The two torrents differ only in their name, so comparing a saved file with one of them tells
// which address it came from.
const QByteArray kTorrentA = torrentNamed("alpha-one");
const QByteArray kTorrentB = torrentNamed("beta-two");

// Page bodies are std::string; the conversion goes by length, so a zero byte would not cut the
// torrent short.
std::string bytes(const QByteArray &array)
{
    return array.toStdString();
}

// Rows of the test plug-in's format: name, size, source, category, added, seeds, peers, details
// page, .torrent address.
std::string row(const char *name, const char *details, const char *torrent)
{
    return std::string(name) + "^^^1 MB^^^Alpha^^^Apps^^^2010^^^5^^^1^^^" + details + "^^^" +
           torrent;
}

// Each row of the search page sets up one case, and the other hosts serve what those rows point
// to. "missing.test" is left without a page on purpose, for the HTTP 404 case. "Has link" and
// "../up/and away" share one address, so downloading both raises a single history count to 2.
void setActionPages()
{
    LoopbackSite &site = loopbackSite();
    site.setPage(
        "alpha.test",
        {pageOfLines({row("Has link", "http://details-a.test/", "http://files-a.test/a"),
                      row("Needs link", "http://details-b.test/", ""),
                      row("Slow link", "http://details-slow.test/", ""),
                      row("../up/and away", "", "http://files-a.test/a"),
                      row("Dead server", "", "http://127.0.0.1:1/x.torrent"),
                      row("Missing file", "", "http://missing.test/x.torrent"),
                      row("Huge file", "", "http://huge.test/x.torrent"),
                      row("Local file", "file:///etc/hostname", "file:///etc/hostname")})});
    site.setPage("files-a.test", {bytes(kTorrentA), "application/x-bittorrent"});
    site.setPage("files-b.test", {bytes(kTorrentB), "application/x-bittorrent"});
    site.setPage("details-b.test", {"<a href=http://files-b.test/b.torrent>Pobierz</a>"});
    SitePage slow{"<a href=http://files-a.test/a>Pobierz</a>"};
    // Long enough for a second menu choice to overtake this page, and shorter than the 2000 ms the
    // replacement test then waits.
    slow.delay = std::chrono::milliseconds(1500);
    site.setPage("details-slow.test", slow);
    SitePage huge;
    huge.contentType = "application/x-bittorrent";
    // Declares 68157440 bytes, 1 MiB over the 64 MiB the failure case is named after. No body of
    // that size is set up here.
    huge.declaredLength = 65 * 1024 * 1024;
    site.setPage("huge.test", huge);
}

// With this section in the configuration a download goes straight to the folder; the tests that
// pass an empty configuration get the save dialog instead.
QByteArray configWithFolder(const QString &folder)
{
    return "[DefaultTorr]\r\nDir=" + folder.toUtf8() + "\r\n";
}

// Hidden entries and subfolders are listed too, so a leftover partial file would fail the
// comparison. Sorting by name makes the expected lists fixed.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// No history file and an empty one both give an empty list. The text after the last line break is
// dropped, so N stored lines give N entries.
QStringList historyLines(Program &program)
{
    QFile file(program.folder().linkHistoryFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The expected line is address, today's date in the system's short format and count, joined by
// "^^||^^". A count of 2 therefore ends the line with "^^||^^2".
QString historyLine(const QString &address, int count)
{
    return address + QStringLiteral("^^||^^") +
           QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) +
           QStringLiteral("^^||^^") + QString::number(count);
}

// Right-clicks the row of that name and picks the item from its context menu.
void chooseFromRowMenu(WindowFixture &fixture, const QString &name, const QString &item)
{
    // The index is -1 when no row has that name. The check then leaves only this helper, not the
    // calling test, but the failure is recorded.
    const int row = int(fixture.shownNames().indexOf(name));
    QVERIFY2(row >= 0, qPrintable(name));
    // The qualifier is needed: inside this namespace the plain name finds only the function being
    // defined, which takes a row name and not a number.
    testing::chooseFromRowMenu(fixture, row, item);
}

const QString kDownload = QStringLiteral("Ściągnij plik .torrent");
const QString kOpen = QStringLiteral("Otwórz w domyślnym programie");
const QString kContent = QStringLiteral("Zawartość pliku .torrent");
const QString kDetails = QStringLiteral("Szczegółowy opis");

// Null when no modal window is up or when it is of another kind, such as a message. It matches any
// file dialog, so the Ctrl+O test uses it for the open dialog as well.
QFileDialog *saveDialog()
{
    return qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
}

void answerSaveDialog(const QString &path)
{
    if (path.isEmpty())
        cancelFileDialog();
    else
        chooseFile(path, QDialogButtonBox::Save);
}

} // namespace

class TestResultActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setActionPages(); }
    void init() { loopbackSite().clearRequests(); }

    // Also runs after a test that a failed check cut short, so a message or dialog it left open
    // can't block the next test's window.
    void cleanup() { closeOtherWindows(); }

    void downloadWithADefaultFolderSavesUnderTheRowsName()
    {
        QTemporaryDir dir;
        // The download folder lies one level below the temporary one, so a file escaping through
        // ".." would show up in the parent.
        const QString folder = dir.filePath(QStringLiteral("torrenty"));
        QVERIFY(QDir().mkdir(folder));
        WindowFixture fixture({{"alpha"}, {}, configWithFolder(folder), {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        // Set up after the search, so the first text recorded is the download's own.
        QSignalSpy status(&fixture.program(), &Program::statusMessage);

        chooseFromRowMenu(fixture, QStringLiteral("Has link"), kDownload);
        QTRY_COMPARE(readFile(folder + QStringLiteral("/Has link.torrent")), kTorrentA);
        QTRY_COMPARE(fixture.panel(StatusPanel::Message), QString());
        QCOMPARE(status.value(0).value(0).toString(), QStringLiteral("Pobieranie pliku ..."));
        QVERIFY(!saveDialog());

        // A name from a page never leaves the folder.
        chooseFromRowMenu(fixture, QStringLiteral("../up/and away"), kDownload);
        // Both slashes become underscores: "../up/and away" is saved as ".._up_and away.torrent",
        // a plain name inside the folder.
        QTRY_COMPARE(filesIn(folder), QStringList({".._up_and away.torrent", "Has link.torrent"}));
        QCOMPARE(filesIn(dir.path()), QStringList{"torrenty"});
        QCOMPARE(historyLines(fixture.program()),
                 QStringList{historyLine(QStringLiteral("http://files-a.test/a"), 2)});
    }

    void downloadWithoutAFolderAsksForTheName()
    {
        QTemporaryDir dir;
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));

        chooseFromRowMenu(fixture, QStringLiteral("Has link"), kDownload);
        QTRY_VERIFY(saveDialog());
        QCOMPARE(saveDialog()->selectedFiles().value(0).section(u'/', -1),
                 QStringLiteral("Has link"));
        QCOMPARE(saveDialog()->nameFilters(), QStringList{"Torrent File (*.torrent)"});
        // A name that has the extension keeps it as it is.
        answerSaveDialog(dir.filePath(QStringLiteral("moj.torrent")));
        QTRY_COMPARE(readFile(dir.filePath(QStringLiteral("moj.torrent"))), kTorrentA);

        // Cancelled: nothing is downloaded and nothing is said, but the address was counted.
        loopbackSite().clearRequests();
        chooseFromRowMenu(fixture, QStringLiteral("Has link"), kDownload);
        answerSaveDialog(QString());
        QTest::qWait(100);
        QCOMPARE(filesIn(dir.path()), QStringList{"moj.torrent"});
        QCOMPARE(messageShown(), QString());
        QCOMPARE(siteRequests().size(), size_t(0));
        QCOMPARE(historyLines(fixture.program()),
                 QStringList{historyLine(QStringLiteral("http://files-a.test/a"), 2)});
    }

    void theSaveDialogsNameGetsTheExtensionOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("without") << "plik"
                                 << "plik.torrent";
        QTest::newRow("with") << "plik.torrent"
                              << "plik.torrent";
        QTest::newRow("in capitals") << "plik.TORRENT"
                                     << "plik.TORRENT";
        QTest::newRow("mixed case") << "plik.ToRrEnT"
                                    << "plik.ToRrEnT";
        QTest::newRow("only the extension") << ".torrent"
                                            << ".torrent";
        QTest::newRow("one letter short") << "plik.torren"
                                          << "plik.torren.torrent";
        QTest::newRow("without the dot") << "pliktorrent"
                                         << "pliktorrent.torrent";
        QTest::newRow("twice") << "plik.torrent.torrent"
                               << "plik.torrent.torrent";
    }

    void theSaveDialogsNameGetsTheExtensionOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));

        chooseFromRowMenu(fixture, QStringLiteral("Has link"), kDownload);
        answerSaveDialog(dir.filePath(typed));
        QTRY_COMPARE(filesIn(dir.path()), QStringList{written});
        QTRY_COMPARE(readFile(dir.filePath(written)), kTorrentA);
    }

    void replacingAFileAsksAboutTheFileWritten_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("action");
        QTest::newRow("name without the extension") << "Has link" << kDownload;
        QTest::newRow("name with the extension") << "Has link.torrent" << kDownload;
        QTest::newRow("for the torrent program") << "Has link" << kOpen;
    }

    void replacingAFileAsksAboutTheFileWritten()
    {
        QFETCH(QString, typed);
        QFETCH(QString, action);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("Has link.torrent"));
        QVERIFY(writeFile(target, "earlier"));
        UrlCatcher torrentProgram;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &torrentProgram, "open");
        const auto unsetHandler =
            qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        const QString question = QStringLiteral("Plik ") + target +
                                 QStringLiteral(" już istnieje. Czy chcesz go zastąpić?");

        // "Nie": nothing is fetched and the file stays.
        chooseFromRowMenu(fixture, QStringLiteral("Has link"), action);
        answerSaveDialog(dir.filePath(typed));
        QTRY_COMPARE(questionShown(), question);
        QCOMPARE(QApplication::activeModalWidget()->windowTitle(), kProgramTitle);
        answerQuestion(false);
        QTest::qWait(200);
        QCOMPARE(readFile(target), QByteArray("earlier"));
        QCOMPARE(filesIn(dir.path()), QStringList{"Has link.torrent"});
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(torrentProgram.opened.isEmpty());
        for (const RecordedRequest &request : loopbackSite().requests())
            QVERIFY(request.host != "files-a.test");

        // "Tak": asked once, then the file is replaced.
        chooseFromRowMenu(fixture, QStringLiteral("Has link"), action);
        answerSaveDialog(dir.filePath(typed));
        QTRY_COMPARE(questionShown(), question);
        answerQuestion(true);
        QTRY_COMPARE(readFile(target), kTorrentA);
        QCOMPARE(filesIn(dir.path()), QStringList{"Has link.torrent"});
        QCOMPARE(questionShown(), QString());
        if (action == kOpen)
            QTRY_COMPARE(torrentProgram.opened, QList<QUrl>{QUrl::fromLocalFile(target)});
    }

    // An unreachable server has its own text, while the 404 and the oversized file share one. The
    // status panel's wording differs from the window's, so both are listed.
    void aFailedDownloadTellsTheUserAndKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("panel");
        const QString cannotConnect = QStringLiteral("Nie można się połączyć z serwerem");
        const QString cannotDownload = QStringLiteral("Nie można ściągnąć pliku");
        QTest::newRow("no server")
            << "Dead server" << cannotConnect << "Błąd: nie można się połączyć z serwerem";
        QTest::newRow("HTTP 404") << "Missing file" << cannotDownload
                                  << "Błąd: nie można ściągnąć pliku";
        QTest::newRow("over 64 MiB")
            << "Huge file" << cannotDownload << "Błąd: nie można ściągnąć pliku";
    }

    void aFailedDownloadTellsTheUserAndKeepsTheEarlierFile()
    {
        QFETCH(QString, row);
        QFETCH(QString, message);
        QFETCH(QString, panel);
        QTemporaryDir folder;
        // The row's name is also the file name the download will use, so this file sits exactly
        // where a success would overwrite it.
        const QString earlier = folder.filePath(row + QStringLiteral(".torrent"));
        {
            // The block closes the file, so its bytes are on disk before the program starts.
            QFile file(earlier);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier");
        }
        WindowFixture fixture({{"alpha"}, {}, configWithFolder(folder.path()), {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));

        chooseFromRowMenu(fixture, row, kDownload);
        QTRY_COMPARE(messageShown(), message);
        QCOMPARE(fixture.panel(StatusPanel::Message), panel);
        QCOMPARE(readFile(earlier), QByteArray("earlier"));
        // One entry means the failed download left no partial file beside the earlier one.
        QCOMPARE(filesIn(folder.path()), QStringList{row + QStringLiteral(".torrent")});
    }

    void aRowWithoutAddressGetsItFromItsDetailsPage()
    {
        QTemporaryDir folder;
        WindowFixture fixture({{"alpha"}, {}, configWithFolder(folder.path()), {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QSignalSpy status(&fixture.program(), &Program::statusMessage);

        chooseFromRowMenu(fixture, QStringLiteral("Needs link"), kDownload);
        QTRY_COMPARE(readFile(folder.filePath(QStringLiteral("Needs link.torrent"))), kTorrentB);
        QStringList texts;
        for (const QList<QVariant> &signal : status)
            texts.append(signal.value(0).toString());
        QCOMPARE(texts,
                 QStringList({"Pobieranie adresu dla pliku torrent ...",
                              "Pobrano adres pliku torrent ...", "Pobieranie pliku ...", ""}));
        const auto requests = loopbackSite().requests();
        QVERIFY(std::any_of(requests.begin(), requests.end(), [](const RecordedRequest &request) {
            return request.host == "details-b.test" && request.userAgent == "Zembrax properties";
        }));
        // The row keeps the address: the next action fetches no page.
        const ResultTab &tab = fixture.resultsArea()->activeView()->tab();
        const int rowIndex = int(fixture.shownNames().indexOf(QStringLiteral("Needs link")));
        QCOMPARE(tab.model().record(rowIndex)[ResultRecord::TorrentURL],
                 QStringLiteral("http://files-b.test/b.torrent"));
        loopbackSite().clearRequests();
        chooseFromRowMenu(fixture, QStringLiteral("Needs link"), kContent);
        QTRY_VERIFY(shownDetailsWindow());
        for (const RecordedRequest &request : loopbackSite().requests())
            QVERIFY(request.host != "details-b.test");
    }

    void aNewerLinkFetchReplacesThePendingOne()
    {
        QTemporaryDir folder;
        WindowFixture fixture({{"alpha"}, {}, configWithFolder(folder.path()), {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        chooseFromRowMenu(fixture, QStringLiteral("Slow link"), kDownload);
        // Picked while the slow details page is still pending, so the first row's download must be
        // dropped, not just delayed.
        chooseFromRowMenu(fixture, QStringLiteral("Needs link"), kDownload);
        QTRY_COMPARE(filesIn(folder.path()), QStringList{"Needs link.torrent"});
        // Long after the slow page would have come.
        QTest::qWait(2000);
        // A merely postponed first fetch would have added "Slow link.torrent" by now, as its page
        // takes 1500 ms.
        QCOMPARE(filesIn(folder.path()), QStringList{"Needs link.torrent"});
    }

    void contentShowsTheTorrentAndItsCopySurvivesALaterDownload()
    {
        QTemporaryDir dir;
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));

        // No default folder is set, yet no save dialog comes up: viewing the contents uses the
        // program's temporary file.
        chooseFromRowMenu(fixture, QStringLiteral("Has link"), kContent);
        QTRY_VERIFY(shownDetailsWindow());
        QPointer<torrent::TorrentDetailsWindow> window = shownDetailsWindow();
        QCOMPARE(QApplication::activeModalWidget(), window.data());
        QCOMPARE(window->windowTitle(), kContent);
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("nameField"))->text(),
                 QStringLiteral("alpha-one"));
        QCOMPARE(readFile(fixture.program().folder().tempTorrentFile()), kTorrentA);

        // Another download (the link history, an RSS item) takes "~temp.torrent" meanwhile.
        FileDownload later(fixture.program().network());
        QSignalSpy done(&later, &FileDownload::finished);
        // Writes to the same temporary file the open window was filled from, so that file now
        // holds the second torrent.
        later.start(QUrl(QStringLiteral("http://files-b.test/b.torrent")),
                    fixture.program().folder().tempTorrentFile(), std::chrono::seconds(10));
        QVERIFY(done.wait());
        QCOMPARE(readFile(fixture.program().folder().tempTorrentFile()), kTorrentB);

        // The window's copy is still the torrent it shows.
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("saveButton")),
                          Qt::LeftButton);
        answerSaveDialog(dir.filePath(QStringLiteral("kopia")));
        // Saving must give the first torrent although the temporary file holds the second, so the
        // window can't be copying from that file.
        QCOMPARE(readFile(dir.filePath(QStringLiteral("kopia.torrent"))), kTorrentA);
        // Only the menu choice is counted; the download started directly above adds no line for
        // its address.
        QCOMPARE(historyLines(fixture.program()),
                 QStringList{historyLine(QStringLiteral("http://files-a.test/a"), 1)});
    }

    void openHandsTheFileToTheDesktopAndCountsNothing()
    {
        QTemporaryDir folder;
        WindowFixture fixture({{"alpha"}, {}, configWithFolder(folder.path()), {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        UrlCatcher catcher;
        // Takes over opening of file addresses, so the test records the address and no desktop
        // program starts.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        chooseFromRowMenu(fixture, QStringLiteral("Has link"), kOpen);
        QTRY_COMPARE(catcher.opened.size(), 1);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.opened.first(),
                 QUrl::fromLocalFile(folder.filePath(QStringLiteral("Has link.torrent"))));
        QCOMPARE(readFile(folder.filePath(QStringLiteral("Has link.torrent"))), kTorrentA);
        QCOMPARE(historyLines(fixture.program()), QStringList());

        // Download, contents and download again: one line, counted three times.
        chooseFromRowMenu(fixture, QStringLiteral("Has link"), kDownload);
        chooseFromRowMenu(fixture, QStringLiteral("Has link"), kContent);
        QTRY_VERIFY(shownDetailsWindow());
        // The contents window is modal and has to go before the main window's menu can be used
        // again.
        shownDetailsWindow()->close();
        chooseFromRowMenu(fixture, QStringLiteral("Has link"), kDownload);
        QTRY_COMPARE(historyLines(fixture.program()),
                     QStringList{historyLine(QStringLiteral("http://files-a.test/a"), 3)});
    }

    void onlyWebAddressesAreOpenedOrFetched()
    {
        QTemporaryDir folder;
        WindowFixture fixture({{"alpha"}, {}, configWithFolder(folder.path()), {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        UrlCatcher web;
        UrlCatcher local;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &web, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &local, "open");
        chooseFromRowMenu(fixture, QStringLiteral("Has link"), kDetails);
        chooseFromRowMenu(fixture, QStringLiteral("Local file"), kDetails);
        chooseFromRowMenu(fixture, QStringLiteral("Local file"), kOpen);
        chooseFromRowMenu(fixture, QStringLiteral("Local file"), kDownload);
        // Nothing is expected from the three local picks, so there is no event to wait for; the
        // pause lets a wrong open or download show itself.
        QTest::qWait(200);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // Exactly one address arrives, from "Has link". The local row's details, open and download
        // leave no opened address, no file and no history line.
        QCOMPARE(web.opened, QList<QUrl>{QUrl(QStringLiteral("http://details-a.test/"))});
        QCOMPARE(local.opened, QList<QUrl>());
        QCOMPARE(filesIn(folder.path()), QStringList());
        QCOMPARE(historyLines(fixture.program()), QStringList());
    }

    void ctrlOOpensAChosenFileInTheDetailsWindow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plik.torrent"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kTorrentB);
        }
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        // A keyboard shortcut reaches only the active window, so the key is sent after activation
        // has been confirmed.
        fixture.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window()));
        QTest::keyClick(&fixture.window(), Qt::Key_O, Qt::ControlModifier);
        QPointer<QFileDialog> dialog;
        QTRY_VERIFY((dialog = saveDialog()));
        QCOMPARE(dialog->nameFilters(), QStringList{"Pliki *.torrent (*.torrent)"});
        dialog->selectFile(path);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open),
                          Qt::LeftButton);
        QTRY_VERIFY(shownDetailsWindow());
        QCOMPARE(shownDetailsWindow()->findChild<QLineEdit *>(QStringLiteral("nameField"))->text(),
                 QStringLiteral("beta-two"));
        QVERIFY(shownDetailsWindow()->isModal());

        // From outside (the command line, a later start): modeless.
        shownDetailsWindow()->close();
        // The old window must be gone first, or the next check could find it instead of the newly
        // opened one.
        QTRY_VERIFY(!shownDetailsWindow());
        fixture.window().openTorrentFile(path);
        // Checked without waiting: openTorrentFile has the window up by the time it returns.
        QVERIFY(shownDetailsWindow());
        QVERIFY(!shownDetailsWindow()->isModal());
    }
};

QTEST_MAIN(TestResultActions)
#include "tst_resultactions.moc"
