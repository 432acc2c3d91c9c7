// The main window's update check, with the maker's server on the loopback site: the check a
// second after the first show, "Sprawdź czy jest aktualizacja" (F2) and "Sprawdź teraz" in the
// settings, what the user is told, when the notice follows, and the updater started when
// something is new.
#include "languagetexts.h"
#include "memowindow.h"
#include "noticefetcher.h"
#include "processlock.h"
#include "settingsdialog.h"
#include "testfiles.h"
#include "updatecheck.h"
#include "windowfixture.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

const std::string kMaker = "zembrax.test";

// The maker's server answers with this list, signed with the demo key as the publisher signs.
bool serveList(const QByteArray &list)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.cfg"));
    if (!writeFile(path, list))
        return false;
    const QByteArray signature =
        signatureOf(path, QStringLiteral(ZEMBRAX_SOURCE_DIR
                                         "/update/demokey/demo-update-signing-key.DEMO-ONLY.pem"));
    if (signature.isEmpty())
        return false;
    loopbackSite().setPage(kMaker + "/config.cfg", {list.toStdString(), "text/plain"});
    loopbackSite().setPage(kMaker + "/config.cfg.sig", {signature.toStdString(), "text/plain"});
    return true;
}

void serveNoList()
{
    loopbackSite().setPage(kMaker + "/config.cfg", {"no such page", "text/plain", 404});
    loopbackSite().setPage(kMaker + "/config.cfg.sig", {"no such page", "text/plain", 404});
}

int requestsFor(const std::string &target)
{
    int count = 0;
    for (const RecordedRequest &request : loopbackSite().requests())
        count += request.host == kMaker && request.target.ends_with(target) ? 1 : 0;
    return count;
}

MemoWindow *shownMessageWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MemoWindow *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

const QByteArray kKnownNotice = "<p>Witamy</p>\r\n";
const QByteArray kNothingListed = "[informacje]\r\nopis=x\r\n";

} // namespace

class TestUpdateCheckWindow final : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> m_fixture;

    // Shows the main window and waits for the check (or the notice) after the first show.
    void showAndSettle(const QByteArray &configIni = {})
    {
        m_fixture = std::make_unique<WindowFixture>(FolderSetup{{"alpha"}, {}, configIni, {}});
        QVERIFY(m_fixture->folder().writeFile(QStringLiteral("info.nfo"), kKnownNotice));
        QVERIFY(m_fixture->show());
        QTRY_COMPARE_WITH_TIMEOUT(requestsFor("/htmlinfo.nfo"), 1, 10000);
        // A further notice is fetched only once this one has been handled.
        QTRY_VERIFY_WITH_TIMEOUT(!m_fixture->program().notices().isFetching(), 10000);
    }

private slots:
    void init()
    {
        loopbackSite().clearRequests();
        // A notice the program has shown before: fetched, but neither shown nor failing.
        loopbackSite().setPage(kMaker + "/htmlinfo.nfo", {kKnownNotice.toStdString()});
    }

    void cleanup()
    {
        // The main window first: its tray menu is one of the windows that would go next.
        m_fixture.reset();
        closeOtherWindows();
    }

    // A second after the first show: the automatic check, and the notice when it finds nothing;
    // without automatic checks only the notice.
    void theStartupCheckRunsOnlyWhenAutomatic_data()
    {
        QTest::addColumn<QByteArray>("configIni");
        QTest::addColumn<int>("checks");
        QTest::newRow("automatic") << QByteArray() << 1;
        QTest::newRow("not automatic") << QByteArray("[Update]\r\nAutomatycznie=0\r\n") << 0;
    }

    void theStartupCheckRunsOnlyWhenAutomatic()
    {
        QFETCH(QByteArray, configIni);
        QFETCH(int, checks);
        QVERIFY(serveList(kNothingListed));
        showAndSettle(configIni);
        QCOMPARE(requestsFor("/config.cfg"), checks);
        QCOMPARE(requestsFor("/config.cfg.sig"), checks);
        QVERIFY(!shownMessageWindow());
        QVERIFY(!m_fixture->panel(StatusPanel::Message).contains(text(Text::info_error_update)));
    }

    // The user's check that finds nothing says so, and fetches no notice.
    void userCheckFindsNothing()
    {
        QVERIFY(serveList(kNothingListed));
        showAndSettle();
        QTest::keyClick(&m_fixture->window(), Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(shownMessageWindow(), 10000);
        QCOMPARE(shownMessageWindow()->memoText(), QStringLiteral("Nie ma nowych aktualizacji"));
        QCOMPARE(requestsFor("/config.cfg"), 2);
        QTest::qWait(300);
        QCOMPARE(requestsFor("/htmlinfo.nfo"), 1);
    }

    // A list that does not arrive: the message panel says so and the notice follows, for an
    // automatic check and the user's alike.
    void failedCheckReportsAndFetchesNotice()
    {
        serveNoList();
        showAndSettle();
        QCOMPARE(m_fixture->panel(StatusPanel::Message), text(Text::info_error_update));
        chooseMenuItem(*m_fixture, QStringLiteral("Sprawdź czy jest aktualizacja"));
        QTRY_COMPARE_WITH_TIMEOUT(requestsFor("/htmlinfo.nfo"), 2, 10000);
        QVERIFY(!shownMessageWindow());
    }

    // Two quick clicks on "Sprawdź teraz" start one download.
    void aSecondClickDuringACheckStartsNoOther()
    {
        QVERIFY(serveList(kNothingListed));
        showAndSettle();
        m_fixture->window().findChild<QAction *>(QStringLiteral("actionSettings"))->trigger();
        auto *settings = m_fixture->window().findChild<SettingsDialog *>();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QTreeWidget *tree = settings->tree();
        const QList<QTreeWidgetItem *> page =
            tree->findItems(QStringLiteral("Aktualizacje"), Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(page.size(), 1);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(page.first()).center());
        auto *checkNow = settings->findChild<QPushButton *>(QStringLiteral("checkNow"));
        QVERIFY(checkNow->isEnabled());
        QTest::mouseClick(checkNow, Qt::LeftButton);
        QTest::mouseClick(checkNow, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shownMessageWindow(), 10000);
        QTest::qWait(300);
        QCOMPARE(requestsFor("/config.cfg"), 2); // the start-up check and one of the two
    }

    // Something new starts the updater, which offers it; so does "Przeglądaj aktualizacje".
    void changedFileStartsUpdater()
    {
        QVERIFY(serveList("[nowy.txt]\r\nmd5=0\r\nurl=http://zembrax.test/files/nowy.txt\r\n"
                          "[informacje]\r\n"));
        m_fixture = std::make_unique<WindowFixture>(FolderSetup{{"alpha"}, {}, {}, {}});
        const ProgramFolder folder(m_fixture->folder().path());
        const QString updater = folder.program(kUpdaterProgramName);
        QVERIFY(m_fixture->folder().writeFile(kUpdaterProgramName,
                                              "#!/bin/sh\necho \"$@\" >> \"$0.ran\"\n"));
        QVERIFY(QFile::setPermissions(updater, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(m_fixture->show());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(updater + ".ran").size() > 0, 10000);
        QCOMPARE(requestsFor("/htmlinfo.nfo"), 0);
        const auto runs = [&updater] {
            QFile ran(updater + ".ran");
            return ran.open(QIODevice::ReadOnly) ? ran.readAll() : QByteArray();
        };
        const QByteArray run = "--dir " + folder.path().toUtf8() + "\n";
        QCOMPARE(runs(), run);

        // "Przeglądaj aktualizacje" of the settings starts it the same way.
        m_fixture->window().findChild<QAction *>(QStringLiteral("actionSettings"))->trigger();
        auto *settings = m_fixture->window().findChild<SettingsDialog *>();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QTreeWidget *tree = settings->tree();
        tree->setCurrentItem(
            tree->findItems(QStringLiteral("Aktualizacje"), Qt::MatchExactly | Qt::MatchRecursive)
                .first());
        QTest::mouseClick(settings->findChild<QPushButton *>(QStringLiteral("browseUpdates")),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(runs(), run + run, 10000);
    }

    // While an updater of the folder runs, a check that finds something starts no other: the
    // user may still be choosing in it. Once it has ended, the next check starts one.
    void aCheckStartsNoUpdaterWhileOneRuns()
    {
        QVERIFY(serveList("[nowy.txt]\r\nmd5=0\r\nurl=http://zembrax.test/files/nowy.txt\r\n"
                          "[informacje]\r\n"));
        m_fixture = std::make_unique<WindowFixture>(FolderSetup{{"alpha"}, {}, {}, {}});
        const ProgramFolder folder(m_fixture->folder().path());
        const QString ran = folder.program(kUpdaterProgramName) + QStringLiteral(".ran");
        QVERIFY(m_fixture->folder().writeFile(kUpdaterProgramName,
                                              "#!/bin/sh\necho \"$@\" >> \"$0.ran\"\n"));
        QVERIFY(QFile::setPermissions(folder.program(kUpdaterProgramName),
                                      QFile::ReadOwner | QFile::ExeOwner));
        ProcessLock running;
        QVERIFY(running.tryLock(folder.lockFile(kUpdaterProgramName)));
        QSignalSpy found(&m_fixture->program().updateCheck(), &UpdateCheck::updatesFound);
        QVERIFY(m_fixture->show());
        QTRY_VERIFY_WITH_TIMEOUT(!found.isEmpty(), 10000);
        QTest::qWait(300);
        QVERIFY(!QFile::exists(ran));

        running.unlock();
        QTest::keyClick(&m_fixture->window(), Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(ran).size() > 0, 10000);
        QCOMPARE(readFile(ran), "--dir " + folder.path().toUtf8() + "\n");
    }
};

QTEST_MAIN(TestUpdateCheckWindow)
#include "tst_updatecheckwindow.moc"
