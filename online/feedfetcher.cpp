#include "feedfetcher.h"

#include "filedownload.h"
#include "httpgetter.h"

namespace zembrax {

FeedFetcher::FeedFetcher(QNetworkAccessManager &network, QObject *parent)
    : QObject(parent), m_network(network)
{
}

void FeedFetcher::fetchAll(const QStringList &addresses, std::chrono::milliseconds timeout)
{
    // Deleting the round's getters cancels their requests: nothing of it arrives any more.
    delete m_round;
    m_round = new QObject(this);
    emit roundStarted();
    for (const QString &line : addresses) {
        const QUrl address = FileDownload::webAddress(line);
        if (address.isEmpty())
            continue;
        auto *getter = new HttpGetter(
            m_network, QStringLiteral("rss"),
            {.userAgent = kHttpComponentAgent, .errorStatusFails = true, .maxBytes = kMaxBytes},
            m_round);
        connect(getter, &HttpGetter::answered, this,
                [this, getter](const QByteArray &body, const QByteArray &contentType) {
                    getter->deleteLater();
                    emit feedArrived(parseFeed(decodeFeed(body, contentType)));
                });
        connect(getter, &HttpGetter::failed, getter, &QObject::deleteLater);
        getter->start(address, timeout);
    }
}

} // namespace zembrax
