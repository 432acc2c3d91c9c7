// An installed Zembrax on real files: the marker that tells the programs where their parts lie,
// the shipped files an installed program brings into the user's folder at every start (first
// start, upgrades, files the user deleted or an update replaced), and the update check that
// leaves the installed programs to the package manager.
#include "installation.h"
#include "shippedfiles.h"
#include "testfiles.h"
#include "updatecomparison.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

// A prefix as "cmake --install" lays it out, with stand-ins for the shipped files.
class InstalledTree
{
public:
    InstalledTree()
    {
        (void)writeFile(path(QStringLiteral("share/zembrax/zembrax.installed")), "\n");
        ship(QStringLiteral("lib/zembrax/engines/engine01.so"), "plug-in one 1.0");
        ship(QStringLiteral("lib/zembrax/engines/engine02.so"), "plug-in two 1.0");
        ship(QStringLiteral("share/zembrax/english.lng"), "[a]\n");
        ship(QStringLiteral("share/zembrax/green_light.bmp"), "BM");
    }

    [[nodiscard]] QString path(const QString &relative) const
    {
        return m_dir.path() + u'/' + relative;
    }
    void ship(const QString &relative, const QByteArray &bytes) const
    {
        QVERIFY(writeFile(path(relative), bytes));
    }
    [[nodiscard]] Installation installation() const
    {
        return *Installation::find(path(QStringLiteral("bin")));
    }

private:
    QTemporaryDir m_dir;
};

QStringList manifestNames(const ProgramFolder &folder)
{
    return parseShippedManifest(readFile(folder.file(kShippedManifestName))).keys();
}

} // namespace

class TestInstallation final : public QObject
{
    Q_OBJECT

private slots:
    // The marker in the prefix's shared folder makes the programs' and the helpers' folders of
    // that prefix installed ones, and no other folder; without it, they are portable folders.
    void markerFindsPrefix_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("installed");
        const QString marker = QStringLiteral("share/zembrax/zembrax.installed");
        QTest::newRow("bin") << "bin" << marker << true;
        QTest::newRow("helpers") << "lib/zembrax" << marker << true;
        QTest::newRow("bin by a way round") << "lib/../bin" << marker << true;
        QTest::newRow("no marker") << "bin" << QString() << false;
        QTest::newRow("marker beside the programs") << "bin"
                                                    << "bin/zembrax.installed" << false;
        QTest::newRow("marker a folder") << "bin" << marker + u'/' << false;
        QTest::newRow("another folder of the prefix") << "libexec" << marker << false;
        QTest::newRow("half the helpers' folder") << "zembrax" << marker << false;
        QTest::newRow("bin of a folder below") << "opt/bin" << marker << false;
    }

    void markerFindsPrefix()
    {
        QFETCH(QString, folder);
        QFETCH(QString, marker);
        QFETCH(bool, installed);
        QTemporaryDir prefix;
        const QString executableFolder = prefix.path() + u'/' + folder;
        QVERIFY(QDir().mkpath(executableFolder));
        if (marker.endsWith(u'/'))
            QVERIFY(QDir().mkpath(prefix.path() + u'/' + marker));
        else if (!marker.isEmpty())
            QVERIFY(writeFile(prefix.path() + u'/' + marker, "\n"));

        const std::optional<Installation> found = Installation::find(executableFolder);
        QCOMPARE(found.has_value(), installed);
        if (!found)
            return;
        QCOMPARE(found->prefix(), prefix.path());
        QCOMPARE(found->executable(kMainProgramName),
                 prefix.path() + QStringLiteral("/bin/zembrax"));
        QCOMPARE(found->executable(kCliProgramName),
                 prefix.path() + QStringLiteral("/bin/zembrax-cli"));
        QCOMPARE(found->executable(kUpdaterProgramName),
                 prefix.path() + QStringLiteral("/lib/zembrax/aktualizator"));
        QCOMPARE(found->executable(kApplyProgramName),
                 prefix.path() + QStringLiteral("/lib/zembrax/apply"));
    }

    // Installed, the programs come from the installation whatever folder is used; portable,
    // from the folder.
    void programsStartFromTheirPlace()
    {
        InstalledTree tree;
        QTemporaryDir data;
        QCOMPARE(ProgramFolder(data.path(), tree.installation()).executable(kApplyProgramName),
                 tree.path(QStringLiteral("lib/zembrax/apply")));
        QCOMPARE(ProgramFolder(data.path()).executable(kApplyProgramName),
                 data.path() + QStringLiteral("/apply"));
    }

    // The first start brings everything and records it; the next brings nothing.
    void firstStartBringsShippedFiles()
    {
        InstalledTree tree;
        QTemporaryDir data;
        const ProgramFolder folder(data.path() + QStringLiteral("/zembrax"), tree.installation());
        const QStringList all = {"engines/engine01.so", "engines/engine02.so", "english.lng",
                                 "green_light.bmp"};

        QCOMPARE(bringShippedFiles(folder).copied, all);
        QCOMPARE(readFile(folder.engineLibrary(QStringLiteral("engine01.so"))), "plug-in one 1.0");
        QCOMPARE(readFile(folder.file(QStringLiteral("english.lng"))), "[a]\n");
        QCOMPARE(readFile(folder.file(QStringLiteral("green_light.bmp"))), "BM");
        QCOMPARE(manifestNames(folder), QStringList({"engines/engine01.so", "engines/engine02.so",
                                                     "english.lng", "green_light.bmp"}));

        const QByteArray manifest = readFile(folder.file(kShippedManifestName));
        QCOMPARE(bringShippedFiles(folder).copied, QStringList());
        QCOMPARE(readFile(folder.file(kShippedManifestName)), manifest);
    }

    // A newer installation: an untouched plug-in is upgraded and a new one arrives, while one the
    // user deleted stays away and one an update replaced stays as the update left it.
    void newerInstallationRespectsTheUser()
    {
        InstalledTree tree;
        QTemporaryDir data;
        const ProgramFolder folder(data.path(), tree.installation());
        (void)bringShippedFiles(folder);
        QVERIFY(QFile::remove(folder.engineLibrary(QStringLiteral("engine02.so"))));
        QVERIFY(writeFile(folder.file(QStringLiteral("english.lng")), "[a]\nfrom an update\n"));

        tree.ship(QStringLiteral("lib/zembrax/engines/engine01.so"), "plug-in one 2.0");
        tree.ship(QStringLiteral("lib/zembrax/engines/engine02.so"), "plug-in two 2.0");
        tree.ship(QStringLiteral("lib/zembrax/engines/engine03.so"), "plug-in three 1.0");
        tree.ship(QStringLiteral("share/zembrax/english.lng"), "[a]\nnewer\n");

        QCOMPARE(bringShippedFiles(folder).copied,
                 QStringList({"engines/engine01.so", "engines/engine03.so"}));
        QCOMPARE(readFile(folder.engineLibrary(QStringLiteral("engine01.so"))), "plug-in one 2.0");
        QCOMPARE(readFile(folder.engineLibrary(QStringLiteral("engine03.so"))),
                 "plug-in three 1.0");
        QVERIFY(!QFile::exists(folder.engineLibrary(QStringLiteral("engine02.so"))));
        QCOMPARE(readFile(folder.file(QStringLiteral("english.lng"))), "[a]\nfrom an update\n");

        // Still deleted and still the update's at the start after.
        QCOMPARE(bringShippedFiles(folder).copied, QStringList());
    }

    // Once a replaced file is what the installation ships, it counts as brought, and the next
    // newer one replaces it again.
    void replacedFileJoinsLaterUpgrades()
    {
        InstalledTree tree;
        QTemporaryDir data;
        const ProgramFolder folder(data.path(), tree.installation());
        (void)bringShippedFiles(folder);
        QVERIFY(writeFile(folder.engineLibrary(QStringLiteral("engine01.so")), "plug-in one 2.0"));
        tree.ship(QStringLiteral("lib/zembrax/engines/engine01.so"), "plug-in one 2.0");
        QCOMPARE(bringShippedFiles(folder).copied, QStringList());

        tree.ship(QStringLiteral("lib/zembrax/engines/engine01.so"), "plug-in one 3.0");
        QCOMPARE(bringShippedFiles(folder).copied, QStringList{"engines/engine01.so"});
        QCOMPARE(readFile(folder.engineLibrary(QStringLiteral("engine01.so"))), "plug-in one 3.0");
    }

    // A manifest edited by hand where lines end in CR LF (the last one left without) reads as
    // the one written: an untouched file is still upgraded and a deleted one stays away.
    void manifestWithCrLfLinesReadsAsWritten()
    {
        InstalledTree tree;
        QTemporaryDir data;
        const ProgramFolder folder(data.path(), tree.installation());
        (void)bringShippedFiles(folder);
        const QByteArray written = readFile(folder.file(kShippedManifestName));
        QByteArray edited = written;
        edited.replace("\n", "\r\n").chop(2);
        QVERIFY(writeFile(folder.file(kShippedManifestName), edited));
        QCOMPARE(parseShippedManifest(edited), parseShippedManifest(written));

        QVERIFY(QFile::remove(folder.engineLibrary(QStringLiteral("engine02.so"))));
        tree.ship(QStringLiteral("lib/zembrax/engines/engine01.so"), "plug-in one 2.0");
        tree.ship(QStringLiteral("lib/zembrax/engines/engine02.so"), "plug-in two 2.0");
        QCOMPARE(bringShippedFiles(folder).copied, QStringList{"engines/engine01.so"});
        QCOMPARE(readFile(folder.engineLibrary(QStringLiteral("engine01.so"))), "plug-in one 2.0");
        QVERIFY(!QFile::exists(folder.engineLibrary(QStringLiteral("engine02.so"))));
        QCOMPARE(manifestNames(folder), QStringList({"engines/engine01.so", "engines/engine02.so",
                                                     "english.lng", "green_light.bmp"}));
    }

    // A folder that had its own file of a shipped name before keeps it, now and after upgrades.
    void foldersOwnFileStays()
    {
        InstalledTree tree;
        QTemporaryDir data;
        const ProgramFolder folder(data.path(), tree.installation());
        QVERIFY(writeFile(folder.file(QStringLiteral("green_light.bmp")), "my own light"));

        QVERIFY(!bringShippedFiles(folder).copied.contains(QStringLiteral("green_light.bmp")));
        tree.ship(QStringLiteral("share/zembrax/green_light.bmp"), "BM2");
        QCOMPARE(bringShippedFiles(folder).copied, QStringList());
        QCOMPARE(readFile(folder.file(QStringLiteral("green_light.bmp"))), "my own light");
    }

    // A file that cannot be brought now (engines/ is a file here, which stops root too) is
    // tried again at the next start.
    void failedCopyIsTriedAgain()
    {
        InstalledTree tree;
        QTemporaryDir data;
        const ProgramFolder folder(data.path(), tree.installation());
        QVERIFY(writeFile(folder.enginesFolder(), "in the way"));

        const ShippedFilesReport blocked = bringShippedFiles(folder);
        QCOMPARE(blocked.failed, QStringList({"engines/engine01.so", "engines/engine02.so"}));
        QCOMPARE(blocked.copied, QStringList({"english.lng", "green_light.bmp"}));
        QVERIFY(QFile::remove(folder.enginesFolder()));
        QCOMPARE(bringShippedFiles(folder).copied,
                 QStringList({"engines/engine01.so", "engines/engine02.so"}));
    }

    // A portable folder holds its files itself: nothing is brought and no manifest written.
    void portableFolderBringsNothing()
    {
        QTemporaryDir data;
        const ProgramFolder folder(data.path());
        QCOMPARE(bringShippedFiles(folder).copied, QStringList());
        QCOMPARE(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Installed, the update check compares only plug-ins and language files, also on the
    // worker the windows use; portable, it compares everything.
    void installedUpdateLeavesProgramsAlone()
    {
        QByteArray list;
        for (const char *name : {"zembrax", "zembrax-cli", "aktualizator", "apply", "engine01.so",
                                 "english.lng", "green_light.bmp"})
            list += QByteArray("[") + name + "]\r\nurl=http://zembrax.test/files/" + name + "\r\n";
        list += "[informacje]\r\n";
        const UpdateList updates = UpdateList::fromBytes(list);
        InstalledTree tree;
        QTemporaryDir data;

        const auto names = [](const QList<UpdateSection> &sections) {
            QStringList result;
            for (const UpdateSection &section : sections)
                result.append(section.name);
            return result;
        };
        const ProgramFolder installed(data.path(), tree.installation());
        QCOMPARE(names(changedFiles(updates, installed, std::nullopt)),
                 QStringList({"engine01.so", "english.lng"}));
        QCOMPARE(changedFiles(updates, ProgramFolder(data.path()), std::nullopt).size(), 7);

        BackgroundComparison comparison;
        QSignalSpy finished(&comparison, &BackgroundComparison::finished);
        comparison.start(updates, installed, std::nullopt);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(names(finished.first().first().value<QList<UpdateSection>>()),
                 QStringList({"engine01.so", "english.lng"}));
    }
};

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
