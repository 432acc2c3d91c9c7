// The main program's update check and the updater's session against the stand-in's maker's
// server, with an update published as the maker publishes one: what is found, declined, refused
// for its signature, and downloaded into update/ only when each file is the listed one.
#include "serverprocesses.h"
#include "testfiles.h"
#include "updatecheck.h"
#include "updatersession.h"
#include "updateserial.h"
#include "updatesignature.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;
using zembrax::testing::PublishedFile;
using zembrax::testing::StandinProcess;
using namespace zembrax::testing;

namespace {

const QString kDemo = QStringLiteral(ZEMBRAX_DEMO_UPDATE_DIR);
const QString kBin = QStringLiteral(ZEMBRAX_BIN_DIR);

// Keeps the order of the sections, so comparing the result with a list checks the order of an
// offer as well as its content.
QStringList names(const QList<UpdateSection> &sections)
{
    QStringList list;
    for (const UpdateSection &section : sections)
        list.append(section.name);
    return list;
}

QString md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Hidden entries count too, so a leftover partial file with a leading dot would show up in a
// comparison. The result is sorted by name, and a folder that does not exist gives an empty list.
QStringList folderEntries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestUpdateServices final : public QObject
{
    Q_OBJECT

    QString published(const QString &name) const
    {
        // The name here is that of the file on the server, which can differ from its section: the
        // section "aktualizator" is served as "aktualizator_".
        return m_standin.dataFolder() + QStringLiteral("/files/") + name;
    }

    // The demo update: a newer engine07, a newer english.lng and a new updater.
    bool publishDemo(std::optional<qint64> serial = {})
    {
        return m_standin.publishUpdate(
            {{QStringLiteral("engine07.so"), kDemo + QStringLiteral("/engine07.so"),
              QStringLiteral("Nowa wersja 1.2")},
             {QStringLiteral("english.lng"), kDemo + QStringLiteral("/english.lng")},
             {QStringLiteral("aktualizator"), kDemo + QStringLiteral("/aktualizator_")}},
            serial);
    }

    // How one check of the program's list ends: "accepted", "refused" or "no end".
    QString checkOutcome(UpdateCheck &check)
    {
        QFile::remove(ProgramFolder(m_folder->path()).updateListFile());
        QSignalSpy failed(&check, &UpdateCheck::failed);
        QSignalSpy found(&check, &UpdateCheck::updatesFound);
        runCheck(check, true);
        if (!QTest::qWaitFor([&] { return !failed.isEmpty() || !found.isEmpty(); }, 10000))
            return QStringLiteral("no end");
        return found.isEmpty() ? QStringLiteral("refused") : QStringLiteral("accepted");
    }

    // How the updater's fetch of its own list ends.
    QString sessionOutcome()
    {
        UpdaterSession session(*m_network, ProgramFolder(m_folder->path()), builtInUpdateKey());
        QSignalSpy offer(&session, &UpdaterSession::offer);
        QSignalSpy failed(&session, &UpdaterSession::listFailed);
        if (!session.start())
            return QStringLiteral("not started");
        if (!QTest::qWaitFor([&] { return !offer.isEmpty() || !failed.isEmpty(); }, 10000))
            return QStringLiteral("no end");
        return offer.isEmpty() ? QStringLiteral("refused") : QStringLiteral("accepted");
    }

    // A list of our own making, signed with the demo key as the publisher signs.
    bool publishList(const QByteArray &list)
    {
        const QString path = m_standin.dataFolder() + QStringLiteral("/config.cfg");
        const QString beta = m_standin.dataFolder() + QStringLiteral("/beta/");
        if (!writeFile(path, list))
            return false;
        // The signature is made from the file on disk, so the list has to be written first. A
        // result of any length other than 64 bytes stops here as a failure instead of being
        // published. The list and signature then go to beta/ unchanged, because the session reads
        // them there.
        const QByteArray signature = signatureOf(path, StandinProcess::demoSigningKey());
        return signature.size() == 64 && writeFile(path + QStringLiteral(".sig"), signature) &&
               writeFile(beta + QStringLiteral("config.cfg"), list) &&
               writeFile(beta + QStringLiteral("config.cfg.sig"), signature);
    }

    // The check works on the shared manager, so it must not outlive it; the tests keep it as a
    // local variable. An empty key stands for a build that has none.
    std::unique_ptr<UpdateCheck> makeCheck(const QByteArray &key)
    {
        return std::make_unique<UpdateCheck>(*m_network, ProgramFolder(m_folder->path()), key);
    }

    void runCheck(UpdateCheck &check, bool silent)
    {
        check.check(silent, QUrl(QStringLiteral("http://zembrax.test/")), std::chrono::seconds(10));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_standin.start(), qPrintable(m_standin.error()));
        qputenv("http_proxy", m_standin.proxyUrl().toUtf8());
        // Local addresses are reached directly, not through the proxy.
        qputenv("no_proxy", "127.0.0.1,localhost");
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        m_network = std::make_unique<QNetworkAccessManager>();
        // The spies store signal arguments as QVariant, so the list type has to be known to the
        // meta-type system before the first spy on it.
        qRegisterMetaType<QList<UpdateSection>>();
    }

    // The checks and sessions that used the manager were locals of the tests, so nothing refers to
    // it by now.
    void cleanupTestCase() { m_network.reset(); }

    // A program folder as the build makes it, and the demo update on the server.
    void init()
    {
        // Assigning a new folder destroys the previous QTemporaryDir, which deletes the last
        // test's files from disk.
        m_folder = std::make_unique<QTemporaryDir>();
        const ProgramFolder folder(m_folder->path());
        // QFile::copy() does not create folders, so the engines folder has to exist before the
        // library is copied into it.
        QVERIFY(QDir().mkpath(folder.enginesFolder()));
        QVERIFY(QFile::copy(kBin + QStringLiteral("/engines/engine07.so"),
                            folder.engineLibrary(QStringLiteral("engine07.so"))));
        QVERIFY(QFile::copy(kBin + QStringLiteral("/english.lng"),
                            folder.file(QStringLiteral("english.lng"))));
        QVERIFY(QFile::copy(kBin + QStringLiteral("/aktualizator"),
                            folder.file(QStringLiteral("aktualizator"))));
        // Removes whatever the last test deleted, changed or signed itself; publishDemo() then
        // builds the data folder anew. Without this, damage from one row would leak into the next.
        QDir(m_standin.dataFolder()).removeRecursively();
        QVERIFY2(publishDemo(), qPrintable(m_standin.error()));
    }

    void checkFindsTheUpdate()
    {
        const auto check = makeCheck(builtInUpdateKey());
        // The spy is connected before the check starts, so no signal can be missed.
        QSignalSpy found(check.get(), &UpdateCheck::updatesFound);
        runCheck(*check, true);
        // No event loop has run since the call, so the answer cannot have been handled yet and the
        // check must still be busy.
        QVERIFY(check->isBusy());
        QVERIFY(found.wait());
        // The first first() takes the first emission, the second its first argument.
        QCOMPARE(names(found.first().first().value<QList<UpdateSection>>()),
                 (QStringList{"engine07.so", "english.lng", "aktualizator"}));
        QVERIFY(!check->isBusy());
        // The list stays in the program folder until the next start.
        QCOMPARE(readFile(ProgramFolder(m_folder->path()).updateListFile()),
                 readFile(m_standin.dataFolder() + QStringLiteral("/config.cfg")));
    }

    // The same files as the folder's, or every new version declined: nothing to offer.
    void checkFindsNothingNew_data()
    {
        QTest::addColumn<bool>("declineAll");
        QTest::newRow("same files") << false;
        QTest::newRow("all declined") << true;
    }

    void checkFindsNothingNew()
    {
        QFETCH(bool, declineAll);
        const ProgramFolder folder(m_folder->path());
        if (declineAll) {
            QByteArray records;
            const auto list =
                UpdateList::fromBytes(readFile(m_standin.dataFolder() + "/config.cfg"));
            // One record is the name, the separator "^^||^^", the listed checksum and a line end,
            // as in "ENGLISH.LNG^^||^^" followed by the checksum. The names are in upper case on
            // purpose: the session writes them as listed, so this row also checks that names match
            // regardless of case.
            for (const UpdateSection &file : list.files())
                records += file.name.toUpper().toLatin1() + "^^||^^" + file.crc.toLatin1() + "\r\n";
            QVERIFY(writeFile(folder.declinedUpdatesFile(), records));
        } else {
            // Publishing the program folder's own copies makes the listed content equal to the
            // installed content.
            QVERIFY(m_standin.publishUpdate(
                {{QStringLiteral("engine07.so"), folder.engineLibrary("engine07.so")},
                 {QStringLiteral("english.lng"), folder.file("english.lng")}}));
        }
        const auto check = makeCheck(builtInUpdateKey());
        QSignalSpy nothing(check.get(), &UpdateCheck::nothingNew);
        runCheck(*check, false);
        QVERIFY(nothing.wait());
        // The signal hands back the silent flag given to check(), here false.
        QCOMPARE(nothing.first().first().toBool(), false);
    }

    // A list that cannot be trusted is a list that did not arrive; nothing is pending and the
    // list is not kept.
    void checkRefusesUntrustedList_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("no list") << "no list";
        QTest::newRow("no signature") << "no signature";
        QTest::newRow("list changed after signing") << "changed list";
        QTest::newRow("signature of another list") << "other signature";
        QTest::newRow("build without a key") << "no key";
    }

    void checkRefusesUntrustedList()
    {
        QFETCH(QString, damage);
        const QString list = m_standin.dataFolder() + QStringLiteral("/config.cfg");
        if (damage == u"no list")
            QVERIFY(QFile::remove(list));
        if (damage == u"no signature")
            QVERIFY(QFile::remove(list + QStringLiteral(".sig")));
        // Both names are equally long, so the list keeps its size and its form; only the signature
        // can give the change away.
        if (damage == u"changed list")
            QVERIFY(writeFile(list, readFile(list).replace("engine07", "engine08")));
        if (damage == u"other signature")
            QVERIFY(writeFile(
                list + QStringLiteral(".sig"),
                readFile(m_standin.dataFolder() + "/beta/config.cfg.sig").replace(0, 1, "x")));
        // In the "no key" row the server's data is intact, so the empty key alone must make the
        // check fail.
        const auto check = makeCheck(damage == u"no key" ? QByteArray() : builtInUpdateKey());
        QSignalSpy failed(check.get(), &UpdateCheck::failed);
        QSignalSpy found(check.get(), &UpdateCheck::updatesFound);
        runCheck(*check, false);
        QVERIFY(failed.wait());
        QCOMPARE(failed.first().first().toBool(), false);
        QCOMPARE(found.count(), 0);
        QVERIFY(!QFile::exists(ProgramFolder(m_folder->path()).updateListFile()));
    }

    // The publisher lists each file's SHA-256 beside its MD5, and the list's serial in its last
    // section, where the files read as before.
    void thePublishedListCarriesSha256AndSerial()
    {
        QVERIFY(publishDemo(42));
        for (const QString &path :
             {QStringLiteral("/config.cfg"), QStringLiteral("/beta/config.cfg")}) {
            const UpdateList list = UpdateList::fromBytes(readFile(m_standin.dataFolder() + path));
            QCOMPARE(list.serial(), 42);
            QCOMPARE(names(list.files()),
                     (QStringList{"engine07.so", "english.lng", "aktualizator"}));
            for (const UpdateSection &file : list.files()) {
                const QByteArray bytes = readFile(published(downloadName(file.url)));
                QCOMPARE(file.md5, md5Of(bytes));
                QCOMPARE(file.sha256,
                         QString::fromLatin1(
                             QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
            }
        }
        // Without a serial given, the time of publishing: a later publication follows.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QVERIFY(publishDemo());
        const qint64 serial =
            UpdateList::fromBytes(readFile(m_standin.dataFolder() + "/config.cfg")).serial();
        QVERIFY2(serial >= before && serial <= QDateTime::currentSecsSinceEpoch(),
                 qPrintable(QString::number(serial)));
    }

    // A signed list older than one accepted before is refused as an unsigned one is, and so is
    // one without a serial after that; the program's list and the updater's are two sequences,
    // and a serial is kept only once its list's signature held.
    void anOlderListThanAcceptedIsRefused()
    {
        const ProgramFolder folder(m_folder->path());
        const QString serials = folder.updateSerialFile();
        const QUrl programList(QStringLiteral("http://zembrax.test/config.cfg"));
        const QUrl updaterList(QStringLiteral("http://zembrax.test/beta/config.cfg"));
        const auto check = makeCheck(builtInUpdateKey());
        const QString accepted = QStringLiteral("accepted");
        const QString refused = QStringLiteral("refused");

        QVERIFY(publishDemo(5));
        QCOMPARE(checkOutcome(*check), accepted);
        QCOMPARE(keptSerial(serials, programList), 5);
        QCOMPARE(keptSerial(serials, updaterList), 0);
        QVERIFY(publishDemo(4));
        QCOMPARE(checkOutcome(*check), refused);
        QVERIFY(!QFile::exists(folder.updateListFile()));

        QVERIFY(publishDemo(5));
        QByteArray unnumbered = readFile(m_standin.dataFolder() + "/config.cfg");
        QVERIFY(unnumbered.contains("serial=5\r\n"));
        QVERIFY(publishList(unnumbered.replace("serial=5\r\n", "")));
        QCOMPARE(checkOutcome(*check), refused);
        QVERIFY(publishDemo(5));
        QCOMPARE(checkOutcome(*check), accepted);

        // A higher serial under a signature that does not hold raises nothing.
        QVERIFY(publishDemo(9));
        QVERIFY(writeFile(m_standin.dataFolder() + "/config.cfg.sig", QByteArray(64, 'x')));
        QCOMPARE(checkOutcome(*check), refused);
        QCOMPARE(keptSerial(serials, programList), 5);

        // The updater's own list starts its own sequence.
        QVERIFY(publishDemo(1));
        QCOMPARE(sessionOutcome(), accepted);
        QCOMPARE(keptSerial(serials, updaterList), 1);
        QCOMPARE(checkOutcome(*check), refused);
        QVERIFY(publishDemo(0));
        QCOMPARE(sessionOutcome(), refused);
        QVERIFY(publishDemo(6));
        QCOMPARE(checkOutcome(*check), accepted);
        QCOMPARE(sessionOutcome(), accepted);
        QCOMPARE(keptSerial(serials, programList), 6);
        QCOMPARE(keptSerial(serials, updaterList), 6);
    }

    // A second request while a check runs is dropped, but the running check reports as the
    // second asked.
    void busyCheckTakesTheLatestFlag()
    {
        const auto check = makeCheck(builtInUpdateKey());
        QSignalSpy failed(check.get(), &UpdateCheck::failed);
        QVERIFY(QFile::remove(m_standin.dataFolder() + QStringLiteral("/config.cfg")));
        // Both calls are made before the event loop runs, so the first check is certainly still
        // busy when the second request comes.
        runCheck(*check, false);
        runCheck(*check, true);
        QVERIFY(failed.wait());
        // Leaves time for a second failure to arrive, which would show that the dropped request
        // had run after all.
        QTest::qWait(300);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toBool(), true);
    }

    // The updater's whole download: each file verified and put into update/ under its name,
    // the not chosen ones recorded in "update.not".
    void sessionDownloadsChosenFiles_data()
    {
        QTest::addColumn<QList<bool>>("chosen");
        QTest::addColumn<QStringList>("downloaded");
        QTest::addColumn<QByteArray>("declined");
        QTest::addColumn<QString>("text");
        const QString done = QStringLiteral("Aktualizacja została zakończona pomyślnie");
        // The flags follow the order of the offer, while the expected files are sorted by name as
        // folderEntries() returns them. In the row "two", {true, false, true} takes engine07.so
        // and aktualizator and declines english.lng. The closing text then ends with a full stop,
        // which it lacks when all are taken.
        QTest::newRow("three") << QList<bool>{true, true, true}
                               << QStringList{"aktualizator_", "engine07.so", "english.lng"}
                               << QByteArray() << done;
        QTest::newRow("two") << QList<bool>{true, false, true}
                             << QStringList{"aktualizator_", "engine07.so"}
                             << QByteArray("english.lng^^||^^") << done + u'.';
    }

    void sessionDownloadsChosenFiles()
    {
        QFETCH(QList<bool>, chosen);
        QFETCH(QStringList, downloaded);
        QFETCH(QByteArray, declined);
        QFETCH(QString, text);
        const ProgramFolder folder(m_folder->path());
        UpdaterSession session(*m_network, folder, builtInUpdateKey());
        QSignalSpy offer(&session, &UpdaterSession::offer);
        QSignalSpy started(&session, &UpdaterSession::fileStarted);
        QSignalSpy progress(&session, &UpdaterSession::progress);
        QSignalSpy finished(&session, &UpdaterSession::finished);
        QVERIFY(session.start());
        QVERIFY(offer.wait());
        QCOMPARE(names(offer.first().first().value<QList<UpdateSection>>()),
                 (QStringList{"engine07.so", "english.lng", "aktualizator"}));
        // choose() returns true when there is something to download; the chain then runs in the
        // event loop until finished().
        QVERIFY(session.choose(chosen));
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toString(), text);
        QCOMPARE(started.count(), downloaded.size());
        QVERIFY(!progress.isEmpty());
        const QList<QVariant> last = progress.last();
        // The last report must have its first two numbers equal, so the progress ends at its full
        // value.
        QCOMPARE(last[0].toLongLong(), last[1].toLongLong());
        QCOMPARE(folderEntries(folder.updateFolder()), downloaded);
        for (const QString &name : downloaded)
            QCOMPARE(readFile(folder.updateFolder() + u'/' + name), readFile(published(name)));
        // The temporary download in the program folder must be gone once the last file is in
        // place.
        QVERIFY(!QFileInfo::exists(folder.file(QStringLiteral("update.download"))));
        QVERIFY(readFile(folder.declinedUpdatesFile()).startsWith(declined));
        // Every byte array starts with an empty one, so in the row "three" the line above proves
        // nothing; the count of zero line ends does. In the row "two" it allows exactly one
        // record.
        QCOMPARE(readFile(folder.declinedUpdatesFile()).count('\n'), declined.isEmpty() ? 0 : 1);
    }

    void sessionWithNothingChosenDownloadsNothing()
    {
        const ProgramFolder folder(m_folder->path());
        UpdaterSession session(*m_network, folder, builtInUpdateKey());
        QSignalSpy offer(&session, &UpdaterSession::offer);
        QVERIFY(session.start());
        QVERIFY(offer.wait());
        // With no file chosen, choose() returns false and there is no finished() to wait for. The
        // three records are already written when it returns, as no event loop runs in between.
        QVERIFY(!session.choose({false, false, false}));
        QCOMPARE(readFile(folder.declinedUpdatesFile()).count('\n'), 3);
        QVERIFY(folderEntries(folder.updateFolder()).isEmpty());
    }

    // A file that fails to arrive, or arrives other than listed, stops the chain: the files
    // verified before it stay, nothing of it is left.
    void sessionStopsAtBadFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing on the server") << "missing";
        QTest::newRow("other content, same size") << "content";
        QTest::newRow("one byte more") << "size";
    }

    // The damaged file is the second of three. engine07.so comes before it and stays in update/,
    // english.lng fails, and aktualizator after it must not be fetched. The signed list is
    // untouched, so the session gets as far as the download.
    void sessionStopsAtBadFile()
    {
        QFETCH(QString, damage);
        const QString victim = published(QStringLiteral("english.lng"));
        QByteArray bytes = readFile(victim);
        if (damage == u"missing")
            QVERIFY(QFile::remove(victim));
        // Both words have eight letters, so the size still agrees with the list and only the
        // checksum can reveal the change.
        if (damage == u"content")
            QVERIFY(writeFile(victim, bytes.replace("Language", "Lenguage")));
        if (damage == u"size")
            QVERIFY(writeFile(victim, bytes + ' '));
        const ProgramFolder folder(m_folder->path());
        UpdaterSession session(*m_network, folder, builtInUpdateKey());
        QSignalSpy offer(&session, &UpdaterSession::offer);
        QSignalSpy failed(&session, &UpdaterSession::downloadFailed);
        QSignalSpy finished(&session, &UpdaterSession::finished);
        QVERIFY(session.start());
        QVERIFY(offer.wait());
        QVERIFY(session.choose({true, true, true}));
        QVERIFY(failed.wait());
        // Gives a chain that wrongly went on time to add the third file or to report finished().
        QTest::qWait(200);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(folderEntries(folder.updateFolder()), QStringList{"engine07.so"});
        QVERIFY(!QFileInfo::exists(folder.file(QStringLiteral("update.download"))));
    }

    // Sections whose names would reach outside the folder, or whose download is another
    // file's, are never offered.
    void sessionSkipsHostileSections()
    {
        // The text starts with a line end, so it can follow "md5=0" directly in each section.
        const QByteArray url = "\r\nurl=http://zembrax.test/files/";
        // The list is properly signed, so what is dropped is dropped for its sections.
        // "../english.lng" and "engines/engine07.so" contain a path, "ok.lng" points to the
        // download of english.lng, and "informacje" has neither checksum nor address. Since 0 is
        // no real MD5 value, no section can be passed over as already installed.
        QVERIFY(publishList("[../english.lng]\r\nmd5=0" + url +
                            "english.lng\r\n[english.lng]"
                            "\r\nmd5=0" +
                            url + "english.lng\r\n[ok.lng]\r\nmd5=0" + url +
                            "english.lng\r\n[engines/engine07.so]\r\nmd5=0" + url +
                            "engine07.so\r\n[informacje]\r\n"));
        UpdaterSession session(*m_network, ProgramFolder(m_folder->path()), builtInUpdateKey());
        QSignalSpy offer(&session, &UpdaterSession::offer);
        QVERIFY(session.start());
        QVERIFY(offer.wait());
        QCOMPARE(names(offer.first().first().value<QList<UpdateSection>>()),
                 QStringList{"english.lng"});
    }

    void sessionRefusesUnsignedList()
    {
        // The signature at the top of the data folder stays, so the failure also shows that the
        // session relies on the one under beta/.
        QVERIFY(QFile::remove(m_standin.dataFolder() + QStringLiteral("/beta/config.cfg.sig")));
        UpdaterSession session(*m_network, ProgramFolder(m_folder->path()), builtInUpdateKey());
        QSignalSpy failed(&session, &UpdaterSession::listFailed);
        QVERIFY(session.start());
        QVERIFY(failed.wait());
    }

private:
    StandinProcess m_standin;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<QTemporaryDir> m_folder;
};

// Runs the tests with a QCoreApplication, which gives the signals and network replies an event
// loop without needing a display.
QTEST_GUILESS_MAIN(TestUpdateServices)
#include "tst_updateservices.moc"
