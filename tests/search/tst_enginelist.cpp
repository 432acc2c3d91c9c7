// The engine list from the engines folder, engines.fnd, what a plug-in tells about itself, and
// deleting one.
#include "enginefolder.h"
#include "enginelist.h"
#include "enginelogincheck.h"
#include "engineproperties.h"
#include "fileio.h"
#include "programcore.h"

#include <QTest>

using namespace zembrax;
using zembrax::testing::EngineFolder;

namespace {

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
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        QVERIFY(folder.addTestEngine(
            QStringLiteral("noparse"))); // listed: the search start checks Parse
        QVERIFY(folder.addTestEngine(QStringLiteral("notaplugin")));
        QVERIFY(folder.writeFile(QStringLiteral("engines/text.so"), "not a library"));
        QVERIFY(folder.writeFile(QStringLiteral("engines/empty.so"), ""));
        QVERIFY(folder.writeFile(QStringLiteral("engines/readme.txt"), "x"));
        QVERIFY(QDir(folder.enginesPath()).mkdir(QStringLiteral("folder.so")));

        EngineList list;
        list.fill(folder.enginesPath());
        QCOMPARE(files(list),
                 QStringList({"alpha.so-", "beta.so-", "engine03.so-", "noparse.so-"}));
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
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha"), QStringLiteral("zeta.so")));
        EngineList list;
        list.fill(folder.enginesPath());
        QCOMPARE(list.entries().size(), 2);
        QCOMPARE(list.findByCaption(QStringLiteral("Alpha"))->libraryFile,
                 QStringLiteral("zeta.so"));
        QCOMPARE(list.findByCaption(QStringLiteral("alpha")), nullptr);
    }

    void missingEnginesFolderGivesAnEmptyList()
    {
        EngineList list;
        list.fill(QStringLiteral("/nonexistent/engines"));
        QVERIFY(list.entries().isEmpty());
    }

    void enginesFndTurnsEnginesOnAndOffByItsValues_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("values") << QByteArray("alpha.so^^||^^0\r\nbeta.so^^||^^-1\r\n")
                                << QStringList{"alpha.so-", "beta.so+", "engine03.so+"};
        QTest::newRow("names without case") << QByteArray("ENGINE03.SO^^||^^0\r\n")
                                            << QStringList{"alpha.so+", "beta.so+", "engine03.so-"};
        QTest::newRow("words") << QByteArray("alpha.so^^||^^False\nbeta.so^^||^^true\n")
                               << QStringList{"alpha.so-", "beta.so+", "engine03.so+"};
        QTest::newRow("other numbers enable")
            << QByteArray("alpha.so^^||^^7\r\n")
            << QStringList{"alpha.so+", "beta.so+", "engine03.so+"};
        QTest::newRow("not a boolean stays enabled")
            << QByteArray("alpha.so^^||^^maybe\r\nbeta.so^^||^^\r\n")
            << QStringList{"alpha.so+", "beta.so+", "engine03.so+"};
        QTest::newRow("unknown and malformed lines ignored")
            << QByteArray("gone.so^^||^^0\r\nno separator\r\n\r\n")
            << QStringList{"alpha.so+", "beta.so+", "engine03.so+"};
    }

    void enginesFndTurnsEnginesOnAndOffByItsValues()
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
        list.entries()[1].enabled = false;
        const QString path = folder.path() + QStringLiteral("/engines.fnd");
        QVERIFY(list.writeEnabledFile(path));
        QCOMPARE(*readWholeFile(path), QByteArray("alpha.so^^||^^-1\r\nbeta.so^^||^^0\r\n"));
        QVERIFY(!list.writeEnabledFile(QStringLiteral("/nonexistent/engines.fnd")));
    }

    void propertiesHoldEveryConstantTextOfAPlugin()
    {
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("member")));
        const EngineProperties member = readEngineProperties(
            folder.enginesPath() + QStringLiteral("/member.so"), QStringLiteral("member.so"));
        QCOMPARE(member.problem, QString());
        QCOMPARE(member.name, QStringLiteral("Member"));
        QCOMPARE(member.engineUrl, QStringLiteral("http://member.test/"));
        QCOMPARE(member.loginUrl, QStringLiteral("http://member.test/login.php"));
        QCOMPARE(member.registerUrl, QStringLiteral("http://member.test/signup.php"));
        QCOMPARE(member.version, QStringLiteral("1.0"));
        // The plug-in separates its lines with a carriage return alone.
        QCOMPARE(member.about.count(u'\n'), 1);
        QVERIFY(!member.about.contains(u'\r'));
    }

    void propertiesNameTheFirstExportMissing_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("problem");
        QTest::newRow("nothing") << "notaplugin"
                                 << "Funkcja \"About\" nie istnieje w bibliotece \"notaplugin.so\"";
        QTest::newRow("no SearchURL")
            << "partialplugin"
            << "Funkcja \"SearchUrl\" nie istnieje w bibliotece partialplugin.so";
    }

    void propertiesNameTheFirstExportMissing()
    {
        QFETCH(QString, library);
        QFETCH(QString, problem);
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(library));
        const QString file = library + QStringLiteral(".so");
        QCOMPARE(readEngineProperties(folder.enginesPath() + u'/' + file, file).problem, problem);
    }

    void aPageShowsALoggedInUserByItsLogoutOrProfileWords_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("logout") << QByteArray("<a href=x>Logout</a>") << true;
        QTest::newRow("log out, capitals") << QByteArray("LOG OUT") << true;
        QTest::newRow("wyloguj") << QByteArray("<a>Wyloguj</a>") << true;
        QTest::newRow("profile") << QByteArray("Mój PROFIL") << true;
        QTest::newRow("visitor") << QByteArray("Zaloguj się | Zarejestruj") << false;
        QTest::newRow("split word") << QByteArray("log\nout") << false;
    }

    void aPageShowsALoggedInUserByItsLogoutOrProfileWords()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, loggedIn);
        QCOMPARE(EngineLoginCheck::showsLoggedInUser(page), loggedIn);
    }

    void deletingRemovesOnlyALibraryOfTheList()
    {
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        QVERIFY(folder.addTestEngine(QStringLiteral("beta")));
        QVERIFY(folder.addTestEngine(QStringLiteral("slow")));
        QVERIFY(folder.writeFile(QStringLiteral("config.ini"), "[Inne]\r\n"));
        QVERIFY(folder.writeFile(QStringLiteral("engines/notes.so"), "not a library"));
        ProgramCore core{ProgramFolder(folder.path())};
        core.start();
        core.engines().entries()[0].enabled = false; // alpha
        for (const QString &name : {QStringLiteral("../config.ini"), QStringLiteral("notes.so"),
                                    QStringLiteral("missing.so"), QString()})
            QVERIFY2(!core.deleteEngine(name), qPrintable(name));
        QVERIFY(QFile::exists(folder.path() + QStringLiteral("/config.ini")));
        QVERIFY(QFile::exists(folder.enginesPath() + QStringLiteral("/notes.so")));

        QVERIFY(core.deleteEngine(QStringLiteral("beta.so")));
        QVERIFY(!QFile::exists(folder.enginesPath() + QStringLiteral("/beta.so")));
        // The others keep the marks the user gave them.
        QCOMPARE(files(core.engines()), QStringList({"alpha.so-", "slow.so+"}));
    }
};

QTEST_GUILESS_MAIN(TestEngineList)
#include "tst_enginelist.moc"
