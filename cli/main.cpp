// zembrax-cli: the program's core without windows, for scripts and for checking the core.
#include "commandparsing.h"
#include "commands.h"
#include "programversion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace zembrax::cli;

namespace {

// The run function receives only the arguments after the command's name and returns the process
// exit code.
struct Subcommand
{
    const char *name;
    int (*run)(const QStringList &);
    const char *usage;
    const char *summary;
};

constexpr Subcommand kSubcommands[] = {
    {"search", runSearch, kSearchUsage, "search every enabled engine"},
    {"list", runList, kListUsage, "the rows of a saved result list"},
    {"download", runDownload, kDownloadUsage, "the .torrent files of a saved list's rows"},
    {"show", runShow, kShowUsage, "what a .torrent file holds"},
    {"create", runCreate, kCreateUsage, "make .torrent files"},
    {"scrape", runScrape, kScrapeUsage, "seeds and peers from the trackers"},
    {"ping", runPing, kPingUsage, "whether a tracker accepts connections"},
};

constexpr char kUsage[] = "<command> [arguments]";

QString commandList()
{
    QString list = QStringLiteral("Commands (each takes --help):\n");
    for (const Subcommand &command : kSubcommands) {
        // The two-text form of arg() fills both places in one pass, so a percent sign in a
        // synopsis could not be taken for a placeholder.
        list += QStringLiteral("  %1\n      %2\n")
                    .arg(QLatin1String(command.usage), QLatin1String(command.summary));
    }
    return list;
}

// An empty message leaves out the first line and prints just the synopsis and the commands.
int usage(const QString &message)
{
    QTextStream(stderr) << (message.isEmpty() ? QString() : "zembrax-cli: " + message + '\n')
                        << "usage: zembrax-cli " << kUsage << "\n\n"
                        << commandList();
    return kExitUsage;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The name is also used by parseCommandLine, which puts it in front of a command's arguments
    // for the parser to skip.
    QCoreApplication::setApplicationName(QStringLiteral("zembrax-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEMBRAX_VERSION));

    QCommandLineParser parser;
    // The last line feed is cut because the parser's help text ends the description with its own.
    parser.setApplicationDescription(QStringLiteral("The core of Zembrax without windows.\n\n") +
                                     commandList().chopped(1));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("what to do"),
                                 QLatin1String(kUsage));
    // Everything from the command's name on belongs to the command.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // parse() reports a bad option by returning false, where process() would end the program
    // itself, so the error can go through usage() and exit with 2.
    if (!parser.parse(QCoreApplication::arguments()))
        return usage(parser.errorText());
    // Set only when the option stands before the command's name: in "zembrax-cli create --help" it
    // stays among the positional arguments and create answers it.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        printHelp(parser, kUsage);
        return kExitOk;
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << QCoreApplication::applicationName() << ' '
                            << QCoreApplication::applicationVersion() << '\n';
        return kExitOk;
    }
    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return usage({});
    // Taking the name off the list leaves exactly what the command's own parser expects.
    const QString name = arguments.takeFirst();
    for (const Subcommand &command : kSubcommands) {
        // The match is exact and case-sensitive, so "Show" falls through to the unknown command
        // error.
        if (name == QLatin1String(command.name))
            return command.run(arguments);
    }
    return usage(QStringLiteral("unknown command ") + name);
}
