// The scrape check: how many seeds and peers a tracker counts for one torrent, asked over HTTP.
// See trackercheck.h for the life of a check. The outcome carries the text that the window
// shows, in the active language.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

namespace zembrax::torrent {

struct SeedsPeersOutcome
{
    enum class Kind {
        Counts,        // Seeds and Peers are set
        NoAddress,     // no "/" in the address: nothing to report
        NotScrapable,  // the last path segment is not "announce"
        NotOnTracker,  // the tracker answered without this torrent
        RequestFailed, // no connection, an HTTP error status, or the time-out
        HttpStatus,    // a completed answer other than 200: Message is its status text
        InvalidAnswer, // Message holds the parser's errors, one per line
        Aborted,
    };
    Kind kind = Kind::RequestFailed;
    QString seeds;
    QString peers;
    QString message; // the text to show; empty for Counts, NoAddress and Aborted
};

class SeedsPeersCheck final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SeedsPeersCheck)

public:
    inline static const QByteArray kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";
    inline static const QByteArray kAccept = "text/html, */*";

    // Asks the tracker of `announce` about the torrent with the raw `infoHash`, whose hex form
    // finds it in the answer. HTTP goes through `manager` (the program's shared one, which knows
    // the proxy) when given, else through one of the check's own.
    SeedsPeersCheck(const QString &announce, const QByteArray &infoHash, const QString &infoHashHex,
                    QNetworkAccessManager *manager = nullptr, QObject *parent = nullptr);
    ~SeedsPeersCheck() override;

    // Replaces kTrackerCheckTimeout; set it before the check begins.
    void setTimeout(std::chrono::milliseconds timeout);
    // Ends a running check with Aborted; does nothing once it has finished.
    void abort();

signals:
    // The status line: the progress text when the check begins, "" when it ends.
    void statusText(const QString &text);
    void finished(const zembrax::torrent::SeedsPeersOutcome &outcome);

private:
    void begin();
    void onReplyFinished();
    void finish(const SeedsPeersOutcome &outcome);
    void dropReply();

    QString m_announce;
    QByteArray m_infoHash;
    QString m_infoHashHex;
    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timeout;
    bool m_finished = false;
};

} // namespace zembrax::torrent
