#include "commandparsing.h"

#include "commands.h"

#include <QCoreApplication>
#include <QTextStream>

namespace zembrax::cli {

std::optional<int> parseCommandLine(QCommandLineParser &parser, const QStringList &arguments,
                                    const char *usage)
{
    const QCommandLineOption help = parser.addHelpOption();
    // The parser skips the first argument as the program's name.
    if (!parser.parse(QStringList{QCoreApplication::applicationName()} + arguments))
        return usageError(parser.errorText(), usage);
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        printHelp(parser, usage);
        return kExitOk;
    }
    return std::nullopt;
}

void printHelp(const QCommandLineParser &parser, const char *usage)
{
    // The parser's own synopsis knows neither the command's name nor which options it needs.
    QTextStream(stdout) << "Usage: zembrax-cli " << usage << '\n'
                        << parser.helpText().section(u'\n', 1);
}

int usageError(const QString &message, const char *usage)
{
    QTextStream err(stderr);
    if (!message.isEmpty())
        err << "zembrax-cli: " << message << '\n';
    err << "usage: zembrax-cli " << usage << '\n';
    return kExitUsage;
}

} // namespace zembrax::cli
