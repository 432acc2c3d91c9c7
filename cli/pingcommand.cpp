// zembrax-cli ping: whether a tracker accepts connections, as the tracker directory tells it.
#include "commandparsing.h"
#include "commands.h"

#include "trackerstatuscheck.h"

#include <QCoreApplication>
#include <QTextStream>

namespace zembrax::cli {

// The answer arrives as a signal, so the command waits in the event loop until the handler prints
// the message and picks the exit code.
int runPing(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tells whether a TCP connection to a tracker's host and port opens."));
    parser.addPositionalArgument(QStringLiteral("URL"),
                                 QStringLiteral("The tracker's address, such as "
                                                "http://tracker.example:6969/announce."));
    if (const std::optional<int> exitCode = parseCommandLine(parser, arguments, kPingUsage))
        return *exitCode;
    const QStringList addresses = parser.positionalArguments();
    // With no address the message stays empty; with two or more, the second is named, so "ping A
    // B" reports B.
    if (addresses.size() != 1)
        return usageError(addresses.size() > 1 ? "unexpected argument " + addresses[1] : QString(),
                          kPingUsage);

    torrent::TrackerStatusCheck check(addresses[0]);
    // Connected before exec() because exit() has no effect until the loop runs. The check lives on
    // this stack frame, which lasts until exec() returns.
    QObject::connect(&check, &torrent::TrackerStatusCheck::finished,
                     [](const torrent::TrackerStatusOutcome &outcome) {
                         QTextStream(stdout) << outcome.message << '\n';
                         QCoreApplication::exit(outcome.online ? kExitOk : kExitFailed);
                     });
    return QCoreApplication::exec();
}

} // namespace zembrax::cli
