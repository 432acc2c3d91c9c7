// The configuration: every key of config.ini and the feed list, loaded and saved; and the file
// lister.
#include "fileio.h"
#include "inifile.h"
#include "listfiles.h"
#include "programconfig.h"
#include "programfolder.h"
#include "textcodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace zembrax;

namespace {

ProgramConfig loadText(const QString &ini)
{
    ProgramConfig loaded;
    loaded.load(IniFile::fromText(ini));
    return loaded;
}

QString savedText(const ProgramConfig &config, const QString &before = {})
{
    IniFile file = IniFile::fromText(before);
    config.save(file);
    return file.toText();
}

// A configuration in which every value config.ini holds differs from its default.
ProgramConfig everyValueChanged()
{
    ProgramConfig c;
    c.colours = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0};
    c.languageName = QStringLiteral("english");
    c.columnWidths = {211, 212, 213, 214, 215, 216, 217};
    c.update = {false, QStringLiteral("25"), QStringLiteral("25")};
    c.transparency = {true, 180};
    c.searchHint = false;
    c.hideHistoryRows = true;
    c.minimizeOnClose = true;
    c.balloonOnEnd = false;
    c.defaultTorrentFolder = QStringLiteral("/home/ala/Pobrane żółwie");
    c.useHints = false;
    c.hintCount = QStringLiteral("7");
    c.window = {false, 900, 700, 40, 30};
    c.toolWindowVisible = false;
    c.rssFeeds = {QStringLiteral("http://feeds.test/a.xml")};
    c.chat = {QStringLiteral("Żaneta"),
              QStringLiteral("Żaneta2"),
              false,
              false,
              false,
              true,
              QStringLiteral("irc.zembrax.test"),
              6697};
    c.serverAddress = QStringLiteral("http://maker.test/");
    c.webSite = QStringLiteral("http://www.maker.test/");
    c.requestTimeout = std::chrono::seconds(12);
    c.filters.categories.fill(false);
    c.filters.minSeeds = QStringLiteral("5");
    c.filters.minPeers = QStringLiteral("2");
    c.filters.blacklist = QStringLiteral("cam;ts;kopia");
    c.filters.sizeOperator = QStringLiteral("<");
    c.filters.sizeValue = QStringLiteral("2.40 MB");
    c.filters.method = SearchMethod::SameString;
    return c;
}

// The bytes of a file under tests/settings/data: config.ini exactly as the program writes it.
QByteArray fixture(const QString &name)
{
    return readWholeFile(QStringLiteral(ZEMBRAX_TEST_DATA_DIR "/data/") + name)
        .value_or(QByteArray());
}

QByteArray savedBytes(const ProgramConfig &config)
{
    QTemporaryDir dir;
    const ProgramFolder folder(dir.path());
    if (!SaveConfig(folder, config))
        return {};
    return readWholeFile(folder.configFile()).value_or(QByteArray());
}

enum class SaveInto { SameFile, NewFile };

// config.ini as the program writes it after loading the given bytes: saved over them, as the
// program does, or into a new file, where every line comes from what was read.
QByteArray loadedAndSaved(const QByteArray &before, SaveInto into = SaveInto::SameFile)
{
    QTemporaryDir dir;
    const ProgramFolder folder(dir.path());
    if (!writeFileAtomically(folder.configFile(), before))
        return {};
    ProgramConfig config;
    LoadConfig(folder, config);
    if (into == SaveInto::NewFile)
        return savedBytes(config);
    if (!SaveConfig(folder, config))
        return {};
    return readWholeFile(folder.configFile()).value_or(QByteArray());
}

// Limits the size of files this process writes; a write beyond it fails with EFBIG (SIGXFSZ is
// ignored), which holds for root too.
class FileSizeLimit
{
public:
    // The old limit is read first so that it can be put back. The signal is ignored before the
    // limit drops, because the default action of SIGXFSZ ends the process. Only the soft limit
    // changes: an ordinary process may raise that again up to the hard limit, but could not undo a
    // lowered hard limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit is lifted before the handler returns, so at no moment is the low limit in force
    // with the old signal action.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would restore the limit and handler a second time, possibly in the middle of another
    // object's scope.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class TestProgramConfig : public QObject
{
    Q_OBJECT

private slots:
    void emptyFileGivesEveryDefault()
    {
        const ProgramConfig c = loadText(QString());
        QCOMPARE(c.colours, ResultColours({16777215, 14145495, 32768, 255, 16711680}));
        QCOMPARE(c.languageName, QStringLiteral("polski"));
        QCOMPARE(c.columnWidths, (std::array<int, 7>{80, 80, 110, 80, 80, 80, 80}));
        QVERIFY(c.update.automatic);
        QCOMPARE(c.update.frequency, QStringLiteral("10"));
        QCOMPARE(c.update.interval, QStringLiteral("10"));
        QVERIFY(std::all_of(c.filters.categories.begin(), c.filters.categories.end(),
                            [](bool on) { return on; }));
        QCOMPARE(c.filters.minSeeds, QStringLiteral("0"));
        QCOMPARE(c.filters.minPeers, QStringLiteral("0"));
        QCOMPARE(c.filters.sizeOperator, QStringLiteral(">"));
        QCOMPARE(c.filters.sizeValue, QString());
        QCOMPARE(c.filters.method, SearchMethod::AnyResult);
        QVERIFY(!c.transparency.enabled);
        QCOMPARE(c.transparency.opacity, 255);
        QCOMPARE(c.transparency.windowOpacity(), 1.0);
        QVERIFY(c.searchHint);
        QVERIFY(!c.hideHistoryRows);
        QVERIFY(!c.minimizeOnClose);
        QVERIFY(c.balloonOnEnd);
        QCOMPARE(c.defaultTorrentFolder, QString());
        QVERIFY(c.useHints);
        QCOMPARE(c.hintCount, QStringLiteral("15"));
        QVERIFY(!c.window.maximized);
        QVERIFY(!c.window.width && !c.window.height && !c.window.top && !c.window.left);
        QVERIFY(c.toolWindowVisible);
        QCOMPARE(c.rssFeeds, QStringList({QString()}));
        QVERIFY(!c.chat.enabled);
        QVERIFY(!c.chat.nick.isEmpty());
        QCOMPARE(c.chat.nick, accountUserName());
        QCOMPARE(c.chat.altNick, accountUserName() + u'_');
        QVERIFY(c.chat.showJoinsAndQuits && c.chat.showKicks && c.chat.showNickChanges);
        QCOMPARE(c.chat.server, QStringLiteral("127.0.0.1"));
        QCOMPARE(c.chat.port, 6667);
        QCOMPARE(c.serverAddress, QStringLiteral("http://zembrax.test/"));
        QCOMPARE(c.webSite, QStringLiteral("http://www.zembrax.test/"));
        QCOMPARE(c.requestTimeout, std::chrono::milliseconds(30000));
    }

    void everyKeyRoundTrips()
    {
        ProgramConfig c = everyValueChanged();
        // The periodic check's interval comes back as the saved field's text.
        c.update.interval = QStringLiteral("10");
        c.filters.categories[4] = true;
        c.filters.method = SearchMethod::AllWords;

        const ProgramConfig back = loadText(savedText(c));
        QCOMPARE(back.colours, c.colours);
        QCOMPARE(back.languageName, c.languageName);
        QCOMPARE(back.columnWidths, c.columnWidths);
        QVERIFY(!back.update.automatic);
        QCOMPARE(back.update.frequency, QStringLiteral("25"));
        QCOMPARE(back.update.interval, QStringLiteral("25"));
        QVERIFY(back.transparency.enabled);
        QCOMPARE(back.transparency.opacity, 180);
        QVERIFY(!back.searchHint && back.minimizeOnClose);
        QVERIFY(back.hideHistoryRows);
        QVERIFY(!back.balloonOnEnd && !back.useHints);
        QCOMPARE(back.defaultTorrentFolder, c.defaultTorrentFolder);
        QCOMPARE(back.hintCount, QStringLiteral("7"));
        QCOMPARE(back.window.width, 900);
        QCOMPARE(back.window.height, 700);
        QCOMPARE(back.window.top, 40);
        QCOMPARE(back.window.left, 30);
        QVERIFY(!back.toolWindowVisible);
        QCOMPARE(back.chat.nick, QStringLiteral("Żaneta"));
        QCOMPARE(back.chat.altNick, QStringLiteral("Żaneta2"));
        QVERIFY(!back.chat.showJoinsAndQuits && !back.chat.showKicks &&
                !back.chat.showNickChanges && back.chat.enabled);
        QCOMPARE(back.chat.server, QStringLiteral("irc.zembrax.test"));
        QCOMPARE(back.chat.port, 6697);
        QCOMPARE(back.serverAddress, c.serverAddress);
        QCOMPARE(back.webSite, c.webSite);
        QCOMPARE(back.requestTimeout, std::chrono::milliseconds(12000));
        QVERIFY(!back.filters.categories[3] && back.filters.categories[4]);
        QCOMPARE(back.filters.minSeeds, QStringLiteral("5"));
        QCOMPARE(back.filters.minPeers, QStringLiteral("2"));
        QCOMPARE(back.filters.blacklist, QStringLiteral("cam;ts;kopia"));
        QCOMPARE(back.filters.sizeOperator, QStringLiteral("<"));
        QCOMPARE(back.filters.sizeValue, QStringLiteral("2.40 MB"));
        QCOMPARE(back.filters.method, SearchMethod::AllWords);
    }

    void aNewFileIsWrittenInTheKeysOrder()
    {
        const QString text = savedText(ProgramConfig());
        QVERIFY(text.startsWith(QStringLiteral("[Kolory]\r\nPrzeplatajacy=14145495\r\nStart="
                                               "16777215\r\nGood=32768\r\nBad=255\r\nNotBad="
                                               "16711680\r\n[Inne]\r\nJezyk=polski\r\n[Kolumny]")));
        // Exactly one search-type flag is on.
        QVERIFY(text.contains(
            QStringLiteral("[SearchType]\r\nKtorekolwiek=1\r\nCiag=0\r\nWszystkie=0\r\n")));
        QVERIFY(text.contains(QStringLiteral("Maximalized=0")));
    }

    void aSavedFileHoldsEveryKeyInItsPlace_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("maximisedWithAColumnShut");
        QTest::newRow("defaults") << "config-defaults.ini" << false << false;
        QTest::newRow("every value changed") << "config-every-value-changed.ini" << true << false;
        QTest::newRow("maximised, a column shut")
            << "config-maximised-column-shut.ini" << true << true;
    }

    void aSavedFileHoldsEveryKeyInItsPlace()
    {
        QFETCH(QString, fixtureName);
        QFETCH(bool, changed);
        QFETCH(bool, maximisedWithAColumnShut);
        ProgramConfig config = changed ? everyValueChanged() : ProgramConfig();
        if (maximisedWithAColumnShut) {
            config.window = {true, 1920, 1040, 0, 0};
            config.columnWidths[0] = 0;
        }
        const QByteArray expected = fixture(fixtureName);
        QVERIFY(!expected.isEmpty());
        const QByteArray saved = savedBytes(config);
        QVERIFY2(saved == expected, qPrintable(decodeCp1250(saved)));
    }

    void aSavedFileLoadsAndSavesUnchanged_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::newRow("defaults") << "config-defaults.ini";
        QTest::newRow("every value changed") << "config-every-value-changed.ini";
    }

    void aSavedFileLoadsAndSavesUnchanged()
    {
        QFETCH(QString, fixtureName);
        const QByteArray before = fixture(fixtureName);
        QVERIFY(!before.isEmpty());
        const QByteArray after = loadedAndSaved(before);
        QVERIFY2(after == before, qPrintable(decodeCp1250(after)));
        const QByteArray fresh = loadedAndSaved(before, SaveInto::NewFile);
        QVERIFY2(fresh == before, qPrintable(decodeCp1250(fresh)));
    }

    void aFileWrittenByHandKeepsWhatNoKeyOwns()
    {
        // Comments, unknown keys and sections, a second block of a section, a line without "=",
        // names in other letter case, quoted and padded values, values that do not parse, LF
        // lines, a maximised window's geometry: all as they stand, the keys' values rewritten.
        const QByteArray before = fixture(QStringLiteral("config-by-hand.ini"));
        const QByteArray expected = fixture(QStringLiteral("config-by-hand-saved.ini"));
        QVERIFY(!before.isEmpty() && !expected.isEmpty());
        const QByteArray after = loadedAndSaved(before);
        QVERIFY2(after == expected, qPrintable(decodeCp1250(after)));
    }

    // One set of expectations serves all rows. The last row therefore stores ordinary default
    // values for the settings without a range and goes out of bounds only in three: opacity 9999,
    // port 70000, above the highest port 65535, and a timeout of 0.
    void valuesThatDoNotParseReadAsTheDefault_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::newRow("letters") << "[Kolory]\nGood=green\n[Kolumny]\nNazwa=wide\n[Transparent]\n"
                                    "uzywaj=yes\nValue=x\n[Czat]\nPort=irc\nCzat=on\n[Search]\n"
                                    "Timeout=never\n[Window]\nWidth=big\n";
        QTest::newRow("empty values") << "[Kolory]\nGood=\n[Kolumny]\nNazwa=\n[Transparent]\n"
                                         "uzywaj=\nValue=\n[Czat]\nPort=\nCzat=\n[Search]\n"
                                         "Timeout=\n[Window]\nWidth=\n";
        QTest::newRow("out of range")
            << "[Kolory]\nGood=32768\n[Kolumny]\nNazwa=80\n[Transparent]\nuzywaj=0\nValue=9999\n"
               "[Czat]\nPort=70000\nCzat=0\n[Search]\nTimeout=0\n";
    }

    void valuesThatDoNotParseReadAsTheDefault()
    {
        QFETCH(QString, ini);
        const ProgramConfig loaded = loadText(ini);
        QCOMPARE(loaded.colours.good, 32768);
        QCOMPARE(loaded.columnWidths[0], 80);
        QVERIFY(!loaded.transparency.enabled);
        QCOMPARE(loaded.transparency.opacity, 255);
        QCOMPARE(loaded.chat.port, 6667);
        QVERIFY(!loaded.chat.enabled);
        QCOMPARE(loaded.requestTimeout, std::chrono::milliseconds(30000));
        QVERIFY(!loaded.window.width);
    }

    // Each number the loader checks against a range, at both its ends and one step beyond
    // each: a value beyond the slider reads as the slider's nearest end, any other value
    // beyond its range as the default. What is read is saved and read back unchanged.
    void rangeCheckedNumbersAtTheirEdges_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("loaded");
        const auto row = [](const char *section, const char *key, const char *stored,
                            qint64 loaded) {
            QTest::addRow("%s %s", key, stored) << section << key << stored << loaded;
        };
        row("Transparent", "Value", "99", 100);
        row("Transparent", "Value", "100", 100);
        row("Transparent", "Value", "255", 255);
        row("Transparent", "Value", "256", 255);
        row("Czat", "Port", "0", 6667);
        row("Czat", "Port", "1", 1);
        row("Czat", "Port", "65535", 65535);
        row("Czat", "Port", "65536", 6667);
        // Seconds; the longest is what a timer's int of milliseconds holds.
        row("Search", "Timeout", "0", 30);
        row("Search", "Timeout", "1", 1);
        row("Search", "Timeout", "2147483", 2147483);
        row("Search", "Timeout", "2147484", 30);
    }

    void rangeCheckedNumbersAtTheirEdges()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(qint64, loaded);
        const auto number = [&key](const ProgramConfig &c) -> qint64 {
            if (key == u"Value")
                return c.transparency.opacity;
            if (key == u"Port")
                return c.chat.port;
            return std::chrono::duration_cast<std::chrono::seconds>(c.requestTimeout).count();
        };
        const ProgramConfig config =
            loadText(u'[' + section + QStringLiteral("]\n") + key + u'=' + stored + u'\n');
        QCOMPARE(number(config), loaded);
        const QString saved = savedText(config);
        QCOMPARE(IniFile::fromText(saved).readString(section, key), QString::number(loaded));
        QCOMPARE(number(loadText(saved)), loaded);
    }

    void opacityBelowTheSliderReadsAsItsLeastValue()
    {
        QCOMPARE(loadText(QStringLiteral("[Transparent]\nValue=20\n")).transparency.opacity, 100);
    }

    void emptyFrequencyLoadsAsTen()
    {
        const ProgramConfig loaded =
            loadText(QStringLiteral("[Update]\nfrequency=\nAutomatycznie=0\n"));
        QCOMPARE(loaded.update.frequency, QStringLiteral("10"));
        QCOMPARE(loaded.update.interval, QStringLiteral("10"));
        QVERIFY(!loaded.update.automatic);
        // Text as the field holds it, digits or not.
        QCOMPARE(loadText(QStringLiteral("[Update]\nfrequency=abc\n")).update.frequency,
                 QStringLiteral("abc"));
    }

    void maximisedWindowReadsNoGeometryAndWritesNoWidth()
    {
        const ProgramConfig loaded = loadText(
            QStringLiteral("[Window]\nMaximalized=1\nWidth=800\nHeight=600\nTop=10\nLeft=20\n"));
        QVERIFY(loaded.window.maximized);
        QVERIFY(!loaded.window.width && !loaded.window.height && !loaded.window.top &&
                !loaded.window.left);

        ProgramConfig config;
        config.window = {true, 1920, 1040, 0, 0};
        const QString saved =
            savedText(config, QStringLiteral("[Window]\r\nWidth=800\r\nHeight=600\r\n"));
        // The width of the earlier normal window stays; the rest is the maximised window's.
        const IniFile file = IniFile::fromText(saved);
        QCOMPARE(file.readString(QStringLiteral("Window"), QStringLiteral("Width")),
                 QStringLiteral("800"));
        QCOMPARE(file.readString(QStringLiteral("Window"), QStringLiteral("Height")),
                 QStringLiteral("1040"));
        QCOMPARE(file.readString(QStringLiteral("Window"), QStringLiteral("Maximalized")),
                 QStringLiteral("1"));
        const ProgramConfig again = loadText(saved);
        QVERIFY(again.window.maximized);
    }

    void aColumnDraggedShutKeepsItsStoredWidth()
    {
        ProgramConfig config;
        config.columnWidths = {0, 90, 110, 80, 80, 80, 80};
        const IniFile file =
            IniFile::fromText(savedText(config, QStringLiteral("[Kolumny]\r\nNazwa=250\r\n")));
        QCOMPARE(file.readInt(QStringLiteral("Kolumny"), QStringLiteral("Nazwa"), -1), 250);
        QCOMPARE(file.readInt(QStringLiteral("Kolumny"), QStringLiteral("Rozmiar"), -1), 90);
        // Without an earlier width the key stays missing, so the next start reads the default.
        QVERIFY(!IniFile::fromText(savedText(config))
                     .hasKey(QStringLiteral("Kolumny"), QStringLiteral("Nazwa")));
    }

    void unknownLinesAreKept()
    {
        const QString before = QStringLiteral("; written by hand\r\n[Kolory]\r\nGood=1\r\n"
                                              "Extra=keep me\r\n[Moje]\r\nKlucz=wartosc\r\n");
        const QString after = savedText(ProgramConfig(), before);
        QVERIFY(after.startsWith(QStringLiteral("; written by hand\r\n[Kolory]\r\nGood=32768\r\n"
                                                "Extra=keep me\r\n")));
        QVERIFY(after.contains(QStringLiteral("[Moje]\r\nKlucz=wartosc\r\n")));
    }

    void theFeedListAndLanguageRoundTripThroughTheProgramFolder()
    {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        ProgramConfig config;
        // Missing files: the defaults, the feed list's one empty line.
        LoadConfig(folder, config);
        QCOMPARE(config.rssFeeds, QStringList({QString()}));

        config.rssFeeds = {QStringLiteral("http://feeds.test/a.xml"), QString(),
                           QStringLiteral("http://feeds.test/żółw.xml")};
        config.languageName = QStringLiteral("english");
        QVERIFY(SaveConfig(folder, config));
        QCOMPARE(
            readWholeFile(folder.rssFeedsFile()).value(),
            QByteArray("http://feeds.test/a.xml\r\n\r\nhttp://feeds.test/\xBF\xF3\xB3w.xml\r\n"));
        QVERIFY(readWholeFile(folder.configFile())->contains("Jezyk=english\r\n"));

        ProgramConfig again;
        LoadConfig(folder, again);
        QCOMPARE(again.rssFeeds, config.rssFeeds);
        QCOMPARE(again.languageName, QStringLiteral("english"));
    }

    void aFailedSaveLeavesThePreviousFilesWhole()
    {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        ProgramConfig config;
        config.languageName = QStringLiteral("english");
        config.rssFeeds = {QStringLiteral("http://feeds.test/a.xml")};
        QVERIFY(SaveConfig(folder, config));
        const QByteArray configBefore = readWholeFile(folder.configFile()).value();
        const QByteArray feedsBefore = readWholeFile(folder.rssFeedsFile()).value();

        config.languageName = QStringLiteral("deutsch");
        config.rssFeeds = {QString(4000, u'x')};
        {
            const FileSizeLimit limit(64);
            QVERIFY(!SaveConfig(folder, config));
        }
        QCOMPARE(readWholeFile(folder.configFile()).value(), configBefore);
        QCOMPARE(readWholeFile(folder.rssFeedsFile()).value(), feedsBefore);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"config.ini", "rssfeeds.txt"}));

        // A program folder gone from under the program: nothing is written, nothing crashes.
        const ProgramFolder gone(dir.filePath(QStringLiteral("removed")));
        QVERIFY(!SaveConfig(gone, config));
        QVERIFY(!QFile::exists(gone.configFile()));
    }

    // The list is added to and not cleared, as the entry "kept" shows. Files starting with a dot
    // match the mask like any others, while folder.so is left out unless folders are asked for.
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
        // Sorted so that the order in which the folder is read plays no part; the dot sorts before
        // the letters.
        files.sort();
        QCOMPARE(files, QStringList({".hidden.so", "engine01.so", "engine02.so"}));
        QStringList withFolders;
        ListFiles(dir.path(), QStringLiteral("*.so"), true, withFolders);
        QVERIFY(withFolders.contains(QStringLiteral("folder.so")));
        // Three files and one folder make 4, so neither readme.txt nor the "." and ".." entries
        // have slipped in.
        QCOMPARE(withFolders.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestProgramConfig)
#include "tst_programconfig.moc"
