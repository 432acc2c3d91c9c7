// zembrax-cli: the program's core without windows, for scripts and for checking the core.
#include "commands.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace zembrax::cli;

namespace {

struct Subcommand
{
    const char *name;
    int (*run)(const QStringList &);
    const char *usage;
};

constexpr Subcommand kSubcommands[] = {
    {"search", runSearch, "search [--dir FOLDER] PHRASE    search every enabled engine"},
    {"show", runShow, "show FILE [--json]    what a .torrent file holds"},
    {"create", runCreate,
     "create PATH --tracker URL --output OUT [--piece-length auto|BYTES] [--comment TEXT] "
     "[--alt URL]... [--per-entry]    make .torrent files"},
    {"scrape", runScrape, "scrape FILE [--tracker URL]    seeds and peers from the trackers"},
    {"ping", runPing, "ping URL    whether a tracker accepts connections"},
};

int usage()
{
    QTextStream err(stderr);
    err << "usage: zembrax-cli <command> [arguments]\n\ncommands:\n";
    for (const Subcommand &command : kSubcommands)
        err << "  " << command.usage << '\n';
    return kExitUsage;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zembrax-cli"));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    const QString name = arguments.takeFirst();
    for (const Subcommand &command : kSubcommands) {
        if (name == QLatin1String(command.name))
            return command.run(arguments);
    }
    return usage();
}
