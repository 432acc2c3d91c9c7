#include "httprequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace zembrax {

namespace {

bool isRedirect(int status)
{
    return status >= 300 && status < 400;
}

} // namespace

HttpRequest::HttpRequest(QNetworkAccessManager &network, HttpOptions options, QObject *parent)
    : QObject(parent), m_network(network), m_options(std::move(options))
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { end(End::TimedOut); });
}

HttpRequest::~HttpRequest()
{
    cancel();
}

void HttpRequest::start(const QUrl &address, std::chrono::milliseconds timeout)
{
    cancel();
    m_address = address;
    m_began = false;
    m_refused = false;
    m_status = 0;
    m_declared = -1;
    m_received = 0;
    m_contentType.clear();
    m_errorString.clear();
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_options.userAgent);
    request.setRawHeader("Accept", "*/*");
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpRequest::onHead);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpRequest::onData);
    connect(m_reply, &QNetworkReply::finished, this, &HttpRequest::onFinished);
    m_deadline.setInterval(timeout);
    m_deadline.start();
}

void HttpRequest::cancel()
{
    m_deadline.stop();
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void HttpRequest::heardFrom()
{
    if (m_options.deadline == Deadline::Silence)
        m_deadline.start();
}

void HttpRequest::onHead()
{
    heardFrom();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || isRedirect(status))
        return;
    m_began = true;
    m_status = status;
    m_contentType = m_reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    const QVariant declared = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (declared.isValid())
        m_declared = declared.toLongLong();
    // A refusal ends with the reply's own error; aborting ahead of it makes Qt report it twice.
    m_refused = m_options.errorStatusFails && status >= 400;
    if (!m_refused && m_declared > m_options.maxBytes)
        end(End::TooLarge);
}

void HttpRequest::onData()
{
    const QByteArray bytes = m_reply->readAll();
    if (bytes.isEmpty())
        return;
    heardFrom();
    // A refused answer's error page is dropped, but it counts: nothing else ends one that never
    // stops under the silence deadline.
    m_received += bytes.size();
    if (m_received > m_options.maxBytes)
        end(End::TooLarge);
    else if (!m_refused)
        emit received(bytes);
}

void HttpRequest::onFinished()
{
    if (!m_reply)
        return;
    const QNetworkReply::NetworkError error = m_reply->error();
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    m_began = m_began || status.isValid();
    m_status = status.toInt();
    if (error != QNetworkReply::NoError)
        m_errorString = m_reply->errorString();
    // Errors below 200 are failed transfers (connection, TLS, proxy, cut short); the rest are
    // the answer's own, which a page survives where error statuses do not fail.
    if (error != QNetworkReply::NoError && error < 200) {
        end(End::Failed);
        return;
    }
    onData();
    if (!m_reply)
        return;
    if (m_refused)
        end(End::Refused);
    else if (m_options.errorStatusFails && error != QNetworkReply::NoError)
        end(End::Failed);
    else
        end(End::Answered);
}

void HttpRequest::end(End end)
{
    cancel();
    emit ended(end);
}

} // namespace zembrax
