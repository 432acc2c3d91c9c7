// zembrax-cli scrape: how many seeds and peers the trackers of a torrent count, one line per
// tracker: its address, a tab, then the counts or the text the details window would show.
#include "commandparsing.h"
#include "commands.h"
#include "torrentfiles.h"

#include "languagetexts.h"
#include "seedspeerscheck.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QTextStream>

#include <functional>

namespace zembrax::cli {

namespace {

using namespace zembrax::torrent;

// The torrent's own trackers in its order, each once.
QStringList trackersOf(const TTorrentFile &model)
{
    QStringList trackers{shown(model.Announce)};
    for (const std::string &address : model.BackupTrackers)
        trackers << shown(address);
    trackers.removeAll(QString());
    trackers.removeDuplicates();
    return trackers;
}

} // namespace

int runScrape(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Asks the trackers of a torrent how many seeds and peers it has."));
    const QCommandLineOption trackerOption(
        QStringLiteral("tracker"), QStringLiteral("Ask this tracker instead of the torrent's own."),
        QStringLiteral("URL"));
    parser.addOption(trackerOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The .torrent file."));
    if (const std::optional<int> exitCode = parseCommandLine(parser, arguments, kScrapeUsage))
        return *exitCode;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return usageError(files.size() > 1 ? "unexpected argument " + files[1] : QString(),
                          kScrapeUsage);

    TTorrentFile model;
    bool loaded = false;
    if (!readTorrent(files[0], model, loaded))
        return kExitFailed;
    QTextStream out(stdout);
    if (!loaded || model.InfoHashHex.empty()) {
        out << text(Text::torrent_unknown_file) << '\n';
        return kExitFailed;
    }
    const QString tracker = parser.value(trackerOption);
    const QStringList trackers = tracker.isEmpty() ? trackersOf(model) : QStringList{tracker};
    if (trackers.isEmpty())
        return kExitFailed;

    // Scrapes go through the proxy that the environment names, like the program's other requests.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager network;
    const QByteArray infoHash = QByteArray::fromStdString(model.InfoHash);
    const QString infoHashHex = QString::fromStdString(model.InfoHashHex);
    bool anyCounts = false;
    qsizetype next = 0;
    // One tracker after the other, so that the lines come in the torrent's order.
    std::function<void()> checkNext = [&] {
        if (next == trackers.size()) {
            QCoreApplication::exit(anyCounts ? kExitOk : kExitFailed);
            return;
        }
        const QString address = trackers[next++];
        auto *check = new SeedsPeersCheck(address, infoHash, infoHashHex, &network, &network);
        QObject::connect(
            check, &SeedsPeersCheck::finished, check,
            [&, check, address](const SeedsPeersOutcome &outcome) {
                out << address << '\t';
                if (outcome.kind == SeedsPeersOutcome::Kind::Counts) {
                    anyCounts = true;
                    out << "seeds " << outcome.seeds << "\tpeers " << outcome.peers;
                } else {
                    out << QString(outcome.message).replace(u'\n', QLatin1String("; "));
                }
                out << '\n';
                out.flush();
                check->deleteLater();
                checkNext();
            });
    };
    checkNext();
    return QCoreApplication::exec();
}

} // namespace zembrax::cli
