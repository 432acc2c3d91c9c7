// The manual pages as their sources stand in the repository: every command that
// "zembrax-cli --help" lists and every option that it or a command's --help names is described
// in zembrax-cli(1), an option in its command's section (or among the options every command
// takes), and man reads both pages without a warning.
#include "commandrun.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kCli = QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-cli");
const QString kPages = QStringLiteral(ZEMBRAX_PACKAGING_DIR "/man/");

QByteArray help(const QString &command)
{
    const CommandRun shown = runCommand(kCli, command.isEmpty() ? QStringList{"--help"}
                                                                : QStringList{command, "--help"});
    return shown.exitCode == 0 ? shown.out : QByteArray();
}

// The commands of the "Commands" block of the program's help.
QStringList commands()
{
    QStringList names;
    bool listing = false;
    for (const QByteArray &line : help({}).split('\n')) {
        if (line.startsWith("Commands"))
            listing = true;
        else if (line.isEmpty())
            listing = false;
        else if (listing && line.startsWith("  ") && line.size() > 2 && line[2] != ' ')
            names.append(QString::fromUtf8(line.mid(2).split(' ').first()));
    }
    return names;
}

// Every option a help text names, in its synopsis, its option list or its descriptions.
QStringList optionsNamed(const QByteArray &helpText)
{
    static const QRegularExpression option(
        QStringLiteral("(?:^|[\\s\\[(,|])(--?[A-Za-z][A-Za-z0-9-]*)"));
    QStringList names;
    for (const QRegularExpressionMatch &match : option.globalMatch(QString::fromUtf8(helpText)))
        names.append(match.captured(1));
    names.removeDuplicates();
    return names;
}

// The page's sections by their heading (".SH NAME", ".SS name"), each as the reader sees its
// words: the roff escapes for minus signs and fonts taken out.
QMap<QString, QString> sections(const QString &page)
{
    QFile file(kPages + page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression escapes(QStringLiteral(R"(\\f[BIRP]|\\c|\\&)"));
    QMap<QString, QString> found;
    QString heading;
    for (QString line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        line.replace(QLatin1String("\\-"), QLatin1String("-")).remove(escapes);
        if (line.startsWith(QLatin1String(".SH ")) || line.startsWith(QLatin1String(".SS ")))
            heading = line.mid(4).remove(u'"').trimmed();
        else
            found[heading] += line + u'\n';
    }
    return found;
}

bool names(const QString &text, const QString &option)
{
    return QRegularExpression(QStringLiteral("(?<![A-Za-z0-9-])") +
                              QRegularExpression::escape(option) +
                              QStringLiteral("(?![A-Za-z0-9-])"))
        .match(text)
        .hasMatch();
}

} // namespace

class TestManualPages final : public QObject
{
    Q_OBJECT

private slots:
    void pageDescribesEveryCommand()
    {
        const QStringList listed = commands();
        QVERIFY2(listed.size() >= 6, help({}).constData());
        const QMap<QString, QString> page = sections(QStringLiteral("zembrax-cli.1"));
        for (const QString &command : listed)
            QVERIFY2(page.contains(command), qPrintable("no section for " + command));
    }

    void pageDescribesEveryOption_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("zembrax-cli") << QString();
        for (const QString &command : commands())
            QTest::newRow(qPrintable(command)) << command;
    }

    void pageDescribesEveryOption()
    {
        QFETCH(QString, command);
        const QByteArray helpText = help(command);
        const QStringList options = optionsNamed(helpText);
        QVERIFY2(options.contains(QStringLiteral("--help")), helpText.constData());
        const QMap<QString, QString> page = sections(QStringLiteral("zembrax-cli.1"));
        // The program's own help names the commands' options too, in their synopses.
        const QString described = command.isEmpty()
                                      ? QStringList(page.values()).join(u'\n')
                                      : page.value(QStringLiteral("OPTIONS")) + page.value(command);
        const QString asked =
            (command.isEmpty() ? QStringLiteral("zembrax-cli") : "zembrax-cli " + command) +
            QStringLiteral(" --help");
        for (const QString &option : options)
            QVERIFY2(names(described, option),
                     qPrintable(option + " of \"" + asked + "\" is not in the page"));
    }

    void manReadsPagesWithoutWarnings_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("zembrax") << "zembrax.1";
        QTest::newRow("zembrax-cli") << "zembrax-cli.1";
    }

    void manReadsPagesWithoutWarnings()
    {
        QFETCH(QString, page);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("MANROFFSEQ"), QString());
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        const CommandRun read = runCommand(
            QStringLiteral("man"), {"--warnings", "-E", "UTF-8", "-l", kPages + page}, environment);
        QCOMPARE(read.exitCode, 0);
        QVERIFY2(read.err.isEmpty(), read.err.constData());
        QVERIFY(read.out.contains("NAME"));
    }
};

QTEST_GUILESS_MAIN(TestManualPages)
#include "tst_manualpages.moc"
