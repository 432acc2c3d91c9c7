#include "seedspeerscheck.h"

#include "bytestream.h"
#include "languagetexts.h"
#include "trackeraddress.h"
#include "trackercheck.h"
#include "trackerscrape.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace zembrax::torrent {

namespace {

using Kind = SeedsPeersOutcome::Kind;

// A negative count is shown as 0: -1 gives "0", 12 gives "12".
QString countText(std::int32_t count)
{
    return QString::number(count < 0 ? 0 : count);
}

std::string_view viewOf(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

SeedsPeersOutcome outcomeOfAnswer(QNetworkReply &reply, const QString &infoHashHex)
{
    SeedsPeersOutcome outcome;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status attribute is invalid when no HTTP answer arrived, such as after a refused
    // connection, so that is tested before the number is read. A 404 ends here, while a 204 passes
    // on to the next test and ends as HttpStatus.
    if (!status.isValid() || status.toInt() >= 400) {
        outcome.kind = Kind::RequestFailed;
        outcome.message = text(Text::torrent_error_server);
        return outcome;
    }
    if (status.toInt() != 200) {
        outcome.kind = Kind::HttpStatus;
        outcome.message = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return outcome;
    }
    // viewOf only borrows the bytes, so the body is kept in a local that outlives the stream and
    // the parsing.
    const QByteArray body = reply.readAll();
    TTrackerScrape parser;
    MemoryStream stream(viewOf(body));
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
    return outcome;
}

} // namespace

SeedsPeersCheck::SeedsPeersCheck(const QString &announce, const QByteArray &infoHash,
                                 const QString &infoHashHex, QNetworkAccessManager *manager,
                                 QObject *parent)
    : QObject(parent), m_announce(announce), m_infoHash(infoHash), m_infoHashHex(infoHashHex),
      m_manager(manager != nullptr ? manager : new QNetworkAccessManager(this))
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kTrackerCheckTimeout);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        SeedsPeersOutcome outcome;
        outcome.kind = Kind::RequestFailed;
        outcome.message = text(Text::str_timeout);
        finish(outcome);
    });
    // Deferred, so that the maker connects to statusText and finished before anything is said.
    QMetaObject::invokeMethod(this, &SeedsPeersCheck::begin, Qt::QueuedConnection);
}

// A manager passed in can outlive the check, so the request is cancelled here instead of being
// left running.
SeedsPeersCheck::~SeedsPeersCheck()
{
    m_finished = true;
    dropReply();
}

void SeedsPeersCheck::setTimeout(std::chrono::milliseconds timeout)
{
    m_timeout.setInterval(timeout);
}

void SeedsPeersCheck::abort()
{
    SeedsPeersOutcome outcome;
    outcome.kind = Kind::Aborted;
    finish(outcome);
}

void SeedsPeersCheck::begin()
{
    if (m_finished)
        return;
    emit statusText(text(Text::str_check));
    if (m_finished) // a receiver of the status text aborted the check
        return;
    const ScrapeAddress scrape = scrapeAddressOf(viewOf(m_announce.toUtf8()), viewOf(m_infoHash));
    if (scrape.error) {
        SeedsPeersOutcome outcome;
        if (*scrape.error == ScrapeAddressError::NotAnnounce) {
            outcome.kind = Kind::NotScrapable;
            outcome.message = text(Text::torrent_scraple_error);
        } else {
            outcome.kind = Kind::NoAddress;
        }
        finish(outcome);
        return;
    }
    QNetworkRequest request(QUrl::fromEncoded(QByteArray::fromStdString(scrape.address)));
    request.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);
    request.setRawHeader("Accept", kAccept);
    m_timeout.start();
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &SeedsPeersCheck::onReplyFinished);
}

void SeedsPeersCheck::onReplyFinished()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    if (reply == nullptr)
        return;
    // The deletion is only queued, so the reply can still be read on the next line. With m_reply
    // already null, dropReply inside finish leaves this reply alone.
    reply->deleteLater();
    finish(outcomeOfAnswer(*reply, m_infoHashHex));
}

void SeedsPeersCheck::finish(const SeedsPeersOutcome &outcome)
{
    if (m_finished)
        return;
    // Set before the signals, so a receiver that calls abort meets the guard above and no second
    // outcome is sent.
    m_finished = true;
    m_timeout.stop();
    dropReply();
    emit statusText(QString());
    emit finished(outcome);
}

void SeedsPeersCheck::dropReply()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    if (reply == nullptr)
        return;
    // Aborting emits the reply's finished at once; it must not reach this check any more.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

} // namespace zembrax::torrent
