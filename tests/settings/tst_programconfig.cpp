// The configuration keys the program reads at start, and the file lister.
#include "inifile.h"
#include "listfiles.h"
#include "programconfig.h"
#include "searchfilters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;

class TestProgramConfig : public QObject
{
    Q_OBJECT

private slots:
    void configurationReadsItsKeys()
    {
        ProgramConfig config;
        SearchFilters filters;
        config.load(IniFile::fromText(QString()), filters);
        QCOMPARE(config.columnWidths[0], 80);
        QCOMPARE(config.columnWidths[2], 110);
        QVERIFY(config.searchHint && config.balloonOnEnd && config.toolWindowVisible);
        QVERIFY(!config.minimizeOnClose);
        QCOMPARE(config.webSite, QStringLiteral("http://www.zembrax.test/"));
        QCOMPARE(config.defaultTorrentFolder, QString());
        config.load(
            IniFile::fromText(QStringLiteral(
                "[Kolumny]\nNazwa=250\nPeer=40\n[Hint]\nSearchHint=0\n[Window]\nMinimize=1\n"
                "Visible=0\n[End]\nBaloon=0\n[AdvSearch]\nMinSeed=4\n[Inne]\nJezyk=english\n"
                "[DefaultTorr]\nDir=/home/ala/torrenty\n")),
            filters);
        QCOMPARE(config.columnWidths[0], 250);
        QCOMPARE(config.columnWidths[6], 40);
        QVERIFY(!config.searchHint && !config.balloonOnEnd && !config.toolWindowVisible);
        QVERIFY(config.minimizeOnClose);
        QCOMPARE(config.languageName, QStringLiteral("english"));
        QCOMPARE(config.defaultTorrentFolder, QStringLiteral("/home/ala/torrenty"));
        QCOMPARE(filters.minSeeds, QStringLiteral("4"));
    }
    void coloursLoadAsWindowsColourValues()
    {
        ProgramConfig config;
        SearchFilters filters;
        QCOMPARE(config.colours.interleaved, 14145495);
        QCOMPARE(config.colours.good, 32768);
        QCOMPARE(config.colours.bad, 255);
        QCOMPARE(config.colours.notBad, 16711680);
        config.load(
            IniFile::fromText(QStringLiteral("[Kolory]\nStart=255\nBad=16711680\nGood=abc\n")),
            filters);
        QCOMPARE(config.colours.start, 255);
        QCOMPARE(config.colours.bad, 16711680);
        QCOMPARE(config.colours.good, 32768);
    }

    void listFilesMatchesTheMask()
    {
        QTemporaryDir dir;
        for (const char *name : {"engine01.so", "engine02.so", ".hidden.so", "readme.txt"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.so")));
        QStringList files{QStringLiteral("kept")};
        ListFiles(dir.path(), QStringLiteral("*.so"), false, files);
        QCOMPARE(files.first(), QStringLiteral("kept"));
        files.removeFirst();
        files.sort();
        QCOMPARE(files, QStringList({".hidden.so", "engine01.so", "engine02.so"}));
        QStringList withFolders;
        ListFiles(dir.path(), QStringLiteral("*.so"), true, withFolders);
        QVERIFY(withFolders.contains(QStringLiteral("folder.so")));
        QCOMPARE(withFolders.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestProgramConfig)
#include "tst_programconfig.moc"
