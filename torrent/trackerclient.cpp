/*
 * Runs two tracker checks that return their outcome directly, each waiting on a local event loop
 * so that other events are still handled. While a check waits, m_loop points to its loop, and
 * abort() uses that and m_aborted to end the wait. The scrape check turns the announce address
 * into a scrape address, fetches it and sorts the reply into one outcome kind; the status check
 * only opens a TCP connection and drops it. Both share the same two members, so checks on one
 * object must not overlap.
 */
#include "trackerclient.h"

#include "bytestream.h"
#include "languagetexts.h"
#include "trackeraddress.h"
#include "trackerscrape.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QUrl>

namespace zembrax::torrent {

namespace {

// The parser reports a missing count as -1, which is shown as "0".
QString countText(std::int32_t count)
{
    return QString::number(count < 0 ? 0 : count);
}

} // namespace

// A manager made here is a child of this object and goes with it; one passed in is not taken over.
TrackerClient::TrackerClient(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent), m_manager(manager != nullptr ? manager : new QNetworkAccessManager(this))
{
}

TrackerClient::~TrackerClient()
{
    abort();
}

void TrackerClient::abort()
{
    // The flag is set before the loop quits, so the code after exec() can tell an abort from an
    // answer. Each wait clears it first, so an abort between checks does not affect the next one.
    m_aborted = true;
    if (m_loop)
        m_loop->quit();
}

SeedsPeersOutcome TrackerClient::CheckSeedsPeers(const QString &announce,
                                                 const QByteArray &infoHash,
                                                 const QString &infoHashHex)
{
    using Kind = SeedsPeersOutcome::Kind;
    SeedsPeersOutcome outcome;
    emit statusText(text(Text::str_check));
    const QByteArray announceBytes = announce.toUtf8();
    const ScrapeAddress scrape = ScrapeAddressOf(
        std::string_view(announceBytes.constData(), static_cast<std::size_t>(announceBytes.size())),
        std::string_view(infoHash.constData(), static_cast<std::size_t>(infoHash.size())));
    if (scrape.Error) {
        if (*scrape.Error == ScrapeAddressError::NotAnnounce) {
            outcome.kind = Kind::NotScrapable;
            outcome.message = text(Text::torrent_scraple_error);
        } else {
            outcome.kind = Kind::NoAddress;
        }
        emit statusText(QString());
        return outcome;
    }

    // The address already holds "%" escapes for the raw hash bytes, so it is read as encoded.
    QNetworkRequest request(QUrl::fromEncoded(QByteArray::fromStdString(scrape.Address)));
    request.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);
    request.setRawHeader("Accept", kAccept);
    QNetworkReply *reply = m_manager->get(request);
    QEventLoop loop;
    m_loop = &loop;
    m_aborted = false;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that is already finished might not signal again, and the loop would then have
    // nothing to end it.
    if (!reply->isFinished())
        loop.exec();
    m_loop = nullptr;
    // A reply that finished before the abort was seen is still used as the answer.
    if (m_aborted && !reply->isFinished()) {
        reply->abort();
        reply->deleteLater();
        outcome.kind = Kind::Aborted;
        emit statusText(QString());
        return outcome;
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray body = reply->readAll();
    // Without a valid status no HTTP answer arrived. A status such as 204 takes the next branch
    // instead and shows its reason phrase.
    if (!status.isValid() || status.toInt() >= 400) {
        outcome.kind = Kind::RequestFailed;
        outcome.message = text(Text::torrent_error_server);
    } else if (status.toInt() != 200) {
        outcome.kind = Kind::HttpStatus;
        outcome.message = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    } else {
        TTrackerScrape parser;
        MemoryStream stream(
            std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
        // Errors matters only when this is false: a true result may still have messages about
        // single entries that were skipped.
        if (!parser.ParseAnswer(stream)) {
            outcome.kind = Kind::InvalidAnswer;
            QStringList lines;
            for (const std::string &error : parser.Errors)
                lines << QString::fromStdString(error);
            outcome.message = lines.join(u'\n');
        } else if (const TTrackerFile *file = parser.find(infoHashHex.toStdString())) {
            outcome.kind = Kind::Counts;
            outcome.seeds = countText(file->CompleteCount);
            outcome.peers = countText(file->IncompleteCount);
        } else {
            outcome.kind = Kind::NotOnTracker;
            outcome.message = text(Text::torrent_exists_server);
        }
    }
    reply->deleteLater();
    emit statusText(QString());
    return outcome;
}

TrackerStatusOutcome TrackerClient::CheckTrackerStatus(const QString &address)
{
    TrackerStatusOutcome outcome;
    emit statusText(text(Text::str_check_tracker));
    const QByteArray bytes = address.toUtf8();
    const HostPort hostPort =
        SplitHostPort(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    const std::optional<int> port = portNumber(hostPort.Port);
    // Without a usable port and host no socket is opened, and the tracker counts as offline.
    if (port && !hostPort.Host.empty()) {
        QTcpSocket socket;
        // Whether the tracker itself answers, not a proxy in between.
        socket.setProxy(QNetworkProxy::NoProxy);
        QEventLoop loop;
        m_loop = &loop;
        m_aborted = false;
        connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
        connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
        socket.connectToHost(QString::fromStdString(hostPort.Host), static_cast<quint16>(*port));
        // A connection that fails or succeeds at once has already called quit(), which does
        // nothing before exec(); waiting then could last forever.
        if (socket.state() != QAbstractSocket::UnconnectedState &&
            socket.state() != QAbstractSocket::ConnectedState)
            loop.exec();
        m_loop = nullptr;
        outcome.online = !m_aborted && socket.state() == QAbstractSocket::ConnectedState;
        socket.abort();
    }
    outcome.message = text(Text::tracker_status) +
                      (outcome.online ? QStringLiteral(" Online") : QStringLiteral(" Offline"));
    emit statusText(outcome.message);
    return outcome;
}

} // namespace zembrax::torrent
