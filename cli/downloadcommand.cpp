// zembrax-cli download: the .torrent files of a saved result list's rows, into one folder, as the
// results view downloads its selected rows. Rows are the lines `zembrax-cli list` prints, counted
// from 1; none named means every result row. Each file that ends gives one line: the row and the
// saved file on stdout, or the row, its name and the reason on stderr.
#include "commandparsing.h"
#include "commands.h"

#include "programcore.h"
#include "resultlistfile.h"
#include "shippedfiles.h"
#include "terminationnotifier.h"
#include "torrentbatchdownload.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace zembrax::cli {

namespace {

struct DownloadArguments
{
    QString list;
    QStringList rows;
    QString folder;
    std::optional<QString> programFolder;
};

// The arguments; nothing, with the exit code set, when the command ends while parsing.
std::optional<DownloadArguments> parseArguments(const QStringList &arguments, int &exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Downloads the .torrent files of a saved result list's rows into a folder, never "
        "replacing a file: a name already taken (letter case ignored) gets \" (2)\", \" (3)\" "
        "... Prints the row and the saved file on stdout, or the row, its name and the reason "
        "on stderr, as each one ends. Exit code 0 when every file was saved, 1 when some "
        "failed, 130 when stopped by Ctrl+C or SIGTERM (the files being downloaded are "
        "dropped)."));
    const QCommandLineOption dir(
        QStringLiteral("dir"),
        QStringLiteral("The folder the .torrent files go to (default: the current folder)."),
        QStringLiteral("FOLDER"));
    const QCommandLineOption programDir(
        QStringLiteral("program-dir"),
        QStringLiteral("The program folder, whose plug-ins read the addresses that only a "
                       "details page gives and whose link history counts the downloads "
                       "(default: %1).")
            .arg(QLatin1String(kProgramFolderDefault)),
        QStringLiteral("FOLDER"));
    parser.addOptions({dir, programDir});
    parser.addPositionalArgument(QStringLiteral("LIST.zbr"), QStringLiteral("The saved list."));
    parser.addPositionalArgument(
        QStringLiteral("ROW"),
        QStringLiteral("A row as `zembrax-cli list` numbers its lines, from 1 (default: every "
                       "result row)."),
        QStringLiteral("[ROW...]"));
    if (const std::optional<int> parseExit = parseCommandLine(parser, arguments, kDownloadUsage)) {
        exitCode = *parseExit;
        return std::nullopt;
    }
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        exitCode = usageError({}, kDownloadUsage);
        return std::nullopt;
    }
    DownloadArguments parsed;
    parsed.list = positional.takeFirst();
    parsed.rows = positional;
    parsed.folder = parser.isSet(dir) ? parser.value(dir) : QDir::currentPath();
    if (parser.isSet(programDir))
        parsed.programFolder = parser.value(programDir);
    for (const QString &folder : {parsed.folder, parsed.programFolder.value_or(parsed.folder)}) {
        if (!QFileInfo(folder).isDir()) {
            exitCode = usageError("no such folder: " + folder, kDownloadUsage);
            return std::nullopt;
        }
    }
    return parsed;
}

// The 0-based rows named, each once, in the order given; nothing, with a message, when one is
// not a row of the list or not a result.
std::optional<QList<int>> chooseRows(const QStringList &named, const QList<ResultRecord> &rows,
                                     QString &problem)
{
    QList<int> chosen;
    if (named.isEmpty()) {
        for (int row = 0; row < rows.size(); ++row) {
            if (!rows[row].isStatus)
                chosen.append(row);
        }
        return chosen;
    }
    const QString range = QStringLiteral(": the list has ") + QString::number(rows.size()) +
                          (rows.size() == 1 ? QStringLiteral(" row") : QStringLiteral(" rows"));
    for (const QString &text : named) {
        // Digits only: no sign, no blanks.
        const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        });
        if (!digits) {
            problem = "not a row number: " + text;
            return std::nullopt;
        }
        // A list holds at most 65535 rows, so a longer number names none.
        const int number = text.size() <= 5 ? text.toInt() : 0;
        if (number < 1 || number > rows.size()) {
            problem = "no row " + text + range;
            return std::nullopt;
        }
        if (rows[number - 1].isStatus) {
            problem = "row " + text + " is a status row, not a result";
            return std::nullopt;
        }
        if (!chosen.contains(number - 1))
            chosen.append(number - 1);
    }
    return chosen;
}

} // namespace

int runDownload(const QStringList &arguments)
{
    int parseExit = kExitUsage;
    const std::optional<DownloadArguments> parsed = parseArguments(arguments, parseExit);
    if (!parsed)
        return parseExit;

    const LoadedResultList list = LoadResultList(parsed->list);
    if (list.state != LoadedResultList::State::Loaded) {
        QTextStream(stderr) << "zembrax-cli: " << resultListProblem(list.state, parsed->list)
                            << '\n';
        return kExitUsage;
    }
    QString problem;
    const std::optional<QList<int>> chosen = chooseRows(parsed->rows, list.rows, problem);
    if (!chosen)
        return usageError(problem, kDownloadUsage);
    if (chosen->isEmpty())
        return kExitOk;

    // Before the program's network starts its threads, so that they leave Ctrl+C to this one.
    TerminationNotifier termination;
    ProgramCore core(ProgramFolder::choose(parsed->programFolder));
    (void)bringShippedFiles(core.folder());
    core.start();

    TorrentBatchDownload batch(core.folder(), core.engines(), core.network());
    batch.setLinkHistoryIndex(&core.linkHistory());
    batch.setRequestTimeout(core.config().requestTimeout);
    QObject::connect(&termination, &TerminationNotifier::terminationRequested, &batch,
                     &TorrentBatchDownload::stop);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QObject::connect(&batch, &TorrentBatchDownload::fileEnded, [&](const TorrentBatchFile &file) {
        const int row = chosen->at(file.item);
        if (file.saved()) {
            out << row + 1 << '\t' << file.path << '\n';
            out.flush();
        } else {
            err << row + 1 << '\t' << list.rows[row][ResultRecord::Name] << '\t' << file.failure
                << '\n';
            err.flush();
        }
    });
    TorrentBatchSummary summary;
    QObject::connect(&batch, &TorrentBatchDownload::finished,
                     [&summary](const TorrentBatchSummary &ended) {
                         summary = ended;
                         QCoreApplication::quit();
                     });
    QList<ResultRecord> records;
    for (const int row : *chosen)
        records.append(list.rows[row]);
    batch.start(records, parsed->folder, TorrentBatchDownload::LinkHistory::Count);
    QCoreApplication::exec();

    if (summary.stopped)
        return kExitInterrupted;
    return summary.failedCount() == 0 ? kExitOk : kExitFailed;
}

} // namespace zembrax::cli
