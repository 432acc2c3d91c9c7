// The build date the about window shows, as the build works it out: from SOURCE_DATE_EPOCH, else
// from the last commit of the source tree, else the fixed fallback; never from the clock, so that
// two builds of the same sources are the same. Runs the build's own script on git repositories
// made here.
#include "testfiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kFallback = QStringLiteral("2000-02-29");

// Runs git in folder with its own empty configuration; commits are dated by GIT_COMMITTER_DATE.
bool git(const QString &folder, const QStringList &arguments, const QString &commitDate = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder);
    environment.insert(QStringLiteral("GIT_CONFIG_NOSYSTEM"), QStringLiteral("1"));
    environment.insert(QStringLiteral("GIT_AUTHOR_NAME"), QStringLiteral("Zembrax"));
    environment.insert(QStringLiteral("GIT_AUTHOR_EMAIL"), QStringLiteral("zembrax@zembrax.test"));
    environment.insert(QStringLiteral("GIT_COMMITTER_NAME"), QStringLiteral("Zembrax"));
    environment.insert(QStringLiteral("GIT_COMMITTER_EMAIL"),
                       QStringLiteral("zembrax@zembrax.test"));
    if (!commitDate.isEmpty()) {
        environment.insert(QStringLiteral("GIT_AUTHOR_DATE"), commitDate);
        environment.insert(QStringLiteral("GIT_COMMITTER_DATE"), commitDate);
    }
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(ZEMBRAX_GIT), arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Adds a file under path in the repository at root and commits it at commitDate.
bool commitFile(const QString &root, const QString &path, const QString &commitDate)
{
    return writeFile(root + u'/' + path, path.toUtf8()) &&
           git(root, {QStringLiteral("add"), QStringLiteral(".")}) &&
           git(root, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), path},
               commitDate);
}

// Runs the script for sourceDir into header; the date it wrote, or the failure.
QString buildDate(const QString &sourceDir, const QString &header, const QString &sourceDateEpoch,
                  bool withGit = true)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
    if (!sourceDateEpoch.isNull())
        environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), sourceDateEpoch);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZEMBRAX_CMAKE),
                  {QStringLiteral("-DOUTPUT=") + header,
                   QStringLiteral("-DSOURCE_DIR=") + sourceDir,
                   QStringLiteral("-DFALLBACK=") + kFallback,
                   QStringLiteral("-DGIT=") + (withGit ? QStringLiteral(ZEMBRAX_GIT) : QString()),
                   QStringLiteral("-P"), QStringLiteral(ZEMBRAX_BUILD_DATE_SCRIPT)});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    const QByteArray text = readFile(header);
    const QByteArray key = "#define ZEMBRAX_BUILD_DATE \"";
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return QStringLiteral("no date in: ") + QString::fromUtf8(text);
    const qsizetype from = at + key.size();
    return QString::fromUtf8(text.mid(from, text.indexOf('"', from) - from));
}

} // namespace

class TestBuildDate : public QObject
{
    Q_OBJECT

private slots:
    void theDateComesFromTheSourcesNeverFromTheClock_data()
    {
        QTest::addColumn<QString>("sourceDateEpoch"); // null: not set
        QTest::addColumn<QString>("commitDate");      // empty: the sources are no repository
        QTest::addColumn<QString>("date");
        const QString noEpoch;
        QTest::newRow("epoch") << "1000000000"
                               << "2010-06-17T12:00:00+00:00"
                               << "2001-09-09";
        QTest::newRow("epoch 0") << "0"
                                 << "2010-06-17T12:00:00+00:00"
                                 << "1970-01-01";
        QTest::newRow("epoch without git") << "1276732800"
                                           << ""
                                           << "2010-06-17";
        QTest::newRow("commit") << noEpoch << "2010-06-17T12:00:00+00:00"
                                << "2010-06-17";
        // The commit's own time zone does not move the day: it is the day in UTC.
        QTest::newRow("commit late west of UTC") << noEpoch << "2010-06-17T23:30:00-02:00"
                                                 << "2010-06-18";
        QTest::newRow("commit early east of UTC") << noEpoch << "2010-06-18T01:30:00+02:00"
                                                  << "2010-06-17";
        QTest::newRow("empty epoch") << ""
                                     << "2010-06-17T12:00:00+00:00"
                                     << "2010-06-17";
        QTest::newRow("epoch not a number") << "yesterday"
                                            << "2010-06-17T12:00:00+00:00"
                                            << "2010-06-17";
        QTest::newRow("negative epoch") << "-1"
                                        << "2010-06-17T12:00:00+00:00"
                                        << "2010-06-17";
        QTest::newRow("nothing to go by") << noEpoch << "" << kFallback;
        QTest::newRow("epoch not a number, no git") << "1e9"
                                                    << "" << kFallback;
    }

    void theDateComesFromTheSourcesNeverFromTheClock()
    {
        QFETCH(QString, sourceDateEpoch);
        QFETCH(QString, commitDate);
        QFETCH(QString, date);
        QTemporaryDir dir;
        const QString sources = dir.filePath(QStringLiteral("src"));
        QVERIFY(QDir().mkpath(sources));
        if (!commitDate.isEmpty()) {
            QVERIFY(git(sources, {QStringLiteral("init"), QStringLiteral("-q")}));
            QVERIFY(commitFile(sources, QStringLiteral("CMakeLists.txt"), commitDate));
        }
        QCOMPARE(buildDate(sources, dir.filePath(QStringLiteral("builddate.h")), sourceDateEpoch),
                 date);
    }

    void theLastCommitIsTheLastThatTouchedTheSources()
    {
        QTemporaryDir dir;
        QVERIFY(git(dir.path(), {QStringLiteral("init"), QStringLiteral("-q")}));
        QVERIFY(commitFile(dir.path(), QStringLiteral("zembrax/a.cpp"), "2010-06-17T12:00:00Z"));
        QVERIFY(commitFile(dir.path(), QStringLiteral("other/b.cpp"), "2012-01-01T12:00:00Z"));
        const QString header = dir.filePath(QStringLiteral("builddate.h"));
        QCOMPARE(buildDate(dir.filePath(QStringLiteral("zembrax")), header, {}),
                 QStringLiteral("2010-06-17"));
        QCOMPARE(buildDate(dir.path(), header, {}), QStringLiteral("2012-01-01"));
        // Without git the repository is no help.
        QCOMPARE(buildDate(dir.path(), header, {}, false), kFallback);
    }

    // A build that finds the same date leaves the header alone, so that nothing is compiled
    // again; a new date is written.
    void theHeaderIsWrittenOnlyWhenTheDateChanges()
    {
        QTemporaryDir dir;
        const QString header = dir.filePath(QStringLiteral("builddate.h"));
        QCOMPARE(buildDate(dir.path(), header, QStringLiteral("1276732800")),
                 QStringLiteral("2010-06-17"));
        const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-2);
        {
            QFile file(header);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        // Later the same day: the same date.
        QCOMPARE(buildDate(dir.path(), header, QStringLiteral("1276819199")),
                 QStringLiteral("2010-06-17"));
        QCOMPARE(QFileInfo(header).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
        QCOMPARE(buildDate(dir.path(), header, QStringLiteral("1276819200")),
                 QStringLiteral("2010-06-18"));
        QVERIFY(QFileInfo(header).lastModified() > old);
    }
};

QTEST_GUILESS_MAIN(TestBuildDate)
#include "tst_builddate.moc"
