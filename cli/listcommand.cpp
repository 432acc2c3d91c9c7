// zembrax-cli list: the rows of a saved result list (".zbr"), one line each: the name, then the
// further texts, tab-separated, in UTF-8. A list that cannot be read says why on stderr.
#include "commandparsing.h"
#include "commands.h"

#include "resultlistfile.h"

#include <QTextStream>

namespace zembrax::cli {

namespace {

// A text on one line of the output: tabs and line breaks inside it become spaces.
QString oneLine(QString text)
{
    for (QChar &c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return text;
}

} // namespace

int runList(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints the rows of a saved result list, one line of tab-separated texts "
                       "each: the name, then the further texts."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The .zbr file."));
    if (const std::optional<int> parseExit = parseCommandLine(parser, arguments, kListUsage))
        return *parseExit;
    if (parser.positionalArguments().size() != 1)
        return usageError({}, kListUsage);

    const QString path = parser.positionalArguments().first();
    const LoadedResultList list = LoadResultList(path);
    QTextStream out(stdout);
    for (const ResultRecord &row : list.rows) {
        const int texts = row.isStatus ? ResultRecord::FieldCount - 1 : ResultRecord::FieldCount;
        QStringList line;
        for (int field = 0; field < texts; ++field)
            line.append(oneLine(row.fields[field]));
        out << line.join(u'\t') << '\n';
    }
    out.flush();
    const QString problem = resultListProblem(list.state, path);
    if (problem.isEmpty())
        return kExitOk;
    QTextStream(stderr) << problem << '\n';
    return kExitFailed;
}

} // namespace zembrax::cli
