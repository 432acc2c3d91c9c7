// One asynchronous HTTP GET: a named, tagged request that reports its body or its failure.
// Connection errors, a time-out and an empty body count as failures; a body counts as an answer
// whatever the HTTP status. The system proxy (http_proxy, https_proxy, no_proxy) is honoured.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace zembrax {

// The product name the program sends as its user agent.
inline constexpr char kUserAgent[] = "Zembrax";

// The one network access manager of the program's thread, set up for the system proxy.
QNetworkAccessManager &networkAccess();

class HttpGetter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpGetter)

public:
    HttpGetter(const QString &name, int tag, QObject *parent = nullptr);
    ~HttpGetter() override;

    [[nodiscard]] int tag() const { return m_tag; }
    [[nodiscard]] const QUrl &address() const { return m_address; }

    void start(const QUrl &address, std::chrono::milliseconds timeout);
    // Ends the transfer; neither signal comes afterwards.
    void cancel();

signals:
    void answered(const QByteArray &body, const QByteArray &contentType);
    void failed(const QString &reason);

private:
    void onFinished();

    int m_tag;
    QUrl m_address;
    QPointer<QNetworkReply> m_reply;
};

// The address of a search: SearchURL with every placeholder (A-Z folded) replaced by the phrase
// as typed. Characters that cannot stand in a URL are percent-encoded as UTF-8; nothing else
// changes.
[[nodiscard]] QUrl searchAddress(const QString &searchUrl, const QString &phrase);

} // namespace zembrax
