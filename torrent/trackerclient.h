// The program's two conversations with a tracker: the scrape check (how many seeds and peers a
// torrent has, over HTTP) and the reachability check (can a TCP connection to the tracker be
// opened). Both block their caller the way the windows want it: they wait on a local event loop,
// so the window keeps repainting and taking input meanwhile. Neither has a time-out of its own;
// abort() ends a check that is waiting (a window does that when it closes).
//
// Results carry the outcome text that the window shows, in the active language.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QEventLoop;
class QNetworkAccessManager;

namespace zembrax::torrent {

struct SeedsPeersOutcome
{
    enum class Kind {
        Counts,        // Seeds and Peers are set
        NoAddress,     // no "/" in the address: nothing to report
        NotScrapable,  // the last path segment is not "announce"
        NotOnTracker,  // the tracker answered without this torrent
        RequestFailed, // no connection, or an HTTP error status
        HttpStatus,    // a completed answer other than 200: Message is its status text
        InvalidAnswer, // Message holds the parser's errors, one per line
        Aborted,
    };
    Kind kind = Kind::RequestFailed;
    QString seeds;
    QString peers;
    QString message; // the text to show; empty for Counts, NoAddress and Aborted
};

struct TrackerStatusOutcome
{
    bool online = false;
    QString message; // "Tracker jest aktualinie Online" / "... Offline" in the active language
};

class TrackerClient final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackerClient)

public:
    inline static const QByteArray kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";
    inline static const QByteArray kAccept = "text/html, */*";

    // Uses `manager` for HTTP (the program's shared one, which knows the proxy), else its own.
    explicit TrackerClient(QNetworkAccessManager *manager = nullptr, QObject *parent = nullptr);
    ~TrackerClient() override;

    [[nodiscard]] SeedsPeersOutcome CheckSeedsPeers(const QString &announce,
                                                    const QByteArray &infoHash,
                                                    const QString &infoHashHex);
    [[nodiscard]] TrackerStatusOutcome CheckTrackerStatus(const QString &address);

    // Ends the check that is waiting; it returns Aborted (or offline).
    void abort();

signals:
    // The status line while a check runs: its progress text, then "" when it ends.
    void statusText(const QString &text);

private:
    QNetworkAccessManager *m_manager;
    QPointer<QEventLoop> m_loop;
    bool m_aborted = false;
};

} // namespace zembrax::torrent
