// The engine list from the engines folder, and engines.fnd.
#include "enginefolder.h"
#include "enginelist.h"
#include "fileio.h"

#include <QTest>

using namespace zembrax;
using zembrax::testing::EngineFolder;

namespace {

// Puts the list into one line per entry, such as "alpha.so+" for an enabled engine and "alpha.so-"
// for a disabled one. The list's own order is kept, so a comparison checks names, marks and order
// together.
QStringList files(const EngineList &list)
{
    QStringList out;
    for (const EngineEntry &entry : list.entries())
        out.append(entry.libraryFile + (entry.enabled ? QStringLiteral("+") : QStringLiteral("-")));
    return out;
}

} // namespace

class TestEngineList : public QObject
{
    Q_OBJECT

private slots:
    void listsOnlyLoadablePluginsByFileName()
    {
        EngineFolder folder;
        QVERIFY(folder.addEngine(QStringLiteral("engine03.so")));
        QVERIFY(folder.addTestEngine(QStringLiteral("beta")));
        // Added after beta on purpose: the expected list has alpha first, so the order cannot come
        // from the order of adding.
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        QVERIFY(folder.addTestEngine(
            QStringLiteral("noparse"))); // listed: the search start checks Parse
        // This one and the four below must all be missing from the list: a library that is no
        // plug-in, text and an empty file with the right ending, a file with another ending, and a
        // folder named like a library.
        QVERIFY(folder.addTestEngine(QStringLiteral("notaplugin")));
        QVERIFY(folder.writeFile(QStringLiteral("engines/text.so"), "not a library"));
        QVERIFY(folder.writeFile(QStringLiteral("engines/empty.so"), ""));
        QVERIFY(folder.writeFile(QStringLiteral("engines/readme.txt"), "x"));
        QVERIFY(QDir(folder.enginesPath()).mkdir(QStringLiteral("folder.so")));

        EngineList list;
        list.fill(folder.enginesPath());
        // Every mark is "-": fill() leaves engines disabled until something enables them.
        QCOMPARE(files(list),
                 QStringList({"alpha.so-", "beta.so-", "engine03.so-", "noparse.so-"}));
        // Index 2 relies on the order just checked; QCOMPARE leaves the test if the list differs,
        // so the entry is there.
        const EngineEntry &engine03 = list.entries()[2];
        QCOMPARE(engine03.caption, QStringLiteral("engine03.zembrax.test"));
        QCOMPARE(engine03.author, QStringLiteral("Zespół Zembrax"));
        QCOMPARE(engine03.version, QStringLiteral("1.1"));
        QCOMPARE(engine03.registerUrl, QString());
        QCOMPARE(list.findByCaption(QStringLiteral("Alpha"))->libraryFile,
                 QStringLiteral("alpha.so"));
    }

    void aCaptionFindsTheLastEngineOfThatName()
    {
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        // The same plug-in under a second file name, so two entries have the caption "Alpha" and
        // only the file tells them apart.
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha"), QStringLiteral("zeta.so")));
        EngineList list;
        list.fill(folder.enginesPath());
        QCOMPARE(list.entries().size(), 2);
        QCOMPARE(list.findByCaption(QStringLiteral("Alpha"))->libraryFile,
                 QStringLiteral("zeta.so"));
        // Captions are compared with case, unlike the file names in engines.fnd; no match gives a
        // null pointer.
        QCOMPARE(list.findByCaption(QStringLiteral("alpha")), nullptr);
    }

    void missingEnginesFolderGivesAnEmptyList()
    {
        EngineList list;
        list.fill(QStringLiteral("/nonexistent/engines"));
        QVERIFY(list.entries().isEmpty());
    }

    // Each row is the content of engines.fnd, lines of the form file^^||^^value, and the marks
    // expected when all three engines were enabled before it was read.
    void enabledFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("result");
        // 0 disables and -1 enables; engine03.so is not named and keeps its mark.
        QTest::newRow("values") << QByteArray("alpha.so^^||^^0\r\nbeta.so^^||^^-1\r\n")
                                << QStringList{"alpha.so-", "beta.so+", "engine03.so+"};
        QTest::newRow("names without case") << QByteArray("ENGINE03.SO^^||^^0\r\n")
                                            << QStringList{"alpha.so+", "beta.so+", "engine03.so-"};
        QTest::newRow("words") << QByteArray("alpha.so^^||^^False\nbeta.so^^||^^true\n")
                               << QStringList{"alpha.so-", "beta.so+", "engine03.so+"};
        // Any number but 0 counts as true, here 7.
        QTest::newRow("other numbers enable")
            << QByteArray("alpha.so^^||^^7\r\n")
            << QStringList{"alpha.so+", "beta.so+", "engine03.so+"};
        // Neither "maybe" nor an empty value is a boolean, so the engine keeps the mark it had.
        QTest::newRow("not a boolean stays enabled")
            << QByteArray("alpha.so^^||^^maybe\r\nbeta.so^^||^^\r\n")
            << QStringList{"alpha.so+", "beta.so+", "engine03.so+"};
        // A file that is not in the list, a line without the separator and an empty line change
        // nothing and add no entry.
        QTest::newRow("unknown and malformed lines ignored")
            << QByteArray("gone.so^^||^^0\r\nno separator\r\n\r\n")
            << QStringList{"alpha.so+", "beta.so+", "engine03.so+"};
    }

    void enabledFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, result);
        EngineFolder folder;
        QVERIFY(folder.addEngine(QStringLiteral("engine03.so")));
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        QVERIFY(folder.addTestEngine(QStringLiteral("beta")));
        QVERIFY(folder.writeFile(QStringLiteral("engines.fnd"), file));
        EngineList list;
        list.fill(folder.enginesPath());
        // fill() leaves all marks off. They are switched on first so that a line that is ignored
        // shows as "+" and cannot be mistaken for one that disabled its engine.
        list.setAllEnabled(true);
        list.applyEnabledFile(folder.path() + QStringLiteral("/engines.fnd"));
        QCOMPARE(files(list), result);
    }

    void writesOneCrLfLinePerEntry()
    {
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        QVERIFY(folder.addTestEngine(QStringLiteral("beta")));
        EngineList list;
        list.fill(folder.enginesPath());
        list.setAllEnabled(true);
        // One engine of each kind, so that both values are written: -1 for alpha, 0 for beta.
        list.entries()[1].enabled = false;
        const QString path = folder.path() + QStringLiteral("/engines.fnd");
        QVERIFY(list.writeEnabledFile(path));
        // The exact bytes matter: the separator, the CR LF after the last line too, and the same
        // numbers that applyEnabledFile reads.
        QCOMPARE(*readWholeFile(path), QByteArray("alpha.so^^||^^-1\r\nbeta.so^^||^^0\r\n"));
        // A folder that does not exist makes writing fail, and the caller is told by the false.
        QVERIFY(!list.writeEnabledFile(QStringLiteral("/nonexistent/engines.fnd")));
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc below has to be included because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestEngineList)
#include "tst_enginelist.moc"
