// zembrax-cli search: one live search over the engines of a program folder, headless. Accepted
// records go to stdout as they arrive, one line of twelve tab-separated fields; when the search
// has ended, stderr gets one line per engine.
#include "commands.h"

#include "languagetexts.h"
#include "program.h"
#include "searchsession.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

namespace zembrax::cli {

namespace {

struct SearchArguments
{
    QString folder;
    QString phrase;
};

std::optional<SearchArguments> parseArguments(QStringList arguments, QTextStream &err)
{
    SearchArguments parsed;
    parsed.folder = QCoreApplication::applicationDirPath();
    QStringList words;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == u"--dir") {
            if (arguments.isEmpty()) {
                err << "zembrax-cli search: --dir needs a folder\n";
                return std::nullopt;
            }
            parsed.folder = arguments.takeFirst();
        } else if (argument.startsWith(u"--") && words.isEmpty()) {
            err << "zembrax-cli search: unknown option " << argument << '\n';
            return std::nullopt;
        } else {
            words.append(argument);
        }
    }
    parsed.phrase = words.join(u' ');
    if (parsed.phrase.isEmpty()) {
        err << "usage: zembrax-cli search [--dir FOLDER] PHRASE\n";
        return std::nullopt;
    }
    if (!QFileInfo(parsed.folder).isDir()) {
        err << "zembrax-cli search: no such folder: " << parsed.folder << '\n';
        return std::nullopt;
    }
    return parsed;
}

} // namespace

int runSearch(const QStringList &arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const std::optional<SearchArguments> parsed = parseArguments(arguments, err);
    if (!parsed)
        return kExitUsage;

    Program program(parsed->folder);
    program.start();
    const EngineList &engines = program.engines();
    SearchSession &session = program.session();

    QMap<QString, QString> outcomes;
    int exitCode = kExitOk;
    QString tabName;
    QObject::connect(&session, &SearchSession::engineAnswered,
                     [&](const PendingRequest &request, int acceptedRows) {
                         outcomes[request.libraryFile] =
                             QStringLiteral("ok\t") + QString::number(acceptedRows);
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
    QObject::connect(&session, &SearchSession::searchEnded, [&](const QString &, const QString &ended) {
        if (ended == tabName)
            QCoreApplication::quit();
    });

    ResultTab *tab = session.startSearch(parsed->phrase, SearchSession::Mode::Live);
    if (!tab)
        return exitCode == kExitOk ? kExitFailed : exitCode;
    tabName = tab->tabName();
    if (engines.enabledCount() == 0) {
        err << text(Text::str_noengines) << '\n';
        return kExitFailed;
    }
    QObject::connect(&tab->model(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex &, int first, int last) {
                         for (int row = first; row <= last; ++row) {
                             const ResultRecord &record = tab->model().record(row);
                             out << QStringList(record.fields.begin(), record.fields.end()).join(u'\t')
                                 << '\n';
                         }
                         out.flush();
                     });
    QCoreApplication::exec();

    for (const EngineEntry &engine : engines.entries()) {
        if (engine.enabled)
            err << engine.libraryFile << '\t' << outcomes.value(engine.libraryFile) << '\n';
    }
    return exitCode;
}

} // namespace zembrax::cli
