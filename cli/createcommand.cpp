// zembrax-cli create: .torrent files from a file or folder, through the same creation run as the
// wizard, with a progress bar on a terminal.
#include "commandparsing.h"
#include "commands.h"
#include "creationfailuretext.h"
#include "progressbar.h"
#include "torrentfiles.h"

#include "creationrun.h"
#include "languagetexts.h"
#include "localpath.h"
#include "terminationnotifier.h"
#include "torrentcreation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <optional>
#include <vector>
#include <unistd.h>

namespace zembrax::cli {

namespace {

using namespace zembrax::torrent;

// Both bounds are inclusive: 16 * 1024 is 16384 and 16 * 1024 * 1024 is 16777216. The help and
// error texts of --piece-length spell out the same numbers, so they must change together.
constexpr std::int64_t kSmallestPiece = 16 * 1024;
constexpr std::int64_t kLargestPiece = 16 * 1024 * 1024;

// Exists only for a command line that passed every check in parseArguments. The output is a file
// name, or a folder to write into when perEntry is set and the path is a folder.
struct CreateArguments
{
    CreationSettings settings;
    QString path;
    QString output;
    bool perEntry = false;
};

// The arguments; nothing, with the exit code set, when the command ends while parsing.
std::optional<CreateArguments> parseArguments(const QStringList &arguments, int &exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes a .torrent file of a file or folder, or one for every entry of a folder."));
    const QCommandLineOption tracker(
        QStringLiteral("tracker"), QStringLiteral("The announce address."), QStringLiteral("URL"));
    const QCommandLineOption output(
        QStringLiteral("output"),
        QStringLiteral("The .torrent file to write; with --per-entry, the folder to write into."),
        QStringLiteral("OUT"));
    const QCommandLineOption pieceLength(
        QStringLiteral("piece-length"),
        QStringLiteral("auto, or a power of two from 16384 to 16777216."), QStringLiteral("BYTES"),
        QStringLiteral("auto"));
    const QCommandLineOption comment(QStringLiteral("comment"),
                                     QStringLiteral("The comment; line feeds separate its lines."),
                                     QStringLiteral("TEXT"));
    const QCommandLineOption alternative(
        QStringLiteral("alt"), QStringLiteral("An alternative tracker; may be given again."),
        QStringLiteral("URL"));
    const QCommandLineOption perEntry(
        QStringLiteral("per-entry"),
        QStringLiteral("One torrent for every file and folder directly in PATH."));
    parser.addOptions({tracker, output, pieceLength, comment, alternative, perEntry});
    parser.addPositionalArgument(QStringLiteral("PATH"),
                                 QStringLiteral("The file or folder to share."));
    if (const std::optional<int> parseExit = parseCommandLine(parser, arguments, kCreateUsage)) {
        exitCode = *parseExit;
        return std::nullopt;
    }
    const QStringList paths = parser.positionalArguments();
    if (paths.size() != 1 || !parser.isSet(output) || !parser.isSet(tracker)) {
        exitCode = usageError(paths.size() > 1 ? "unexpected argument " + paths[1] : QString(),
                              kCreateUsage);
        return std::nullopt;
    }
    CreateArguments parsed;
    parsed.path = paths[0];
    parsed.output = parser.value(output);
    parsed.perEntry = parser.isSet(perEntry);
    parsed.settings.tracker = parser.value(tracker).toStdString();
    if (parser.isSet(comment)) {
        std::vector<std::string> lines;
        if (const QString text = parser.value(comment); !text.isEmpty()) {
            for (QString line : text.split(u'\n')) {
                if (line.endsWith(u'\r'))
                    line.chop(1);
                lines.push_back(line.toStdString());
            }
        }
        parsed.settings.comment = TorrentCreation::commentFromLines(lines);
    }
    for (const QString &address : parser.values(alternative)) {
        parsed.settings.alternatives.push_back(address.toStdString());
        parsed.settings.includeAlternatives = true;
    }
    if (const QString text = parser.value(pieceLength); text != QLatin1String("auto")) {
        bool ok = false;
        const qint64 bytes = text.toLongLong(&ok);
        if (!ok || bytes < kSmallestPiece || bytes > kLargestPiece || (bytes & (bytes - 1)) != 0) {
            exitCode = usageError(QStringLiteral("--piece-length takes auto or a power of two "
                                                 "from 16384 to 16777216"),
                                  kCreateUsage);
            return std::nullopt;
        }
        parsed.settings.fixedPieceLength = bytes;
    }
    return parsed;
}

int reportResult(const CreationResult &result, QTextStream &out, QTextStream &err)
{
    const QString output = QString::fromLocal8Bit(result.outputPath.c_str());
    switch (result.status) {
    case CreationStatus::Written:
        out << output << '\n';
        return kExitOk;
    case CreationStatus::Aborted:
        err << output << ": " << text(Text::new_abort) << '\n';
        return kExitFailed;
    case CreationStatus::Failed:
        err << output << ": " << creationFailureText(result.failure) << '\n';
        return kExitFailed;
    }
    return kExitFailed;
}

} // namespace

int runCreate(const QStringList &arguments)
{
    int parseExit = kExitUsage;
    const std::optional<CreateArguments> parsed = parseArguments(arguments, parseExit);
    if (!parsed)
        return parseExit;
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (parsed->settings.tracker.empty()) {
        err << text(Text::new_please_select) << '\n';
        return kExitUsage;
    }

    const std::string source =
        TorrentCreation::trimTrailingSeparator(torrent::toLocalPath(parsed->path));
    const PathKind kind = TorrentCreation::kindOf(source);
    if (kind != PathKind::File && kind != PathKind::Folder) {
        err << text(Text::new_please_name) << '\n';
        return kExitFailed;
    }
    if (parsed->perEntry && kind == PathKind::Folder && !QFileInfo(parsed->output).isDir())
        return usageError("with --per-entry, --output names an existing folder", kCreateUsage);
    CreationRun::Mode mode = CreationRun::Mode::PerEntry;
    if (kind == PathKind::File)
        mode = CreationRun::Mode::SingleFile;
    else if (!parsed->perEntry)
        mode = CreationRun::Mode::Folder;

    // Made before the run starts its worker, so that the worker inherits the blocked Ctrl+C and
    // leaves it to this thread's event loop.
    TerminationNotifier interrupt;
    CreationRun run(parsed->settings);
    QObject::connect(&interrupt, &TerminationNotifier::terminationRequested, &run,
                     &CreationRun::abort);
    ProgressBar progress(::isatty(STDERR_FILENO) == 1);
    progress.follow(run);
    QList<CreationResult> results;
    QObject::connect(&run, &CreationRun::finished, &run,
                     [&results](const QList<CreationResult> &ended) {
                         results = ended;
                         QCoreApplication::quit();
                     });
    run.start(mode, torrent::fromLocalPath(source), parsed->output);
    QCoreApplication::exec();

    int exitCode = kExitOk;
    for (const CreationResult &result : results) {
        if (reportResult(result, out, err) != kExitOk)
            exitCode = kExitFailed;
    }
    return exitCode;
}

} // namespace zembrax::cli
