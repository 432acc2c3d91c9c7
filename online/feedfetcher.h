// The RSS feeds of the settings, all fetched at once, one request each; every feed that answers
// is handed on in the order of the answers. A new round drops the answers of the previous one
// that still come, so that no feed is listed twice.
//
// An answer is read on a worker thread: decoding a feed of megabytes and searching it whole for
// the channel's texts takes longer than a frame of the window.
#pragma once

#include "rssfeed.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QStringList>

#include <chrono>

class QNetworkAccessManager;

namespace zembrax {

class FeedFetcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedFetcher)

public:
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

    explicit FeedFetcher(QNetworkAccessManager &network, QObject *parent = nullptr);

    // One request per line that is a web address; the requests of an earlier round end.
    void fetchAll(const QStringList &addresses, std::chrono::milliseconds timeout);

signals:
    // A new round began: what the earlier rounds brought is out of date.
    void roundStarted();
    void feedArrived(const zembrax::Feed &feed);

private:
    void read(const QByteArray &body, const QByteArray &contentType);
    void handOnWhatIsRead();

    QNetworkAccessManager &m_network;
    // The requests and readings of the running round; gone with the next round or once done.
    QObject *m_round = nullptr;
    // The answers of the round being read, in the order in which they came.
    QList<QFutureWatcher<Feed> *> m_reading;
};

} // namespace zembrax
