#include "feedfetcher.h"

#include "filedownload.h"
#include "httpgetter.h"

#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace zembrax {

FeedFetcher::FeedFetcher(QNetworkAccessManager &network, QObject *parent)
    : QObject(parent), m_network(network)
{
}

void FeedFetcher::fetchAll(const QStringList &addresses, std::chrono::milliseconds timeout)
{
    // Deleting the round's getters cancels their requests: nothing of it arrives any more.
    delete m_round;
    m_reading.clear();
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
                    read(body, contentType);
                });
        connect(getter, &HttpGetter::failed, getter, &QObject::deleteLater);
        getter->start(address, timeout);
    }
}

void FeedFetcher::read(const QByteArray &body, const QByteArray &contentType)
{
    auto *reading = new QFutureWatcher<Feed>(m_round);
    m_reading.append(reading);
    connect(reading, &QFutureWatcherBase::finished, this, &FeedFetcher::handOnWhatIsRead);
    // A reading of a round that has ended runs to its end on the worker; its watcher is gone, so
    // its feed goes nowhere.
    auto promise = std::make_shared<QPromise<Feed>>();
    reading->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, body, contentType] {
        promise->addResult(parseFeed(decodeFeed(body, contentType)));
        promise->finish();
    });
}

void FeedFetcher::handOnWhatIsRead()
{
    // A feed read before one that answered earlier waits for it.
    while (!m_reading.isEmpty() && m_reading.first()->isFinished()) {
        QFutureWatcher<Feed> *reading = m_reading.takeFirst();
        const Feed feed = reading->result();
        reading->deleteLater();
        emit feedArrived(feed);
    }
}

} // namespace zembrax
