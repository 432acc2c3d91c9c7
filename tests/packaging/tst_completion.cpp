// The bash completion of zembrax-cli, sourced in bash over bash-completion's own helpers as an
// interactive shell does, asked for the words of a command line typed up to its end: commands,
// options as each command's --help names them, and files of the kind each argument takes.
#include "commandrun.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kBashCompletion = QStringLiteral("/usr/share/bash-completion/bash_completion");

} // namespace

class TestCompletion final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;

    // The words offered for the line typed so far, sorted, from within the files' folder.
    [[nodiscard]] QStringList complete(const QString &line) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), QStringLiteral(ZEMBRAX_BIN_DIR ":") +
                                                       environment.value(QStringLiteral("PATH")));
        QProcess bash;
        bash.setProcessEnvironment(environment);
        bash.setWorkingDirectory(m_files.path());
        bash.start(QStringLiteral("bash"),
                   {"--norc", "--noprofile",
                    QStringLiteral(ZEMBRAX_TEST_DATA_DIR "/completiondriver.sh"), kBashCompletion,
                    QStringLiteral(ZEMBRAX_PACKAGING_DIR "/completion/zembrax-cli"), line,
                    "_zembrax_cli"});
        if (!bash.waitForFinished(60000) || bash.exitCode() != 0)
            return {QStringLiteral("(bash failed: ") + bash.readAllStandardError() + u')'};
        QStringList words =
            QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        words.sort();
        return words;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(kBashCompletion), "bash-completion is not installed");
        QVERIFY(m_files.isValid());
        const QDir files(m_files.path());
        QVERIFY(files.mkdir(QStringLiteral("folder")));
        for (const char *name : {"a.torrent", "B.TORRENT", "c.zbr", "d.txt"}) {
            QFile file(files.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void completesLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("offered");
        const QStringList torrents = {"B.TORRENT", "a.torrent", "folder"};
        const QStringList lists = {"c.zbr", "folder"};
        const QStringList everything = {"B.TORRENT", "a.torrent", "c.zbr", "d.txt", "folder"};
        QTest::newRow("commands") << "zembrax-cli s" << QStringList{"scrape", "search", "show"};
        QTest::newRow("one command") << "zembrax-cli sh" << QStringList{"show"};
        QTest::newRow("program's options")
            << "zembrax-cli -" << QStringList{"--help", "--help-all", "--version"};
        QTest::newRow("command's option") << "zembrax-cli show --j" << QStringList{"--json"};
        QTest::newRow("show a torrent") << "zembrax-cli show " << torrents;
        QTest::newRow("scrape a torrent") << "zembrax-cli scrape " << torrents;
        QTest::newRow("scrape after the tracker")
            << "zembrax-cli scrape --tracker http://t.example/announce " << torrents;
        QTest::newRow("list a list") << "zembrax-cli list " << lists;
        QTest::newRow("download a list") << "zembrax-cli download " << lists;
        QTest::newRow("rows after the list") << "zembrax-cli download c.zbr " << QStringList();
        QTest::newRow("one torrent to show") << "zembrax-cli show a.torrent " << QStringList();
        QTest::newRow("search's folder") << "zembrax-cli search --dir " << QStringList{"folder"};
        QTest::newRow("search's folder after =")
            << "zembrax-cli search --dir=f" << QStringList{"folder"};
        QTest::newRow("search saves a list") << "zembrax-cli search --save " << lists;
        QTest::newRow("search's phrase") << "zembrax-cli search " << QStringList();
        QTest::newRow("download's folders")
            << "zembrax-cli download c.zbr --program-dir " << QStringList{"folder"};
        QTest::newRow("create from anything") << "zembrax-cli create " << everything;
        QTest::newRow("create's output") << "zembrax-cli create d.txt --output " << torrents;
        QTest::newRow("create's output folder")
            << "zembrax-cli create folder --per-entry --output " << QStringList{"folder"};
        QTest::newRow("create's piece length")
            << "zembrax-cli create folder --piece-length a" << QStringList{"auto"};
        QTest::newRow("create's tracker") << "zembrax-cli create --tracker " << QStringList();
        QTest::newRow("create after the tracker")
            << "zembrax-cli create --tracker http://t.example/announce " << everything;
        QTest::newRow("ping's address") << "zembrax-cli ping " << QStringList();
    }

    void completesLine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, offered);
        QCOMPARE(complete(line), offered);
    }

    // What a command offers after "--" is what its help names, so that a new option needs no
    // change here.
    void offersEveryOptionOfEveryCommand()
    {
        static const QRegularExpression option(QStringLiteral("^\\s+(?:-\\w, )?(--[\\w-]+)"),
                                               QRegularExpression::MultilineOption);
        const QStringList commands = complete(QStringLiteral("zembrax-cli "));
        for (const char *command : {"search", "list", "show", "create", "scrape", "ping"})
            QVERIFY2(commands.contains(QLatin1String(command)), qPrintable(commands.join(u' ')));
        for (const QString &command : commands) {
            const CommandRun help = runCommand(QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-cli"),
                                               {command, QStringLiteral("--help")});
            QStringList named;
            for (const QRegularExpressionMatch &match :
                 option.globalMatch(QString::fromUtf8(help.out)))
                named.append(match.captured(1));
            named.sort();
            QVERIFY2(named.contains(QStringLiteral("--help")), help.out.constData());
            QCOMPARE(complete("zembrax-cli " + command + " --"), named);
        }
    }
};

QTEST_GUILESS_MAIN(TestCompletion)
#include "tst_completion.moc"
