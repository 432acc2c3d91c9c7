// zembrax-cli show: what a .torrent file holds, as a summary for people or as JSON.
#include "commandparsing.h"
#include "commands.h"
#include "torrentfiles.h"
#include "torrentjson.h"

#include "datetime.h"

#include <QDateTime>
#include <QTextStream>

#include <cstdio>

namespace zembrax::cli {

namespace {

using namespace zembrax::torrent;

// Runs for a torrent that failed to load too: it prints what the model holds, then the errors and
// "Not loaded.", so a partial result can still be read.
void printSummary(const TTorrentFile &model, bool loaded, QTextStream &out)
{
    out << "Name:        " << shown(model.Name) << '\n';
    out << "Info-hash:   " << QString::fromStdString(model.InfoHashHex) << '\n';
    out << "Tracker:     " << shown(model.Announce) << '\n';
    for (const std::string &tracker : model.BackupTrackers)
        out << "Backup:      " << shown(tracker) << '\n';
    if (!model.Comment.empty())
        out << "Comment:     " << shown(model.Comment).trimmed() << '\n';
    // Zero stands for a torrent without a date, and the line is then left out.
    if (model.CreationDate != 0) {
        // The stored seconds, shown as they are stored: no time zone is applied.
        out << "Created:     "
            << QDateTime::fromSecsSinceEpoch(DateTimeToUnixTime(model.CreationDate), Qt::UTC)
                   .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            << '\n';
    }
    out << "Size:        " << model.TotalLength << " bytes in " << model.FileCount
        << (model.FileCount == 1 ? " file" : " files") << '\n';
    out << "Pieces:      " << model.Pieces.size() << " of " << model.PieceLength << " bytes\n";
    if (model.IsMultiFile) {
        out << "Files:\n";
        for (const TTorrentSubFile &file : model.Files) {
            // Path and Name are joined with nothing between them, so Path has to bring its own
            // separator: "docs\" and "a.txt" come out as "docs/a.txt".
            out << "  " << shown(file.Path + file.Name).replace(u'\\', u'/') << "  " << file.Length
                << '\n';
        }
    }
    if (!model.Errors.empty()) {
        out << "Problems:\n";
        for (const std::string &error : model.Errors)
            out << "  " << shown(error) << '\n';
    }
    if (!loaded)
        out << "Not loaded.\n";
}

} // namespace

// The options are settled first, then the file is read once into the model, and one of the two
// printers gets that model together with the load result.
int runShow(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("What a .torrent file holds."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print the metainfo as one JSON object."));
    parser.addOption(json);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The .torrent file."));
    if (const std::optional<int> exitCode = parseCommandLine(parser, arguments, kShowUsage))
        return *exitCode;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError("unexpected argument " + files[1], kShowUsage);
    if (files.isEmpty())
        return usageError({}, kShowUsage);

    TTorrentFile model;
    bool loaded = false;
    // False means the file could not be read and there is nothing to print. A file that was read
    // but not loaded goes on, with loaded false.
    if (!readTorrent(files[0], model, loaded))
        return kExitFailed;
    if (parser.isSet(json)) {
        const QByteArray text = toJson(model, loaded);
        // Written as bytes with an explicit length, so the UTF-8 reaches stdout without a text
        // stream converting it.
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    } else {
        QTextStream out(stdout);
        printSummary(model, loaded, out);
    }
    // The exit code follows the load, even though output was printed in both cases.
    return loaded ? kExitOk : kExitFailed;
}

} // namespace zembrax::cli
