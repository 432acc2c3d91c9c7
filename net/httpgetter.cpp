/*
 * Sends one GET at a time and leaves the body in the reply's buffer until onFinished sorts the
 * outcome into answered or failed. The deadline and the size limit stop a request early through
 * fail, which cancels before it signals, so a request reports at most once. Starting again drops a
 * running request without a signal.
 */
#include "httpgetter.h"

#include "languagetexts.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace zembrax {

HttpGetter::HttpGetter(QNetworkAccessManager &network, const QString &name, int tag,
                       QObject *parent)
    : QObject(parent), m_network(network), m_tag(tag)
{
    setObjectName(name);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { fail(text(Text::str_timeout)); });
}

HttpGetter::~HttpGetter()
{
    cancel();
}

void HttpGetter::start(const QUrl &address, std::chrono::milliseconds timeout)
{
    cancel();
    m_address = address;
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    request.setRawHeader("Accept", "*/*");
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::finished, this, &HttpGetter::onFinished);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant declared = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (declared.isValid() && overLimit(declared.toLongLong()))
            fail(text(Text::str_page_too_large));
    });
    // What is buffered counts after decompression, so a small compressed answer that inflates
    // without end is stopped too.
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        // Nothing is read before onFinished, so the bytes available are the whole body so far.
        if (overLimit(m_reply->bytesAvailable()))
            fail(text(Text::str_page_too_large));
    });
    m_deadline.start(timeout);
}

void HttpGetter::cancel()
{
    m_deadline.stop();
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    // Must come before abort, which emits finished synchronously and would report a cancelled
    // request.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void HttpGetter::fail(const QString &reason)
{
    cancel();
    emit failed(reason);
}

void HttpGetter::onFinished()
{
    m_deadline.stop();
    QNetworkReply *reply = m_reply;
    // Cleared before any signal goes out, so a slot sees isRunning as false and may call start.
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();
    const QNetworkReply::NetworkError error = reply->error();
    // Errors below 200 are transport failures (connection, TLS, proxy); the rest are HTTP
    // statuses, which still deliver the site's page.
    const bool transportFailure = error != QNetworkReply::NoError && error < 200;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = transportFailure ? QByteArray() : reply->readAll();
    // A 404 arrives as error 203, which is no transport failure: its page goes out through
    // answered unless m_errorStatusFails is set.
    if (transportFailure || (m_errorStatusFails && status >= 400)) {
        emit failed(reply->errorString());
    } else if (body.isEmpty()) {
        // An error status without a body lands here and gives Qt's error text; the wording for an
        // empty answer is kept for a request without error.
        emit failed(error == QNetworkReply::NoError ? text(Text::str_empty_answer)
                                                    : reply->errorString());
    } else {
        emit answered(body, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    }
}

} // namespace zembrax
