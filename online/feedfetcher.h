// The RSS feeds of the settings, all fetched at once, one request each; every feed that answers
// is handed on in the order of the answers. A new round drops the answers of the previous one
// that still come, so that no feed is listed twice.
#pragma once

#include "rssfeed.h"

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
    QNetworkAccessManager &m_network;
    // The requests of the running round; gone with the next round or with their answer.
    QObject *m_round = nullptr;
};

} // namespace zembrax
