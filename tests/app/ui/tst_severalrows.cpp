// The row menu on several selected results: rows selected with Ctrl+click, Shift+click and Ctrl+A,
// their .torrent files downloaded into one folder (asked once, or the default folder) with names
// that replace nothing, the progress in the status bar, one summary with the rows that failed, a
// batch stopped by its button, by Esc or by closing the window, and the files and pages opened
// at once, asked about only above five. One row still goes the way of one row. Driven through
// the mouse, the keys, the menu and the dialogs against sites on loopback.
#include "bencodetext.h"
#include "downloadrows.h"
#include "resultlistfile.h"
#include "resultsarea.h"
#include "resultview.h"
#include "resultviewmodel.h"
#include "testfiles.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

const QString kDownload = QStringLiteral("Ściągnij plik .torrent");
const QString kOpen = QStringLiteral("Otwórz w domyślnym programie");
const QString kDetails = QStringLiteral("Szczegółowy opis");

// A row of the test plug-ins' format.
std::string row(const std::string &name, const std::string &source, const std::string &details,
                const std::string &torrent)
{
    return name + "^^^1 MB^^^" + source + "^^^Apps^^^2010^^^5^^^1^^^" + details + "^^^" + torrent;
}

// The Alpha site: six rows with a details page (the fourth gives its .torrent address only there,
// two share a name), one whose file is missing and one whose server is out of reach.
const QStringList kAlphaNames = {"Arch",   "Debian", "Debian",  "Fedora",
                                 "Gentoo", "Mint",   "Missing", "Dead"};

void setPages()
{
    LoopbackSite &site = loopbackSite();
    site.setPage(
        "alpha.test",
        {pageOfLines(
            {row("Arch", "Alpha", "http://pages.test/1", "http://files.test/arch.torrent"),
             row("Debian", "Alpha", "http://pages.test/2", "http://files.test/debian.torrent"),
             row("Debian", "Alpha", "http://pages.test/3", "http://files.test/debian-2.torrent"),
             row("Fedora", "Alpha", "http://details.test/fedora", ""),
             row("Gentoo", "Alpha", "http://pages.test/5", "http://files.test/gentoo.torrent"),
             row("Mint", "Alpha", "http://pages.test/6", "http://files.test/mint.torrent"),
             row("Missing", "Alpha", "", "http://files.test/missing.torrent"),
             row("Dead", "Alpha", "", "http://127.0.0.1:1/x.torrent")})});
    for (const std::string name : {"arch", "debian", "debian-2", "fedora", "gentoo", "mint"}) {
        site.setPage("files.test/" + name + ".torrent",
                     {torrentNamed(name).toStdString(), "application/x-bittorrent"});
    }
    site.setPage("files.test/missing.torrent", {"nie ma", "text/html", 404});
    site.setPage("details.test/fedora", {"<a href=http://files.test/fedora.torrent>Pobierz</a>"});

    // The Beta site: one quick row, then rows whose files come a byte at a time.
    std::initializer_list<std::string> beta = {
        row("Quick", "Beta", "", "http://files.test/arch.torrent"),
        row("Slow 1", "Beta", "", "http://slow.test/1.torrent"),
        row("Slow 2", "Beta", "", "http://slow.test/2.torrent"),
        row("Slow 3", "Beta", "", "http://slow.test/3.torrent"),
        row("Slow 4", "Beta", "", "http://slow.test/4.torrent")};
    site.setPage("beta.test", {pageOfLines(beta)});
    site.setPage("slow.test", {torrentNamed("slow").toStdString(), "application/x-bittorrent", 200,
                               std::chrono::milliseconds(0), std::chrono::milliseconds(250)});
}

QByteArray configWithFolder(const QString &folder)
{
    return "[DefaultTorr]\r\nDir=" + folder.toUtf8() + "\r\n";
}

ResultView *activeView(WindowFixture &fixture)
{
    return fixture.resultsArea()->activeView();
}

// Clicks the row with the left button, as with the mouse, holding modifiers.
void clickRow(WindowFixture &fixture, int row, Qt::KeyboardModifiers modifiers = {})
{
    ResultView *view = activeView(fixture);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                      view->visualRect(view->model()->index(row, 0)).center());
}

QFileDialog *fileDialog()
{
    return qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
}

QStringList statusTexts(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &signal : spy)
        texts.append(signal.value(0).toString());
    return texts;
}

QStringList progressTexts(int total)
{
    QStringList texts;
    for (int i = 1; i <= total; ++i)
        texts.append(QStringLiteral("Pobieranie %1 z %2 ...").arg(i).arg(total));
    return texts;
}

QString summary(int saved, int total, const QString &folder, const QStringList &failures = {},
                bool stopped = false)
{
    QStringList lines;
    if (stopped)
        lines.append(QStringLiteral("Pobieranie przerwano."));
    lines.append(QStringLiteral("Zapisane pliki .torrent: %1 z %2").arg(saved).arg(total));
    lines.append(QStringLiteral("Folder: ") + QDir(folder).absolutePath());
    if (!failures.isEmpty())
        lines.append(QStringLiteral("Nie udało się pobrać:") + u'\n' + failures.join(u'\n'));
    return lines.join(u'\n');
}

QStringList historyAddresses(Program &program)
{
    QStringList addresses;
    for (const QString &line : QString::fromLatin1(readFile(program.folder().linkHistoryFile()))
                                   .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        addresses.append(line.section(QStringLiteral("^^||^^"), 0, 0));
    addresses.sort();
    return addresses;
}

// Records what the program hands to the desktop for a scheme while it lives.
class DesktopCatcher final
{
public:
    explicit DesktopCatcher(const QString &scheme) : m_scheme(scheme)
    {
        QDesktopServices::setUrlHandler(scheme, &m_catcher, "open");
    }
    ~DesktopCatcher() { QDesktopServices::unsetUrlHandler(m_scheme); }
    DesktopCatcher(const DesktopCatcher &) = delete;
    DesktopCatcher &operator=(const DesktopCatcher &) = delete;

    [[nodiscard]] const QList<QUrl> &opened() const { return m_catcher.opened; }

private:
    QString m_scheme;
    UrlCatcher m_catcher;
};

QAbstractButton *stopButton(WindowFixture &fixture)
{
    return fixture.part<QAbstractButton>("batchStopButton");
}

} // namespace

class TestSeveralRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setPages(); }
    void init() { loopbackSite().clearRequests(); }
    void cleanup() { closeOtherWindows(); }

    void oneRowAsksForAFileNameAndTwoRowsForOneFolder()
    {
        QTemporaryDir dir;
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QCOMPARE(fixture.shownNames(), kAlphaNames);

        // One row: the save dialog of one row, as ever.
        clickRow(fixture, 0);
        chooseFromRowMenu(fixture, 0, kDownload);
        QTRY_VERIFY(fileDialog());
        QCOMPARE(fileDialog()->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(fileDialog()->selectedFiles().value(0).section(u'/', -1), QStringLiteral("Arch"));
        cancelFileDialog();

        // Two rows: one folder for both.
        clickRow(fixture, 1, Qt::ControlModifier);
        chooseFromRowMenu(fixture, 1, kDownload);
        QTRY_VERIFY(fileDialog());
        QCOMPARE(fileDialog()->fileMode(), QFileDialog::Directory);
        QCOMPARE(fileDialog()->windowTitle(), kDownload);
        QCOMPARE(everyEntryOf(dir.path()), QStringList());
        chooseFile(dir.path(), QDialogButtonBox::Open);
        QTRY_COMPARE(messageShown(), summary(2, 2, dir.path()));
        QCOMPARE(everyEntryOf(dir.path()), QStringList({"Arch.torrent", "Debian.torrent"}));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("Arch.torrent"))), torrentNamed("arch"));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("Debian.torrent"))), torrentNamed("debian"));
        QCOMPARE(
            historyAddresses(fixture.program()),
            QStringList({"http://files.test/arch.torrent", "http://files.test/debian.torrent"}));
        closeMessage();

        // The folder question cancelled: nothing at all.
        loopbackSite().clearRequests();
        chooseFromRowMenu(fixture, 1, kDownload);
        QTRY_VERIFY(fileDialog());
        cancelFileDialog();
        QTest::qWait(200);
        QCOMPARE(messageShown(), QString());
        QCOMPARE(siteRequests().size(), size_t(0));
    }

    void aShiftClickRangeGoesIntoTheDefaultFolderReplacingNothing()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("arch.TORRENT")), "earlier"));
        WindowFixture fixture({{"alpha"}, {}, configWithFolder(dir.path()), {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QSignalSpy status(&fixture.program(), &Program::statusMessage);

        clickRow(fixture, 0);
        clickRow(fixture, 2, Qt::ShiftModifier);
        chooseFromRowMenu(fixture, 1, kDownload);
        QTRY_COMPARE(messageShown(), summary(3, 3, dir.path()));
        QCOMPARE(everyEntryOf(dir.path()), QStringList({"Arch (2).torrent", "Debian (2).torrent",
                                                        "Debian.torrent", "arch.TORRENT"}));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("arch.TORRENT"))), QByteArray("earlier"));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("Arch (2).torrent"))), torrentNamed("arch"));
        QStringList debians = {QString::fromLatin1(readFile(dir.filePath("Debian.torrent"))),
                               QString::fromLatin1(readFile(dir.filePath("Debian (2).torrent")))};
        debians.sort();
        QCOMPARE(debians, QStringList({QString::fromLatin1(torrentNamed("debian")),
                                       QString::fromLatin1(torrentNamed("debian-2"))}));
        QCOMPARE(statusTexts(status), progressTexts(3) << QString());
        QCOMPARE(fixture.panel(StatusPanel::Message), QString());
        QVERIFY(!fileDialog());
    }

    void theSummaryTellsWhichRowsFailedAndWhy()
    {
        QTemporaryDir dir;
        WindowFixture fixture({{"alpha"}, {}, configWithFolder(dir.path()), {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QSignalSpy status(&fixture.program(), &Program::statusMessage);

        clickRow(fixture, 0);
        QTest::keyClick(activeView(fixture), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(activeView(fixture)->selectionModel()->selectedRows().size(), kAlphaNames.size());
        chooseFromRowMenu(fixture, 7, kDownload);
        QTRY_COMPARE(messageShown(), summary(6, 8, dir.path(),
                                             {"Missing: Nie można ściągnąć pliku",
                                              "Dead: Nie można się połączyć z serwerem"}));
        QCOMPARE(everyEntryOf(dir.path()),
                 QStringList({"Arch.torrent", "Debian (2).torrent", "Debian.torrent",
                              "Fedora.torrent", "Gentoo.torrent", "Mint.torrent"}));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("Fedora.torrent"))), torrentNamed("fedora"));
        QCOMPARE(statusTexts(status), progressTexts(8) << QString());

        // The address read from the details page stays with the row: no second fetch. Every row
        // downloaded is marked as in the link history, that one too.
        const ResultTab &tab = activeView(fixture)->tab();
        QCOMPARE(tab.model().record(3)[ResultRecord::TorrentURL],
                 QStringLiteral("http://files.test/fedora.torrent"));
        for (int row = 0; row < kAlphaNames.size(); ++row) {
            // The missing file's address counts too, as for one row; the dead server's as well.
            QVERIFY2(activeView(fixture)->viewModel().lastUse(row).has_value(),
                     qPrintable(kAlphaNames[row]));
        }
        closeMessage();
        loopbackSite().clearRequests();
        clickRow(fixture, 3);
        clickRow(fixture, 4, Qt::ControlModifier);
        chooseFromRowMenu(fixture, 3, kDownload);
        QTRY_VERIFY(!messageShown().isEmpty());
        for (const RecordedRequest &request : siteRequests())
            QVERIFY(request.host != "details.test");
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Fedora (2).torrent"))));
    }

    void statusRowsAmongTheSelectedArePassedOver()
    {
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("lista.zbr"));
        QVERIFY(SaveResultList(
            {downloadRow(QStringLiteral("Arch"), QStringLiteral("http://files.test/arch.torrent")),
             ResultRecord::statusRow(QStringLiteral("Trwa wyszukiwanie . . .")),
             downloadRow(QStringLiteral("Mint"), QStringLiteral("http://files.test/mint.torrent"))},
            list));
        const QString folder = dir.filePath(QStringLiteral("torrenty"));
        QVERIFY(QDir().mkdir(folder));
        WindowFixture fixture({{"alpha"}, {}, configWithFolder(folder), {}});
        QVERIFY(fixture.show());
        chooseMenuItem(fixture, QStringLiteral("Wczytaj listę z pliku"));
        chooseFile(list, QDialogButtonBox::Open);
        QTRY_COMPARE(fixture.shownNames().size(), 3);

        clickRow(fixture, 0);
        QTest::keyClick(activeView(fixture), Qt::Key_A, Qt::ControlModifier);
        chooseFromRowMenu(fixture, 0, kDownload);
        QTRY_COMPARE(messageShown(), summary(2, 2, folder));
        QCOMPARE(everyEntryOf(folder), QStringList({"Arch.torrent", "Mint.torrent"}));
    }

    void aBatchStopsKeepingWhatWasSaved_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("stop button") << false;
        QTest::newRow("Esc in the list") << true;
    }

    void aBatchStopsKeepingWhatWasSaved()
    {
        QFETCH(bool, byEscape);
        QTemporaryDir dir;
        WindowFixture fixture({{"beta"}, {}, configWithFolder(dir.path()), {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QAbstractButton *stop = stopButton(fixture);
        QVERIFY(stop);
        QVERIFY(!stop->isVisible());
        QSignalSpy status(&fixture.program(), &Program::statusMessage);

        clickRow(fixture, 0);
        QTest::keyClick(activeView(fixture), Qt::Key_A, Qt::ControlModifier);
        chooseFromRowMenu(fixture, 0, kDownload);
        QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("Quick.torrent"))));
        QVERIFY(stop->isVisible());
        QCOMPARE(stop->text(), QStringLiteral("Zatrzymaj pobieranie"));
        // The slow files are half way, in the batch's own hidden folder.
        QTest::qWait(1000);
        QCOMPARE(everyEntryOf(dir.path()).size(), 2);
        QCOMPARE(messageShown(), QString());
        QCOMPARE(statusTexts(status), progressTexts(5).mid(0, 2));

        if (byEscape) {
            // The menu had the keyboard: the list takes it back when its window is active.
            fixture.window().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&fixture.window()));
            activeView(fixture)->setFocus();
            QTRY_VERIFY(activeView(fixture)->hasFocus());
            QTest::keyClick(activeView(fixture), Qt::Key_Escape);
        } else {
            QTest::mouseClick(stop, Qt::LeftButton);
        }
        QTRY_COMPARE(messageShown(), summary(1, 5, dir.path(), {}, true));
        QCOMPARE(everyEntryOf(dir.path()), QStringList{"Quick.torrent"});
        QVERIFY(!stop->isVisible());
        QCOMPARE(statusTexts(status), progressTexts(5).mid(0, 2) << QString());
        closeMessage();
        // Long after the slow files would have come, nothing more.
        QTest::qWait(1500);
        QCOMPARE(everyEntryOf(dir.path()), QStringList{"Quick.torrent"});
        QCOMPARE(messageShown(), QString());
    }

    void aNewBatchEndsTheOneRunning()
    {
        QTemporaryDir dir;
        WindowFixture fixture({{"beta"}, {}, configWithFolder(dir.path()), {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        clickRow(fixture, 1);
        clickRow(fixture, 2, Qt::ControlModifier);
        chooseFromRowMenu(fixture, 1, kDownload);
        QTest::qWait(500);
        QVERIFY(stopButton(fixture)->isVisible());

        clickRow(fixture, 0);
        clickRow(fixture, 3, Qt::ControlModifier);
        chooseFromRowMenu(fixture, 0, kDownload);
        // The first batch is summed up as stopped, with nothing of it saved.
        QTRY_COMPARE(messageShown(), summary(0, 2, dir.path(), {}, true));
        closeMessage();
        QTRY_COMPARE(messageShown(), summary(2, 2, dir.path()));
        QCOMPARE(everyEntryOf(dir.path()), QStringList({"Quick.torrent", "Slow 3.torrent"}));
    }

    void closingTheWindowDuringABatchLeavesNothingPartial()
    {
        QTemporaryDir dir;
        {
            WindowFixture fixture({{"beta"}, {}, configWithFolder(dir.path()), {}});
            QVERIFY(fixture.show());
            QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
            clickRow(fixture, 0);
            QTest::keyClick(activeView(fixture), Qt::Key_A, Qt::ControlModifier);
            chooseFromRowMenu(fixture, 0, kDownload);
            QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("Quick.torrent"))));
            QTest::qWait(500);
            QCOMPARE(everyEntryOf(dir.path()).size(), 2);
            fixture.window().close();
        }
        QCOMPARE(everyEntryOf(dir.path()), QStringList{"Quick.torrent"});
        QTest::qWait(1500);
        QCOMPARE(everyEntryOf(dir.path()), QStringList{"Quick.torrent"});
    }

    void openingAsksOnlyAboveFiveFiles_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("five") << 5;
        QTest::newRow("six") << 6;
    }

    void openingAsksOnlyAboveFiveFiles()
    {
        QFETCH(int, rows);
        QTemporaryDir dir;
        WindowFixture fixture({{"alpha"}, {}, configWithFolder(dir.path()), {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        const DesktopCatcher torrentProgram(QStringLiteral("file"));
        clickRow(fixture, 0);
        clickRow(fixture, rows - 1, Qt::ShiftModifier);

        const QString question =
            QStringLiteral("Czy otworzyć w domyślnym programie wszystkie zaznaczone pliki "
                           ".torrent (%1)?")
                .arg(rows);
        loopbackSite().clearRequests();
        if (rows > 5) {
            // "Nie": nothing is fetched.
            chooseFromRowMenu(fixture, 0, kOpen);
            QTRY_COMPARE(questionShown(), question);
            answerQuestion(false);
            QTest::qWait(200);
            QCOMPARE(siteRequests().size(), size_t(0));
            QCOMPARE(everyEntryOf(dir.path()), QStringList());
        }
        chooseFromRowMenu(fixture, 0, kOpen);
        if (rows > 5) {
            QTRY_COMPARE(questionShown(), question);
            answerQuestion(true);
        }
        QTRY_COMPARE(messageShown(), summary(rows, rows, dir.path()));
        QCOMPARE(questionShown(), QString());
        QCOMPARE(torrentProgram.opened().size(), rows);
        QStringList opened;
        for (const QUrl &url : torrentProgram.opened()) {
            QCOMPARE(QFileInfo(url.toLocalFile()).absolutePath(), QDir(dir.path()).absolutePath());
            opened.append(url.fileName());
        }
        opened.sort();
        QCOMPARE(opened, everyEntryOf(dir.path()));
        QCOMPARE(everyEntryOf(dir.path()).size(), rows);
        // An opening counts nothing in the link history, as for one row.
        QCOMPARE(historyAddresses(fixture.program()), QStringList());
    }

    void openingWithoutADefaultFolderAsksForOne()
    {
        QTemporaryDir dir;
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        const DesktopCatcher torrentProgram(QStringLiteral("file"));
        clickRow(fixture, 0);
        clickRow(fixture, 4, Qt::ControlModifier);
        chooseFromRowMenu(fixture, 4, kOpen);
        QTRY_VERIFY(fileDialog());
        QCOMPARE(fileDialog()->fileMode(), QFileDialog::Directory);
        QCOMPARE(fileDialog()->windowTitle(), kOpen);
        chooseFile(dir.path(), QDialogButtonBox::Open);
        QTRY_COMPARE(messageShown(), summary(2, 2, dir.path()));
        QCOMPARE(torrentProgram.opened().size(), 2);
        QCOMPARE(everyEntryOf(dir.path()), QStringList({"Arch.torrent", "Gentoo.torrent"}));
    }

    void detailsPagesOpenAskingOnlyAboveFive_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("one") << 1;
        QTest::newRow("five") << 5;
        QTest::newRow("six") << 6;
    }

    void detailsPagesOpenAskingOnlyAboveFive()
    {
        QFETCH(int, rows);
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        const DesktopCatcher browser(QStringLiteral("http"));
        // Ctrl+click up to the rows wanted, then rows without a page too: they open nothing.
        clickRow(fixture, 0);
        for (int i = 1; i < rows; ++i)
            clickRow(fixture, i, Qt::ControlModifier);
        clickRow(fixture, 6, Qt::ControlModifier);
        clickRow(fixture, 7, Qt::ControlModifier);
        const QList<QUrl> pages = {QUrl("http://pages.test/1"), QUrl("http://pages.test/2"),
                                   QUrl("http://pages.test/3"), QUrl("http://details.test/fedora"),
                                   QUrl("http://pages.test/5"), QUrl("http://pages.test/6")};
        const QString question =
            QStringLiteral("Czy otworzyć w przeglądarce wszystkie zaznaczone strony (%1)?")
                .arg(rows);
        if (rows > 5) {
            chooseFromRowMenu(fixture, 0, kDetails);
            QTRY_COMPARE(questionShown(), question);
            answerQuestion(false);
            QTest::qWait(100);
            QCOMPARE(browser.opened(), QList<QUrl>());
        }
        chooseFromRowMenu(fixture, 0, kDetails);
        if (rows > 5) {
            QTRY_COMPARE(questionShown(), question);
            answerQuestion(true);
        }
        QTRY_COMPARE(browser.opened(), pages.mid(0, rows));
        QCOMPARE(questionShown(), QString());
    }

    void theTextsComeFromTheLanguageFile()
    {
        QTemporaryDir dir;
        WindowFixture fixture({{"alpha"}, {}, configWithFolder(dir.path()), {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.applyShippedEnglish());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        QSignalSpy status(&fixture.program(), &Program::statusMessage);
        QCOMPARE(stopButton(fixture)->text(), QStringLiteral("Stop downloading"));
        clickRow(fixture, 5);
        clickRow(fixture, 6, Qt::ShiftModifier);
        chooseFromRowMenu(fixture, 5, QStringLiteral("Download .torrent file"));
        QTRY_COMPARE(messageShown(),
                     QStringLiteral(".torrent files saved: 1 of 2\nFolder: ") +
                         QDir(dir.path()).absolutePath() +
                         QStringLiteral("\nCould not be downloaded:\nMissing: Cannot download "
                                        "the file"));
        QCOMPARE(statusTexts(status),
                 QStringList({"Downloading 1 of 2 ...", "Downloading 2 of 2 ...", ""}));
    }
};

QTEST_MAIN(TestSeveralRows)
#include "tst_severalrows.moc"
