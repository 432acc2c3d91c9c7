#include "httpgetter.h"

#include "languagetexts.h"

namespace zembrax {

HttpGetter::HttpGetter(QNetworkAccessManager &network, const QString &name, QObject *parent)
    : HttpGetter(network, name, HttpOptions(), parent)
{
}

HttpGetter::HttpGetter(QNetworkAccessManager &network, const QString &name,
                       const HttpOptions &options, QObject *parent)
    : QObject(parent), m_request(network, options)
{
    setObjectName(name);
    connect(&m_request, &HttpRequest::received, this,
            [this](const QByteArray &bytes) { m_body += bytes; });
    connect(&m_request, &HttpRequest::ended, this, &HttpGetter::onEnded);
}

void HttpGetter::setUserAgent(const QByteArray &userAgent)
{
    HttpOptions options = m_request.options();
    options.userAgent = userAgent;
    m_request.setOptions(options);
}

void HttpGetter::start(const QUrl &address, std::chrono::milliseconds timeout)
{
    m_body.clear();
    m_request.start(address, timeout);
}

void HttpGetter::cancel()
{
    m_request.cancel();
    m_body.clear();
}

void HttpGetter::onEnded(HttpRequest::End end)
{
    const QByteArray body = std::exchange(m_body, QByteArray());
    const QString &networkError = m_request.errorString();
    switch (end) {
    case HttpRequest::End::Answered:
        if (!body.isEmpty())
            emit answered(body, m_request.contentType());
        else
            emit failed(networkError.isEmpty() ? text(Text::str_empty_answer) : networkError);
        break;
    case HttpRequest::End::TooLarge:
        emit failed(text(Text::str_page_too_large));
        break;
    case HttpRequest::End::TimedOut:
        emit failed(text(Text::str_timeout));
        break;
    case HttpRequest::End::Refused:
    case HttpRequest::End::Failed:
        emit failed(networkError);
        break;
    }
}

} // namespace zembrax
