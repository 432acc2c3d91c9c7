// zembrax-cli search run as a user runs it, against a loopback site through http_proxy.
#include "enginefolder.h"
#include "loopbacksite.h"

#include <QProcess>
#include <QTest>

using zembrax::testing::EngineFolder;
using zembrax::testing::LoopbackSite;

namespace {

struct Run
{
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

} // namespace

class TestCliSearch : public QObject
{
    Q_OBJECT

    LoopbackSite m_site;

    Run run(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("http_proxy"), QString::fromStdString(m_site.proxyUrl()));
        env.insert(QStringLiteral("no_proxy"), QStringLiteral("127.0.0.1,localhost"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-cli"),
                      QStringList{"search"} + arguments);
        Run result;
        if (!process.waitForFinished(30000))
            return result;
        result.exitCode = process.exitCode();
        result.out =
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        result.err =
            QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        return result;
    }

private slots:
    void initTestCase()
    {
        m_site.setPage("alpha.test",
                       {"Ubuntu ISO^^^700 MB^^^Alpha^^^Apps^^^2008^^^5^^^1^^^d1^^^t1\n"
                        "Ubuntu CAM^^^1 GB^^^Alpha\n"});
        m_site.setPage("beta.test", {"Ubuntu \xC5\xBC^^^1,5 GB^^^Beta^^^TV^^^^^^0012\n",
                                     "text/html; charset=utf-8"});
    }

    void printsAcceptedRecordsAndOneLinePerEngine()
    {
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        QVERIFY(folder.addTestEngine(QStringLiteral("beta")));
        QVERIFY(folder.addTestEngine(QStringLiteral("refused")));
        QVERIFY(folder.addTestEngine(QStringLiteral("slow")));
        QVERIFY(folder.writeFile(QStringLiteral("engines.fnd"), "slow.so^^||^^0\r\n"));
        QVERIFY(folder.writeFile(QStringLiteral("config.ini"), "[AdvSearch]\r\nStrings=cam\r\n"));

        const Run result = run({QStringLiteral("--dir"), folder.path(), QStringLiteral("ubuntu")});
        QCOMPARE(result.exitCode, 0);
        QStringList out = result.out;
        out.sort();
        QCOMPARE(
            out,
            QStringList({
                "Ubuntu ISO\t700 MB\tAlpha\tProgramy\t2008\t5\t1\td1\tt1\t716800\t5\t1",
                QStringLiteral("Ubuntu ż\t1,5 GB\tBeta\tSeriale\t\t0012\t-\t\t\t1048626\t12\t0"),
            }));
        QCOMPARE(result.err.size(), 3);
        QCOMPARE(result.err[0], QStringLiteral("alpha.so\tok\t1"));
        QCOMPARE(result.err[1], QStringLiteral("beta.so\tok\t1"));
        QVERIFY2(result.err[2].startsWith(QStringLiteral("refused.so\tfailed\t")),
                 qPrintable(result.err[2]));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no phrase") << QStringList{};
        QTest::newRow("unknown option") << QStringList{"--fast", "x"};
        QTest::newRow("dir without folder") << QStringList{"--dir"};
        QTest::newRow("missing folder") << QStringList{"--dir", "/nonexistent/zembrax", "x"};
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY(!result.err.isEmpty());
        QVERIFY(result.out.isEmpty());
    }

    void noEngineEnabledFails()
    {
        EngineFolder folder;
        QVERIFY(folder.addTestEngine(QStringLiteral("alpha")));
        QVERIFY(folder.writeFile(QStringLiteral("engines.fnd"), "alpha.so^^||^^0\r\n"));
        const Run result = run({QStringLiteral("--dir"), folder.path(), QStringLiteral("ubuntu")});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.err,
                 QStringList{QStringLiteral("Nie można rozpocząć wyszukiwania. Zaznacz w opcjach "
                                            "conajmniej jedną wyszukiwarkę")});
    }
};

QTEST_GUILESS_MAIN(TestCliSearch)
#include "tst_clisearch.moc"
