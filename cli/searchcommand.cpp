// zembrax-cli search: one live search over the engines of a program folder, headless. Accepted
// records go to stdout as they arrive, one line of twelve tab-separated fields, or with --json as
// one JSON array once the search has ended; status rows ("Trwa wyszukiwanie . . .", nothing
// found) are never among them. When the search has ended, stderr gets one line per engine. With
// --save, the finished tab (its rows, or the status row of a search that found nothing) is also
// written to a saved result list.
#include "commandparsing.h"
#include "commands.h"

#include "languagetexts.h"
#include "programcore.h"
#include "resultjson.h"
#include "resultlistfile.h"
#include "searchsession.h"
#include "shippedfiles.h"
#include "terminationnotifier.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace zembrax::cli {

namespace {

struct SearchArguments
{
    std::optional<QString> folder;
    QString saveTo;
    QString phrase;
    bool json = false;
};

// The arguments; nothing, with the exit code set, when the command ends while parsing.
std::optional<SearchArguments> parseArguments(const QStringList &arguments, int &exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Searches every enabled engine of a program folder; accepted records go to stdout, one "
        "line of tab-separated fields each (or, with --json, one JSON array at the end), and "
        "one line per engine to stderr at the end."));
    const QCommandLineOption dir(QStringLiteral("dir"),
                                 QStringLiteral("The program folder (default: %1).")
                                     .arg(QLatin1String(kProgramFolderDefault)),
                                 QStringLiteral("FOLDER"));
    parser.addOption(dir);
    const QCommandLineOption save(
        QStringLiteral("save"),
        QStringLiteral("Also write the finished tab to FILE as a saved result list (.zbr)."),
        QStringLiteral("FILE"));
    parser.addOption(save);
    const QCommandLineOption json(
        QStringLiteral("json"),
        QStringLiteral("Print the results as one JSON array of objects once the search has "
                       "ended: the twelve fields under camelCase keys, the sort keys as numbers, "
                       "and \"engine\", the plug-in library that found the row."));
    parser.addOption(json);
    parser.addPositionalArgument(QStringLiteral("PHRASE"), QStringLiteral("What to search for."));
    // Options come before the phrase; what follows its first word is the phrase, "--" and all.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (const std::optional<int> parseExit = parseCommandLine(parser, arguments, kSearchUsage)) {
        exitCode = *parseExit;
        return std::nullopt;
    }
    SearchArguments parsed;
    if (parser.isSet(dir))
        parsed.folder = parser.value(dir);
    parsed.saveTo = parser.value(save);
    parsed.json = parser.isSet(json);
    parsed.phrase = parser.positionalArguments().join(u' ');
    if (parsed.phrase.isEmpty()) {
        exitCode = usageError({}, kSearchUsage);
        return std::nullopt;
    }
    if (parsed.folder && !QFileInfo(*parsed.folder).isDir()) {
        exitCode = usageError("no such folder: " + *parsed.folder, kSearchUsage);
        return std::nullopt;
    }
    return parsed;
}

void printJson(const ResultTab &tab, const QStringList &engineOfRow)
{
    QList<ResultRecord> results;
    QStringList engines;
    for (int row = 0; row < tab.model().rowCount(); ++row) {
        if (!tab.isStatusRow(row)) {
            results.append(tab.model().record(row));
            engines.append(engineOfRow.value(row));
        }
    }
    const QByteArray json = resultsToJson(results, engines);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fflush(stdout);
}

} // namespace

int runSearch(const QStringList &arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    int parseExit = kExitUsage;
    const std::optional<SearchArguments> parsed = parseArguments(arguments, parseExit);
    if (!parsed)
        return parseExit;

    // Before the program's network starts its threads, so that they leave Ctrl+C to this one.
    TerminationNotifier termination;
    bool interrupted = false;
    QObject::connect(&termination, &TerminationNotifier::terminationRequested, [&interrupted] {
        interrupted = true;
        QCoreApplication::quit();
    });
    // Only what a search needs: no online services, no chat, no update check.
    ProgramCore core(ProgramFolder::choose(parsed->folder));
    (void)bringShippedFiles(core.folder());
    core.start();
    const EngineList &engines = core.engines();
    SearchSession &session = core.session();

    QMap<QString, QString> outcomes;
    int exitCode = kExitOk;
    QString tabName;
    ResultTab *tab = nullptr;
    // The library of every row of the tab: an engine's accepted rows are the last ones of the
    // tab when its answer is reported.
    QStringList engineOfRow;
    QObject::connect(&session, &SearchSession::engineAnswered,
                     [&](const PendingRequest &request, int acceptedRows) {
                         outcomes[request.libraryFile] =
                             QStringLiteral("ok\t") + QString::number(acceptedRows);
                         if (!tab || request.tabName != tabName)
                             return;
                         const int rows = tab->model().rowCount();
                         engineOfRow.resize(rows);
                         for (int row = std::max(0, rows - acceptedRows); row < rows; ++row)
                             engineOfRow[row] = request.libraryFile;
                     });
    QObject::connect(&session, &SearchSession::engineFailed,
                     [&](const PendingRequest &request, const QString &reason, const QString &) {
                         outcomes[request.libraryFile] = QStringLiteral("failed\t") + reason;
                     });
    QObject::connect(&session, &SearchSession::pluginMessage,
                     [&](const QString &engineName, const QString &message) {
                         err << engineName << ": " << message << '\n';
                     });
    QObject::connect(&session, &SearchSession::searchStartFailed, [&](const QString &message) {
        err << message << '\n';
        exitCode = kExitFailed;
    });
    QObject::connect(&session, &SearchSession::searchEnded,
                     [&](const QString &, const QString &ended) {
                         if (ended == tabName)
                             QCoreApplication::quit();
                     });

    tab = session.startSearch(parsed->phrase, SearchSession::Mode::Live);
    if (!tab)
        return exitCode == kExitOk ? kExitFailed : exitCode;
    tabName = tab->tabName();
    if (engines.enabledCount() == 0) {
        err << text(Text::str_noengines) << '\n';
        return kExitFailed;
    }
    if (!parsed->json) {
        QObject::connect(
            &tab->model(), &QAbstractItemModel::rowsInserted,
            [&](const QModelIndex &, int first, int last) {
                for (int row = first; row <= last; ++row) {
                    const ResultRecord &record = tab->model().record(row);
                    out << QStringList(record.fields.begin(), record.fields.end()).join(u'\t')
                        << '\n';
                }
                out.flush();
            });
    }
    QCoreApplication::exec();
    // Stopped: the requests still out are dropped with the session, and no half list is saved.
    if (interrupted)
        return kExitInterrupted;

    if (parsed->json)
        printJson(*tab, engineOfRow);
    for (const EngineEntry &engine : engines.entries()) {
        if (engine.enabled)
            err << engine.libraryFile << '\t' << outcomes.value(engine.libraryFile) << '\n';
    }
    if (!parsed->saveTo.isEmpty()) {
        bool rowsLeftOut = false;
        if (!SaveResultList(tab->model().records(), parsed->saveTo, &rowsLeftOut)) {
            err << "cannot write " << parsed->saveTo << '\n';
            return kExitFailed;
        }
        if (rowsLeftOut)
            err << formatText(text(Text::list_rows_left_out), {QString::number(kMaxSavedRows)})
                << '\n';
    }
    return exitCode;
}

} // namespace zembrax::cli
