// The creation wizard and its progress window, driven with the mouse and keyboard: every page and
// message, the three modes with the written files read back and held against the creation core,
// an abort from the progress window, a file that goes missing, an output that cannot be written,
// closing while hashing, and the remembered tracker lists on disk.
#include "alternativetrackerswindow.h"
#include "creationprogresswindow.h"
#include "creationrun.h"
#include "creationwizard.h"
#include "creationwizardpages.h"
#include "torrenttestsupport.h"
#include "windowfixture.h"

#include "messagewindow.h"
#include "textcodec.h"
#include "torrentcreation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

using namespace zembrax;
using namespace zembrax::torrent;
using namespace zembrax::torrent::test;
using zembrax::testing::chooseFile;

namespace {

// A disabled button would swallow the click silently, so that is reported by the button's text.
// The check leaves this helper alone: the calling test is marked as failed but carries on with its
// next line.
void click(QAbstractButton *button)
{
    QVERIFY2(button->isEnabled(), qPrintable(button->text() + " is disabled"));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Waits for the program's message window, reads it and closes it with its button.
QString takeMessage()
{
    // The pointer turns null when the window is deleted, which is how the second wait knows that
    // the message has really gone.
    QPointer<MessageWindow> message;
    // The condition stores the window as it tests it, and the wait keeps events running so that
    // the window can appear. On a timeout a text in brackets is returned, which then shows up in
    // the caller's failed comparison.
    if (!QTest::qWaitFor([&] {
            return message = qobject_cast<MessageWindow *>(QApplication::activeModalWidget());
        }))
        return QStringLiteral("(no message)");
    // Read before the click, as the window may be deleted once its button is pressed.
    const QString said = message->memoText();
    QTest::mouseClick(message->findChild<QPushButton *>(), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return message.isNull(); }))
        return QStringLiteral("(message stays)");
    return said;
}

// A written file read back; null when it holds no torrent.
std::unique_ptr<TTorrentFile> load(const QString &path)
{
    // Loading alone is not enough: a model without an info hash also counts as no torrent.
    auto model = std::make_unique<TTorrentFile>();
    if (!loadTorrent(path, *model) || model->InfoHashHex.empty())
        return nullptr;
    return model;
}

// Gives an empty string for a file that cannot be read. The tests compare it with the hash of a
// model from load(), which is not empty, so two failures cannot pass as a match.
QString infoHashOf(const QString &path)
{
    const std::unique_ptr<TTorrentFile> model = load(path);
    return model ? QString::fromStdString(model->InfoHashHex) : QString();
}

// One "path|name" for each file. The path is relative to the torrent's folder and ends in a
// backslash, so "sub\|c.txt" lies in sub and "|A.txt" at the top.
QStringList filesOf(const TTorrentFile &model)
{
    QStringList out;
    for (const TTorrentSubFile &file : model.Files)
        out.append(QString::fromStdString(file.Path + '|' + file.Name));
    return out;
}

QStringList listOf(const std::vector<std::string> &items)
{
    QStringList out;
    for (const std::string &item : items)
        out.append(QString::fromStdString(item));
    return out;
}

} // namespace

class TestCreationWizard : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder; // the program folder
    // Kept apart from the program folder, so that a listing shows just the inputs and the
    // torrents, without the remembered tracker lists.
    std::unique_ptr<QTemporaryDir> m_data;   // what torrents are made of, and where they go
    // The wizard is given a reference to this window, so the window has to outlive it; cleanup()
    // deletes the wizard first.
    std::unique_ptr<AlternativeTrackersWindow> m_alternatives;
    // A wizard deletes itself when closed. The pointer then turns null, which the tests wait for
    // as proof that it has gone.
    QPointer<CreationWizard> m_wizard;

    TorrentWindowContext context() const { return {m_folder->path(), nullptr, QUrl()}; }
    QString data(const QString &name) const { return m_data->filePath(name); }
    QString folderFile(const QString &name) const { return m_folder->filePath(name); }

    // Replaces m_wizard, so a wizard opened earlier should be closed by then: cleanup() can no
    // longer reach it through the pointer.
    CreationWizard *openWizard()
    {
        m_wizard = new CreationWizard(context(), *m_alternatives);
        m_wizard->setAttribute(Qt::WA_DeleteOnClose);
        m_wizard->show();
        return m_wizard;
    }

    const WizardPages &pages() const { return m_wizard->pages(); }

    // From the welcome page to the options page with `path` typed in.
    void toOptions(const QString &path)
    {
        // Leaves the choice of one torrent as it is. The path is typed key by key, which works for
        // ASCII text alone, so test file names have to keep to that.
        click(m_wizard->nextButton());
        QTest::keyClicks(pages().path(), path);
        click(m_wizard->nextButton());
        QCOMPARE(m_wizard->page(), CreationWizard::Page::Options);
    }

    void typeTracker(const QString &tracker)
    {
        // Typed keys add to what is in the field, so it is emptied first.
        pages().tracker()->lineEdit()->clear();
        QTest::keyClicks(pages().tracker()->lineEdit(), tracker);
    }

    // "Utwórz", then the output chosen in the dialog that follows.
    void create(const QString &output, QDialogButtonBox::StandardButton button)
    {
        // The click returns with the dialog still open, and chooseFile() then works it. Pass Save
        // where one torrent file is written and Open where an existing folder is chosen.
        click(m_wizard->nextButton());
        chooseFile(output, button);
    }

    // A torrent for each entry of "in", written into "out".
    void createPerEntry()
    {
        // Does not use toOptions(), as the mode has to be switched on the files page between
        // typing the path and moving on. The caller creates both "in" and "out" beforehand.
        click(m_wizard->nextButton());
        QTest::keyClicks(pages().path(), data(QStringLiteral("in")));
        click(pages().torrentPerEntry());
        click(m_wizard->nextButton());
        typeTracker(QStringLiteral("http://tracker.test/announce"));
        create(data(QStringLiteral("out")), QDialogButtonBox::Open);
    }

    // Waits until the creation has ended and the wizard can be used again.
    bool creationEnded()
    {
        // Hashing gets up to 20 seconds, the button Qt's default wait. If the first wait fails the
        // second is not tried.
        return QTest::qWaitFor([&] { return !m_wizard->isCreating(); }, 20000) &&
               QTest::qWaitFor([&] { return m_wizard->nextButton()->isEnabled(); });
    }

    // Holds the worker in the first piece of torrent `torrent` (counting from 1) until the
    // creation is aborted; `held` tells when it waits there.
    void holdInTorrent(int torrent, std::atomic<bool> &held)
    {
        // Call this before the creation is started: the signal hands over the run while there is
        // still time to connect to it. held is taken by reference, so it has to live longer than
        // the run.
        connect(m_wizard, &CreationWizard::creationStarting, this,
                [torrent, &held](CreationRun *run) {
                    // Both handlers share this counter, and the shared pointer keeps it alive as
                    // long as either of them is connected.
                    auto started = std::make_shared<std::atomic<int>>(0);
                    // A direct connection runs the handler in the thread that emits the signal,
                    // the worker. A queued one would run later in the window's thread and could
                    // neither count in step with the worker nor hold it.
                    connect(
                        run, &CreationRun::torrentStarted, run, [started] { ++*started; },
                        Qt::DirectConnection);
                    connect(
                        run, &CreationRun::pieceHashed, run,
                        [run, started, torrent, &held] {
                            // The torrent is tested first, so held is not set by pieces of other
                            // torrents. exchange() returns the old value: the first matching piece
                            // gets false and goes on to wait, later ones get true and leave.
                            if (*started != torrent || held.exchange(true))
                                return;
                            // The abort is the one way out of this loop, so a test that holds a
                            // worker must abort the run or close the wizard.
                            while (!run->isAborted())
                                QThread::msleep(2);
                        },
                        Qt::DirectConnection);
                });
    }

private slots:
    // Qt calls this before each test and each data row, so none of them sees files left by
    // another. The folders come first because context() reads the path of m_folder.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_data = std::make_unique<QTemporaryDir>();
        m_alternatives = std::make_unique<AlternativeTrackersWindow>(context());
    }

    void cleanup()
    {
        // The wizard goes before the window it refers to. If it has closed itself the pointer is
        // null and the delete does nothing. Windows that a failed test left open are closed last.
        delete m_wizard;
        m_alternatives.reset();
        testing::closeOtherWindows();
    }

    void walksThePagesWithTheirMessages()
    {
        openWizard();
        QCOMPARE(m_wizard->windowTitle(), QStringLiteral("Kreator tworzenia pliku .torrent"));
        QCOMPARE(m_wizard->page(), CreationWizard::Page::Welcome);
        QVERIFY(!m_wizard->backButton()->isEnabled());
        QCOMPARE(m_wizard->nextButton()->text(), QStringLiteral("Dalej"));

        click(m_wizard->nextButton());
        QCOMPARE(m_wizard->page(), CreationWizard::Page::Files);
        QVERIFY(m_wizard->backButton()->isEnabled());
        QVERIFY(pages().oneTorrent()->isChecked());
        // With the path empty the wizard stays on this page and shows the message.
        click(m_wizard->nextButton());
        QCOMPARE(takeMessage(), QStringLiteral("Musisz wybrać plik lub folder, który chcesz dodać "
                                               "do pliku .torrent"));
        QCOMPARE(m_wizard->page(), CreationWizard::Page::Files);

        // A path that does not exist is accepted here; the files page asks merely that something
        // is entered. The check comes with "Utwórz" on the next page.
        QTest::keyClicks(pages().path(), data(QStringLiteral("nothing here")));
        click(m_wizard->nextButton());
        QCOMPARE(m_wizard->page(), CreationWizard::Page::Options);
        QCOMPARE(m_wizard->nextButton()->text(), QStringLiteral("Utwórz"));
        QVERIFY(pages().automaticSize()->isChecked());
        QVERIFY(!pages().sizeList()->isEnabled());
        QCOMPARE(pages().sizeList()->currentText(), QStringLiteral("256kb"));
        // The list can be used only while the button for a chosen size is on, as the two checks
        // around the switch show.
        click(pages().chosenSize());
        QVERIFY(pages().sizeList()->isEnabled());
        // The sizes fit a list that starts at 128 kb and doubles: entry 7 is 128 times 2 to the
        // power 7, which is 16384. Entry 0 is checked through a written torrent in the single-file
        // test.
        QCOMPARE(pages().sizeList()->itemText(7), QStringLiteral("16384kb"));
        click(pages().automaticSize());
        QVERIFY(!pages().sizeList()->isEnabled());

        // The tracker is asked for before the path is looked at.
        click(m_wizard->nextButton());
        QCOMPARE(takeMessage(),
                 QStringLiteral("Musisz wybrać tracker, którego ma używać ten torrent"));
        typeTracker(QStringLiteral("http://tracker.test/announce"));
        click(m_wizard->nextButton());
        QCOMPARE(takeMessage(), QStringLiteral("Proszę podać nazwę pliku lub katalogu"));
        // The window object exists before any creation, so its visibility is what tells that none
        // was started.
        QVERIFY(!m_wizard->progressWindow()->isVisible());

        click(m_wizard->backButton());
        QCOMPARE(m_wizard->page(), CreationWizard::Page::Files);
        // Going back also restores the button's text, which the options page had changed to
        // "Utwórz".
        QCOMPARE(m_wizard->nextButton()->text(), QStringLiteral("Dalej"));
        click(m_wizard->backButton());
        QCOMPARE(m_wizard->page(), CreationWizard::Page::Welcome);
        QVERIFY(!m_wizard->backButton()->isEnabled());

        // Escape closes the wizard, which then deletes itself. The deletion may wait for the event
        // loop, hence the retrying check.
        QTest::keyClick(m_wizard, Qt::Key_Escape);
        QTRY_VERIFY(m_wizard.isNull());
    }

    void aSingleFileTorrentMatchesTheCore()
    {
        writeBytes(data(QStringLiteral("movie.bin")), patternBytes(300000, 7));
        openWizard();
        // A trailing separator is dropped and the field shows it.
        toOptions(data(QStringLiteral("movie.bin/")));
        typeTracker(QStringLiteral("http://tracker.test/announce"));
        QTest::keyClicks(pages().comment(), QStringLiteral("x"));
        click(pages().chosenSize());
        pages().sizeList()->setCurrentIndex(0);

        click(m_wizard->nextButton());
        QCOMPARE(pages().path()->text(), data(QStringLiteral("movie.bin")));
        QPointer<QFileDialog> dialog;
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
        QCOMPARE(dialog->selectedFiles(), QStringList{data(QStringLiteral("movie.bin.torrent"))});
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("torrent"));
        // The default suffix completes a name typed without it.
        chooseFile(data(QStringLiteral("out")), QDialogButtonBox::Save);
        QVERIFY(creationEnded());

        const CreationProgressWindow *progress = m_wizard->progressWindow();
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->windowTitle(), QStringLiteral("Postęp"));
        QCOMPARE(progress->outputLine()->text(),
                 QStringLiteral("Postęp : ") + data(QStringLiteral("out.torrent")));
        QCOMPARE(progress->hashingLabel()->text(), QStringLiteral("Hashowanie :  movie.bin"));
        // 300000 bytes in pieces of 128 KiB: the gauges count to 300000 div 131072 + 1.
        QCOMPARE(progress->overallGauge()->maximum(), 3);
        QCOMPARE(progress->overallGauge()->value(), 3);
        QCOMPARE(progress->fileGauge()->value(), progress->fileGauge()->maximum());

        const auto written = load(data(QStringLiteral("out.torrent")));
        QVERIFY(written);
        QCOMPARE(written->Announce, std::string("http://tracker.test/announce"));
        QCOMPARE(written->Comment, std::string("x\r\n"));
        QCOMPARE(written->PieceLength, 131072);
        QVERIFY(!written->IsMultiFile);
        QVERIFY(written->BackupTrackers.empty());

        CreationSettings settings;
        settings.tracker = "http://tracker.test/announce";
        settings.pieceSizeIndex = 0;
        TorrentCreation core(settings);
        QVERIFY(core.MakeSingleFileTorrent(data(QStringLiteral("movie.bin")).toStdString(),
                                           data(QStringLiteral("core.torrent")).toStdString())
                    .status == CreationStatus::Written);
        QCOMPARE(QString::fromStdString(written->InfoHashHex),
                 infoHashOf(data(QStringLiteral("core.torrent"))));

        // The progress window's button ends the creation: the lists are saved, the end page shows.
        QVERIFY(!QFile::exists(folderFile(QStringLiteral("announce.txt"))));
        click(progress->button());
        QVERIFY(!progress->isVisible());
        QCOMPARE(m_wizard->page(), CreationWizard::Page::End);
        QCOMPARE(m_wizard->nextButton()->text(), QStringLiteral("Zamknij"));
        QVERIFY(!m_wizard->backButton()->isEnabled());
        QVERIFY(!m_wizard->cancelButton()->isEnabled());
        QCOMPARE(readBytes(folderFile(QStringLiteral("announce.txt"))),
                 QByteArray("http://tracker.test/announce\r\n"));
        QCOMPARE(readBytes(folderFile(QStringLiteral("bckanno.txt"))), QByteArray());
        click(m_wizard->nextButton());
        QTRY_VERIFY(m_wizard.isNull());
    }

    void aFolderTorrentCarriesTheChosenAlternativeTrackers()
    {
        writeBytes(data(QStringLiteral("album/b.txt")), "bbb");
        writeBytes(data(QStringLiteral("album/A.txt")), "a");
        writeBytes(data(QStringLiteral("album/sub/c.txt")), patternBytes(70000, 3));
        writeBytes(data(QStringLiteral("album/Thumbs.db")), "thumbs");
        QVERIFY(QDir().mkpath(data(QStringLiteral("album/empty/deeper"))));
        openWizard();
        toOptions(data(QStringLiteral("album")));
        typeTracker(QStringLiteral("http://a.test/announce"));
        QTest::keyClicks(pages().comment(), QStringLiteral("first"));
        QTest::keyClick(pages().comment(), Qt::Key_Return);
        QTest::keyClicks(pages().comment(), QStringLiteral("second"));

        // "Pokaż listę" ticks the box and shows the program's alternatives over the wizard.
        QVERIFY(!pages().includeAlternatives()->isChecked());
        click(pages().showListButton());
        QVERIFY(pages().includeAlternatives()->isChecked());
        QTRY_VERIFY(m_alternatives->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), m_alternatives.get());
        for (const char *address : {"http://a.test/announce", "http://b.test/announce"}) {
            QTest::keyClicks(m_alternatives->entry(), QString::fromLatin1(address));
            click(m_alternatives->addButton());
        }
        m_alternatives->close();

        create(data(QStringLiteral("album.torrent")), QDialogButtonBox::Save);
        QVERIFY(creationEnded());
        const auto written = load(data(QStringLiteral("album.torrent")));
        QVERIFY(written);
        QVERIFY(written->IsMultiFile);
        QCOMPARE(written->Name, std::string("album"));
        QCOMPARE(filesOf(*written), QStringList({"|A.txt", "|b.txt", "sub\\|c.txt"}));
        QCOMPARE(written->Comment, std::string("first\r\nsecond\r\n"));
        // The tracker heads the announce-list; an alternative equal to it is not repeated.
        QCOMPARE(listOf(written->BackupTrackers),
                 QStringList({"http://a.test/announce", "http://b.test/announce"}));

        CreationSettings settings;
        settings.tracker = "http://a.test/announce";
        TorrentCreation core(settings);
        QVERIFY(core.makeFolderTorrent(data(QStringLiteral("album")).toStdString(),
                                       data(QStringLiteral("core.torrent")).toStdString())
                    .status == CreationStatus::Written);
        QCOMPARE(QString::fromStdString(written->InfoHashHex),
                 infoHashOf(data(QStringLiteral("core.torrent"))));

        click(m_wizard->progressWindow()->button());
        QCOMPARE(readBytes(folderFile(QStringLiteral("bckanno.txt"))),
                 QByteArray("http://a.test/announce\r\nhttp://b.test/announce\r\n"));
    }

    void perEntryMakesATorrentOfEachEntryAndFoldersLeaveOutThumbsDb()
    {
        writeBytes(data(QStringLiteral("in/x.txt")), "xxxx");
        writeBytes(data(QStringLiteral("in/Thumbs.db")), "thumbs");
        writeBytes(data(QStringLiteral("in/y/one.txt")), "1");
        writeBytes(data(QStringLiteral("in/y/Thumbs.db")), "thumbs");
        QVERIFY(QDir().mkpath(data(QStringLiteral("out"))));
        openWizard();
        createPerEntry();
        QVERIFY(creationEnded());
        QCOMPARE(QDir(data(QStringLiteral("out"))).entryList(QDir::Files),
                 QStringList({"Thumbs.db.torrent", "x.txt.torrent", "y.torrent"}));
        const auto folder = load(data(QStringLiteral("out/y.torrent")));
        QVERIFY(folder);
        QVERIFY(folder->IsMultiFile);
        QCOMPARE(filesOf(*folder), QStringList{"|one.txt"});
        const auto thumbs = load(data(QStringLiteral("out/Thumbs.db.torrent")));
        QVERIFY(thumbs);
        QCOMPARE(thumbs->Name, std::string("Thumbs.db"));
        QVERIFY(!thumbs->IsMultiFile);
        // The progress window shows the last torrent of the run.
        QCOMPARE(m_wizard->progressWindow()->outputLine()->text(),
                 QStringLiteral("Postęp : ") + data(QStringLiteral("out/y.torrent")));
    }

    void abortFromTheProgressWindowKeepsWhatWasDone()
    {
        writeBytes(data(QStringLiteral("in/a.txt")), "a");
        writeBytes(data(QStringLiteral("in/b.bin")), patternBytes(600000, 1));
        writeBytes(data(QStringLiteral("in/c.txt")), "c");
        QVERIFY(QDir().mkpath(data(QStringLiteral("out"))));
        openWizard();
        std::atomic<bool> held{false};
        // The entries are taken in name order, so torrent 2 is b.bin: a.txt is finished by then
        // and c.txt has not been started.
        holdInTorrent(2, held);
        createPerEntry();

        // The wait keeps the window's events running while the worker sleeps in its handler.
        QTRY_VERIFY(held);
        QVERIFY(m_wizard->isCreating());
        // No second creation can start over this one.
        QVERIFY(!m_wizard->nextButton()->isEnabled());
        QVERIFY(!m_wizard->backButton()->isEnabled());
        // Checked with retries, since the worker can reach its hold before the window has shown
        // the new name.
        QTRY_COMPARE(m_wizard->progressWindow()->hashingLabel()->text(),
                     QStringLiteral("Hashowanie :  b.bin"));

        // While a creation runs this button aborts it, which also lets the held worker out of its
        // loop. The end page shows at once, with the message still to be closed.
        click(m_wizard->progressWindow()->button());
        QCOMPARE(m_wizard->page(), CreationWizard::Page::End);
        QVERIFY(m_wizard->nextButton()->isEnabled());
        QCOMPARE(takeMessage(),
                 QStringLiteral("Tworzenie torrenta zostało przerwane prez użytkownika"));
        QVERIFY(!m_wizard->isCreating());
        // Hidden files are listed too, so a half-written output under a hidden name would be
        // noticed. The finished a.txt.torrent stays, and nothing is left of b.bin.
        QCOMPARE(QDir(data(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"a.txt.torrent"});
        // The tracker is remembered even though the run was aborted.
        QCOMPARE(readBytes(folderFile(QStringLiteral("announce.txt"))),
                 QByteArray("http://tracker.test/announce\r\n"));
    }

    void aFileGoneWhileHashingStopsTheRun()
    {
        writeBytes(data(QStringLiteral("in/a.txt")), "a");
        writeBytes(data(QStringLiteral("in/b/x.txt")), "x");
        writeBytes(data(QStringLiteral("in/b/y.txt")), "y");
        writeBytes(data(QStringLiteral("in/c.txt")), "c");
        QVERIFY(QDir().mkpath(data(QStringLiteral("out"))));
        openWizard();
        const QString gone = data(QStringLiteral("in/b/y.txt"));
        // The second torrent is the folder b. The direct connection removes y.txt inside the
        // signal, so the worker goes on only after the file has gone, and the failure comes in the
        // same place on each run.
        connect(m_wizard, &CreationWizard::creationStarting, this, [gone](CreationRun *run) {
            auto started = std::make_shared<int>(0);
            connect(
                run, &CreationRun::torrentStarted, run,
                [started, gone] {
                    if (++*started == 2)
                        QFile::remove(gone);
                },
                Qt::DirectConnection);
        });
        createPerEntry();

        // The message is modal, so it has to be closed before the wait for a usable wizard.
        QCOMPARE(takeMessage(), QStringLiteral("Nie można odczytać pliku ") + gone);
        QVERIFY(creationEnded());
        // One unreadable file costs the whole torrent of its folder and ends the run: there is no
        // b.torrent, and c.txt is not reached.
        QCOMPARE(QDir(data(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"a.txt.torrent"});
        // After an error the wizard stays on the options page, ready for another try, whereas an
        // abort by the user leads to the end page.
        QCOMPARE(m_wizard->page(), CreationWizard::Page::Options);
    }

    void anOutputThatCannotBeWrittenIsNamed()
    {
        writeBytes(data(QStringLiteral("in/a.txt")), "a");
        writeBytes(data(QStringLiteral("in/b.txt")), "b");
        // A folder where the first torrent should go: it cannot be replaced by a file.
        QVERIFY(QDir().mkpath(data(QStringLiteral("out/a.txt.torrent"))));
        openWizard();
        createPerEntry();

        QCOMPARE(takeMessage(), QStringLiteral("Nie można zapisać pliku ") +
                                    data(QStringLiteral("out/a.txt.torrent")));
        QVERIFY(creationEnded());
        QCOMPARE(QDir(data(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void closingWhileHashingWritesNothing_data()
    {
        // The three ways of closing have to end the same way, so they share one test body.
        QTest::addColumn<QString>("how");
        QTest::newRow("Anuluj") << QStringLiteral("cancel");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("close box") << QStringLiteral("close");
    }

    void closingWhileHashingWritesNothing()
    {
        QFETCH(QString, how);
        writeBytes(data(QStringLiteral("big.bin")), patternBytes(600000, 2));
        openWizard();
        std::atomic<bool> held{false};
        // A single torrent is made here, so the worker is held in torrent 1. Closing the wizard
        // has to abort the run, or the worker would stay in its loop.
        holdInTorrent(1, held);
        toOptions(data(QStringLiteral("big.bin")));
        typeTracker(QStringLiteral("http://tracker.test/announce"));
        create(data(QStringLiteral("big.torrent")), QDialogButtonBox::Save);
        QTRY_VERIFY(held);
        QPointer<CreationProgressWindow> progress = m_wizard->progressWindow();
        QVERIFY(progress->isVisible());

        if (how == QLatin1String("cancel"))
            click(m_wizard->cancelButton());
        else if (how == QLatin1String("escape"))
            QTest::keyClick(m_wizard, Qt::Key_Escape);
        else
            m_wizard->close();
        // The progress window may be hidden or already deleted along with the wizard; both are
        // accepted.
        QVERIFY(progress.isNull() || !progress->isVisible());
        QTRY_VERIFY(m_wizard.isNull());
        // The input is the one file left, hidden files counted, so neither a torrent nor a partial
        // one was written.
        QCOMPARE(QDir(m_data->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"big.bin"});
        // Closing does not save the tracker, unlike the abort button of the progress window.
        QVERIFY(!QFile::exists(folderFile(QStringLiteral("announce.txt"))));
    }

    void rememberedTrackersRoundTripInWindows1250()
    {
        const QByteArray trackers = "http://one.test/announce\r\nhttp://zażółć.test/announce\r\n";
        const QByteArray alternatives = "http://alt.test/announce\r\n";
        // The list on disk is in Windows-1250, where a Polish letter takes one byte instead of the
        // two of UTF-8. The alternatives below are plain ASCII, the same bytes in both, and need
        // no conversion.
        writeBytes(folderFile(QStringLiteral("announce.txt")),
                   encodeCp1250(QString::fromUtf8(trackers)));
        writeBytes(folderFile(QStringLiteral("bckanno.txt")), alternatives);
        writeBytes(data(QStringLiteral("f.txt")), "f");
        // The alternatives window was built in init(), before these files existed, so the lists it
        // shows below were read when the wizard opened.
        openWizard();
        QComboBox *tracker = pages().tracker();
        QCOMPARE(tracker->count(), 2);
        QCOMPARE(tracker->itemText(1), QStringLiteral("http://zażółć.test/announce"));
        // Nothing is chosen for the user: an empty tracker is still asked for.
        QCOMPARE(tracker->currentText(), QString());
        QCOMPARE(m_alternatives->trackers(), QStringList{"http://alt.test/announce"});

        // A tracker typed in another letter case is not added again; a new one is.
        toOptions(data(QStringLiteral("f.txt")));
        typeTracker(QStringLiteral("HTTP://ONE.TEST/announce"));
        create(data(QStringLiteral("f.torrent")), QDialogButtonBox::Save);
        QVERIFY(creationEnded());
        click(m_wizard->progressWindow()->button());
        // The file is compared byte for byte: the order, the letter case and the encoding of the
        // old entries have to survive the saving.
        QCOMPARE(readBytes(folderFile(QStringLiteral("announce.txt"))),
                 encodeCp1250(QString::fromUtf8(trackers)));
        click(m_wizard->nextButton());
        // The first wizard has to be gone before openWizard() overwrites the pointer to it.
        QTRY_VERIFY(m_wizard.isNull());

        openWizard();
        toOptions(data(QStringLiteral("f.txt")));
        typeTracker(QStringLiteral("http://nowy.test/"));
        // Test keys are ASCII only: the Polish letters go in as an input method would put them.
        pages().tracker()->lineEdit()->insert(QStringLiteral("ąę"));
        create(data(QStringLiteral("f2.torrent")), QDialogButtonBox::Save);
        QVERIFY(creationEnded());
        click(m_wizard->progressWindow()->button());
        QCOMPARE(
            readBytes(folderFile(QStringLiteral("announce.txt"))),
            encodeCp1250(QString::fromUtf8(trackers) + QStringLiteral("http://nowy.test/ąę\r\n")));
        // The new tracker is also added to the open wizard's list, two entries and one more,
        // without reading the file again.
        QCOMPARE(pages().tracker()->count(), 3);
        click(m_wizard->nextButton());

        // Without "announce.txt" neither list changes, though "bckanno.txt" is there.
        QVERIFY(QFile::remove(folderFile(QStringLiteral("announce.txt"))));
        writeBytes(folderFile(QStringLiteral("bckanno.txt")), "http://other.test/announce\r\n");
        // Set by hand to a value found in no file, so that a list read from disk could not be
        // mistaken for it.
        m_alternatives->setTrackers({QStringLiteral("http://kept.test/announce")});
        openWizard();
        QCOMPARE(pages().tracker()->count(), 0);
        QCOMPARE(m_alternatives->trackers(), QStringList{"http://kept.test/announce"});
    }
};

// Real windows are clicked here, so the test needs the full widget application rather than the
// core one.
QTEST_MAIN(TestCreationWizard)
#include "tst_creationwizard.moc"
