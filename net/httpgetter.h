// One asynchronous HTTP GET whose answer is its body: a named request that reports the page or
// its failure. Connection errors, the time-out, a page over the size limit and an empty body
// count as failures; an error status fails only where the options say so (a search site's page
// goes to its plug-in whatever its status).
#pragma once

#include "httprequest.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;

namespace zembrax {

class HttpGetter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpGetter)

public:
    static constexpr qint64 kMaxBodyBytes = HttpOptions::kMaxBytes;

    HttpGetter(QNetworkAccessManager &network, const QString &name, QObject *parent = nullptr);
    HttpGetter(QNetworkAccessManager &network, const QString &name, const HttpOptions &options,
               QObject *parent = nullptr);

    [[nodiscard]] const QUrl &address() const { return m_request.address(); }
    // Replaces kUserAgent for the requests that follow.
    void setUserAgent(const QByteArray &userAgent);

    void start(const QUrl &address, std::chrono::milliseconds timeout);
    [[nodiscard]] bool isRunning() const { return m_request.isRunning(); }
    // Ends the transfer; neither signal comes afterwards.
    void cancel();

signals:
    void answered(const QByteArray &body, const QByteArray &contentType);
    void failed(const QString &reason);

private:
    void onEnded(HttpRequest::End end);

    HttpRequest m_request;
    QByteArray m_body;
};

} // namespace zembrax
