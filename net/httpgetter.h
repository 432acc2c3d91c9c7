// One asynchronous HTTP GET: a named, tagged request that reports its body or its failure.
// Connection errors, the time-out, a page over the size limit and an empty body count as
// failures; a body counts as an answer whatever the HTTP status, unless the request says that an
// error status fails. The time-out covers the whole
// request, so a site that trickles its page cannot hold a search open; the size limit stops a
// site that streams without end before it fills the memory.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace zembrax {

// The product name the program sends as its user agent.
inline constexpr char kUserAgent[] = "Zembrax";

class HttpGetter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpGetter)

public:
    // The largest page a request accepts, declared or received, unless set lower.
    static constexpr qint64 kMaxBodyBytes = 64 * 1024 * 1024;

    HttpGetter(QNetworkAccessManager &network, const QString &name, int tag,
               QObject *parent = nullptr);
    ~HttpGetter() override;

    [[nodiscard]] int tag() const { return m_tag; }
    [[nodiscard]] const QUrl &address() const { return m_address; }
    // Replaces kUserAgent for the requests that follow.
    void setUserAgent(const QByteArray &userAgent) { m_userAgent = userAgent; }
    // An HTTP status of 400 or above fails: an error page is no list, notice or file. A search
    // site's page goes to its plug-in whatever its status.
    void setErrorStatusFails(bool fails) { m_errorStatusFails = fails; }
    // Small answers (a notice, a feed) need no more than this.
    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }

    void start(const QUrl &address, std::chrono::milliseconds timeout);
    [[nodiscard]] bool isRunning() const { return !m_reply.isNull(); }
    // Ends the transfer; neither signal comes afterwards.
    void cancel();

signals:
    void answered(const QByteArray &body, const QByteArray &contentType);
    void failed(const QString &reason);

private:
    void onFinished();
    void fail(const QString &reason);
    [[nodiscard]] bool overLimit(qint64 bytes) const { return bytes > m_maxBodyBytes; }

    QNetworkAccessManager &m_network;
    int m_tag;
    QUrl m_address;
    QByteArray m_userAgent = kUserAgent;
    bool m_errorStatusFails = false;
    qint64 m_maxBodyBytes = kMaxBodyBytes;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
};

} // namespace zembrax
