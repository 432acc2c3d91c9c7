// Initialisation files by the profile-file rules, list files and atomic writes.
#include "fileio.h"
#include "inifile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void readStringTrimsBlanksAndOnePairOfQuotes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString base = QStringLiteral("[Inne]\r\nJezyk=english\r\n");
        QTest::newRow("plain") << base << "Inne"
                               << "Jezyk"
                               << "english";
        QTest::newRow("names without case") << base << "INNE"
                                            << "jezyk"
                                            << "english";
        QTest::newRow("blanks trimmed") << "[a]\nk =   v w  \n"
                                        << "a"
                                        << "k"
                                        << "v w";
        QTest::newRow("double quotes keep blanks") << "[a]\nk=\" lead\"\n"
                                                   << "a"
                                                   << "k"
                                                   << " lead";
        QTest::newRow("single quotes") << "[a]\nk='x '\n"
                                       << "a"
                                       << "k"
                                       << "x ";
        QTest::newRow("only one pair removed") << "[a]\nk=\"\"x\"\"\n"
                                               << "a"
                                               << "k"
                                               << "\"x\"";
        QTest::newRow("unmatched quote kept") << "[a]\nk=\"x\n"
                                              << "a"
                                              << "k"
                                              << "\"x";
        QTest::newRow("missing key") << base << "Inne"
                                     << "Nope"
                                     << "default";
        QTest::newRow("missing section") << base << "Other"
                                         << "Jezyk"
                                         << "default";
        QTest::newRow("key of another section") << "[a]\nk=1\n[b]\nj=2\n"
                                                << "b"
                                                << "k"
                                                << "default";
        QTest::newRow("first of duplicate keys") << "[a]\nk=1\nk=2\n"
                                                 << "a"
                                                 << "k"
                                                 << "1";
        QTest::newRow("first of duplicate sections") << "[a]\nk=1\n[A]\nk=2\nj=3\n"
                                                     << "a"
                                                     << "j"
                                                     << "default";
        QTest::newRow("key before any section") << "k=1\n[a]\n"
                                                << ""
                                                << "k"
                                                << "default";
        QTest::newRow("key asked with a trailing blank") << "[a]\nstr_check_info=x\n"
                                                         << "a"
                                                         << "str_check_info "
                                                         << "x";
        QTest::newRow("equals sign in value") << "[a]\nk=a=b\n"
                                              << "a"
                                              << "k"
                                              << "a=b";
    }

    void readStringTrimsBlanksAndOnePairOfQuotes()
    {
        QFETCH(QString, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(IniFile::fromText(file).readString(section, key, QStringLiteral("default")),
                 value);
    }

    // 3000 characters go in and 2047 come out. The text has no final line break either, so an
    // unterminated last line must still be read.
    void valuesAreCutTo2047Characters()
    {
        const IniFile ini = IniFile::fromText(QStringLiteral("[a]\nk=") + QString(3000, u'x'));
        QCOMPARE(ini.readString(QStringLiteral("a"), QStringLiteral("k")).size(), 2047);
    }

    void integersAndFlagsThatDoNotParseGiveTheDefault_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("integer");
        QTest::addColumn<bool>("flag");
        QTest::newRow("one") << "1" << 1 << true;
        QTest::newRow("zero") << "0" << 0 << false;
        QTest::newRow("negative") << "-1" << -1 << true;
        QTest::newRow("colour") << "14145495" << 14145495 << true;
        QTest::newRow("not a number") << "abc" << 77 << false;
        QTest::newRow("number with text") << "12px" << 77 << false;
        QTest::newRow("empty") << "" << 77 << false;
    }

    void integersAndFlagsThatDoNotParseGiveTheDefault()
    {
        QFETCH(QString, value);
        QFETCH(int, integer);
        QFETCH(bool, flag);
        const IniFile ini = IniFile::fromText(QStringLiteral("[s]\nk=") + value + u'\n');
        QCOMPARE(ini.readInt(QStringLiteral("s"), QStringLiteral("k"), 77), integer);
        QCOMPARE(ini.readFlag(QStringLiteral("s"), QStringLiteral("k"), false), flag);
    }

    // Covers the three places a write can land. An existing key is found without regard to case
    // and its line is replaced in the caller's spelling, so Jezyk becomes JEZYK. A new key goes
    // after the last filled line of its section, which keeps the blank line in front of [Inne]. A
    // new section goes at the end of the file, with no blank line before it.
    void writingKeepsTheRestOfTheFile()
    {
        IniFile ini = IniFile::fromText(QStringLiteral(
            "; kept comment\r\n[Kolory]\r\nStart=1\r\n\r\n[Inne]\r\nJezyk=polski\r\n"));
        ini.writeString(QStringLiteral("inne"), QStringLiteral("JEZYK"), QStringLiteral("english"));
        ini.writeInt(QStringLiteral("Kolory"), QStringLiteral("Good"), 32768);
        ini.writeFlag(QStringLiteral("Window"), QStringLiteral("Visible"), true);
        QCOMPARE(ini.toText(),
                 QStringLiteral("; kept comment\r\n[Kolory]\r\nStart=1\r\nGood=32768\r\n\r\n"
                                "[Inne]\r\nJEZYK=english\r\n[Window]\r\nVisible=1\r\n"));
        QCOMPARE(ini.readString(QStringLiteral("Inne"), QStringLiteral("Jezyk")),
                 QStringLiteral("english"));
    }

    // In code page 1250 the letter Ł is the single byte A3, where UTF-8 would need two. Comparing
    // raw bytes catches a wrong encoding that a plain write and read back would hide.
    void saveWritesCp1250AndReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.ini"));
        IniFile ini(path);
        ini.writeString(QStringLiteral("Czat"), QStringLiteral("Nick"), QStringLiteral("Łukasz"));
        QVERIFY(ini.save());
        QCOMPARE(*readWholeFile(path), QByteArray("[Czat]\r\nNick=\xA3ukasz\r\n"));
        QCOMPARE(IniFile(path).readString(QStringLiteral("czat"), QStringLiteral("nick")),
                 QStringLiteral("Łukasz"));
    }

    // A file that cannot be opened acts as an empty one, so reads give the fallback. Saving
    // reports failure through its result, as the folder does not exist.
    void missingFileIsEmpty()
    {
        const IniFile ini(QStringLiteral("/nonexistent/zembrax/config.ini"));
        QCOMPARE(ini.readInt(QStringLiteral("a"), QStringLiteral("b"), 5), 5);
        QVERIFY(!ini.save());
    }

    void failedAtomicWriteKeepsThePreviousFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("engines.fnd"));
        QVERIFY(writeFileAtomically(path, "old"));
        // Replacing a file by renaming needs write permission on the folder, not on the file, so
        // the folder is what loses it.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        const bool written = writeFileAtomically(path, "new");
        // Rights come back before any check, because a failing check leaves the function at once
        // and QTemporaryDir could then not delete the folder's contents.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The superuser is not bound by folder permissions, so the write succeeds there and the
        // test has nothing to prove.
        if (written)
            QSKIP("running with rights that ignore folder permissions");
        QCOMPARE(*readWholeFile(path), QByteArray("old"));
    }

    // The two fields are joined by ^^||^^ and encoded in code page 1250. The empty second line
    // gets its own CR LF, and reading must return exactly two lines: the final line break does not
    // start a third, and the blank line is not dropped.
    void listFilesUseCrLfAndTheirSeparator()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.zb"));
        QVERIFY(writeCp1250Lines(
            path, {joinListRecord({QStringLiteral("żółw"), QStringLiteral("3")}), QString()}));
        QCOMPARE(*readWholeFile(path), QByteArray("\xBF\xF3\xB3w^^||^^3\r\n\r\n"));
        const QStringList lines = *readCp1250Lines(path);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(splitListRecord(lines[0]),
                 QStringList({QStringLiteral("żółw"), QStringLiteral("3")}));
        // A missing file gives a result that tests as false, which callers can tell apart from a
        // file that was read.
        QVERIFY(!readCp1250Lines(dir.filePath(QStringLiteral("missing"))));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
