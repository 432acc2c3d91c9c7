// The constant exports of engine20 to engine37, loaded as the host loads them.
#include "pluginrun.h"
#include "pluginlibrary.h"

#include <QTest>

using namespace zembrax;

namespace {

// The \r stands alone, without \n, and the comparison with the export is exact, so neither it nor
// the two spaces after the colon may be tidied away.
const QString kAboutA =
    QStringLiteral("Strona www :  http://www.zembrax.test/\rW razie problemów pisz na forum");
const QString kAboutC = QStringLiteral("W razie problemów z wtyczką pisz na wtyczki@zembrax.test");
const QString kAuthor1 = QStringLiteral("Zespół Zembrax");
const QString kAuthor2 = QStringLiteral("Kącik wtyczek Zembrax");

} // namespace

class TestGroup2Constants : public QObject
{
    Q_OBJECT

private slots:
    void constants_data()
    {
        // The add helper streams its values in the order of these columns, and constants() fetches
        // them by the same names; a new column needs a change in all three places.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("searchPath");
        QTest::addColumn<QString>("loginPath");
        QTest::addColumn<QString>("registerPath");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("about");
        QTest::addColumn<QString>("author");
        // Names each data row after its engine, so a failure tells which plug-in broke. The author
        // is not passed in but follows from the about text: kAboutA gives kAuthor1, anything else
        // kAuthor2, so a third about text would need its own branch here.
        const auto add = [](const char *engine, const char *search, const char *login,
                            const char *signup, const char *version, const QString &about) {
            QTest::newRow(engine) << QString::fromLatin1(engine) << QString::fromLatin1(search)
                                  << QString::fromLatin1(login) << QString::fromLatin1(signup)
                                  << QString::fromLatin1(version) << about
                                  << (about == kAboutA ? kAuthor1 : kAuthor2);
        };
        // The #%szukany_wyraz%# token is compared as it stands in the exported address; this test
        // puts no search word in its place.
        add("engine20", "/search/#%szukany_wyraz%#", "", "", "1.0", kAboutA);
        add("engine21",
            "/torrents-search.php?search=#%szukany_wyraz%#&sort=id&d=desc&type=and&sizel=&sizeh=&"
            "cat=0"
            "&hidedead=on&exclude=",
            "", "", "1.0", kAboutA);
        add("engine22", "/search/#%szukany_wyraz%#/1.html", "", "", "1.0", kAboutA);
        add("engine23", "/main.php?mode=home&ref=&mode=search&id=search&q=#%szukany_wyraz%#", "",
            "", "1.1", kAboutA);
        add("engine24", "/searc.php?q=#%szukany_wyraz%#", "", "", "1.1", kAboutA);
        // Login and register paths are filled in only for engine25, engine28 and engine36; for the
        // others the exported text has to be empty.
        add("engine25", "/torrents.php?search=#%szukany_wyraz%#&category=0", "/login.php",
            "/account.php", "1.0", kAboutA);
        add("engine26", "/?keywords=#%szukany_wyraz%#", "", "", "1.0", kAboutA);
        add("engine27", "/search.php?search=#%szukany_wyraz%#", "", "", "1.0", kAboutA);
        add("engine28", "/index.php?page=torrenty&kat=all&szukaj=#%szukany_wyraz%#",
            "/index.php?page=login", "/index.php?page=signup", "1.2", kAboutA);
        add("engine29", "/search.html?search=#%szukany_wyraz%#", "", "", "1.1", kAboutA);
        add("engine30", "/torrents-search.php?search=#%szukany_wyraz%#&cat=0", "", "", "1.0",
            kAboutA);
        add("engine31", "/torrent/list.php?Active=Moviez&Search=#%szukany_wyraz%#", "", "", "1.0",
            kAboutA);
        add("engine32",
            "/torrents.php?search=&words=#%szukany_wyraz%#&cid=&type=1&exclude=&sizemin=&sizemax="
            "&orderby=relevance&asc=1&onlyseeded=on",
            "", "", "1.0", kAboutA);
        add("engine33", "/search.php?search=#%szukany_wyraz%#&type=advanced&x=18&y=14", "", "",
            "1.0", kAboutA);
        add("engine34", "/search.php?search=#%szukany_wyraz%#&cat=0&act=1&incldead=0", "", "",
            "1.0", kAboutA);
        add("engine35", "/index.php?keyword=#%szukany_wyraz%#", "", "", "1.0", kAboutC);
        add("engine36", "/szukaj2.php?szukaj=#%szukany_wyraz%#&value=0&type=0", "/login.php",
            "/users/registration.php", "0.7", kAboutC);
        add("engine37",
            "/pages/search.html?category=0x0&query=#%szukany_wyraz%#&search_keywords=&orderBy=2"
            "&orderByDir=1",
            "", "", "1.0", kAboutC);
    }

    void constants()
    {
        QFETCH(QString, engine);
        QFETCH(QString, searchPath);
        QFETCH(QString, loginPath);
        QFETCH(QString, registerPath);
        QFETCH(QString, version);
        QFETCH(QString, about);
        QFETCH(QString, author);
        PluginLibrary library(testing::enginePath(engine));
        // Ends this engine's run when its library did not load, before the exports are read.
        QVERIFY2(library.isLoaded(), qPrintable(library.errorString()));
        const QString host = engine + QStringLiteral(".zembrax.test");
        // engine33's links are absolute paths, so its address ends without "/".
        const QString site = QStringLiteral("http://") + host + (engine == u"engine33" ? "" : "/");
        const auto address = [&](const QString &path) {
            return path.isEmpty() ? QString() : QStringLiteral("http://") + host + path;
        };
        QCOMPARE(*library.constantText("EngineName"), host);
        QCOMPARE(*library.constantText("EngineURL"), site);
        QCOMPARE(*library.constantText("SearchURL"), address(searchPath));
        QCOMPARE(*library.constantText("LoginURL"), address(loginPath));
        QCOMPARE(*library.constantText("RegisterURL"), address(registerPath));
        QCOMPARE(*library.constantText("Autor"), author);
        QCOMPARE(*library.constantText("Wersja"), version);
        QCOMPARE(*library.constantText("About"), about);
        // Params has to be empty; Qt treats a null QString and an empty one as equal.
        QCOMPARE(*library.constantText("Params"), QString());
        // SearchMethod is a function, so it is resolved with its type and called, unlike the texts
        // above.
        QCOMPARE(library.resolve<contract::SearchMethodFn>("SearchMethod")(), 1);
        // These two are only looked up by name here, not called.
        QVERIFY(library.hasExport("Parse") && library.hasExport("Description"));
    }
};

QTEST_GUILESS_MAIN(TestGroup2Constants)
#include "tst_group2constants.moc"
