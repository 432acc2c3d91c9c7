// One HTTP GET over the program's network manager: the request core under the body getter and
// the file download. The user agent, the deadline, the size limit, cancelling and the rule on
// error statuses live here once; the two sinks on top decide only what the bytes become.
//
// The size limit counts what arrives after decompression, so a small compressed answer that
// inflates without end is stopped too; a declared length over the limit stops the answer before
// its first byte. A redirect's own head and body are not the answer: its target answers next.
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
// The agent of the program's asynchronous HTTP component, which the feeds and most requests to
// the maker's server announce.
inline constexpr char kHttpComponentAgent[] = "UtilMind HTTPGet";

// What a deadline measures. A page has the whole request to arrive, so that a site that trickles
// its page cannot hold a search open; a large file may take as long as it keeps coming, and fails
// only once nothing has arrived for the whole time-out.
enum class Deadline {
    WholeRequest,
    Silence,
};

struct HttpOptions
{
    // The largest answer accepted, declared or received, unless set lower.
    static constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

    QByteArray userAgent = kUserAgent;
    // Whether an HTTP status of 400 or above, or any other error the network layer reports, fails
    // the request: an error page is no list, notice, feed or file. Without it only a failed
    // transfer fails, and a search site's page comes whatever its status.
    bool errorStatusFails = false;
    qint64 maxBytes = kMaxBytes;
    Deadline deadline = Deadline::WholeRequest;
};

class HttpRequest final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpRequest)

public:
    enum class End {
        Answered, // the whole answer arrived; its status and size are the sink's to judge
        Refused,  // an error status, where that fails
        TooLarge,
        TimedOut,
        Failed, // no connection, a transfer cut short, or an error of the network layer
    };
    Q_ENUM(End)

    explicit HttpRequest(QNetworkAccessManager &network, HttpOptions options = {},
                         QObject *parent = nullptr);
    ~HttpRequest() override;

    [[nodiscard]] const HttpOptions &options() const { return m_options; }
    // For the requests that follow.
    void setOptions(const HttpOptions &options) { m_options = options; }

    // A running request is cancelled first. ended comes once, never from within start.
    void start(const QUrl &address, std::chrono::milliseconds timeout);
    [[nodiscard]] bool isRunning() const { return !m_reply.isNull(); }
    // Ends the transfer; no signal comes afterwards.
    void cancel();

    [[nodiscard]] const QUrl &address() const { return m_address; }
    // What the latest request brought, for the handler of ended.
    [[nodiscard]] bool began() const { return m_began; } // the server answered, if not in full
    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] qint64 declaredLength() const { return m_declared; } // -1 when none
    [[nodiscard]] qint64 receivedBytes() const { return m_received; }
    [[nodiscard]] const QByteArray &contentType() const { return m_contentType; }
    // The network layer's account of an error; empty when it reported none.
    [[nodiscard]] const QString &errorString() const { return m_errorString; }

signals:
    // The answer's bytes in order, as they come; never those of a refused answer.
    void received(const QByteArray &bytes);
    void ended(zembrax::HttpRequest::End end);

private:
    void onHead();
    void onData();
    void onFinished();
    void heardFrom();
    void end(End end);

    QNetworkAccessManager &m_network;
    HttpOptions m_options;
    QUrl m_address;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    bool m_began = false;
    bool m_refused = false;
    int m_status = 0;
    qint64 m_declared = -1;
    qint64 m_received = 0;
    QByteArray m_contentType;
    QString m_errorString;
};

} // namespace zembrax
