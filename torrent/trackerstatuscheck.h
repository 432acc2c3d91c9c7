// The reachability check: whether a TCP connection to a tracker's host and port opens, straight
// and never through a proxy. See trackercheck.h for the life of a check.
#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

namespace zembrax::torrent {

struct TrackerStatusOutcome
{
    bool online = false;
    // "Tracker jest aktualinie Online" / "... Offline" in the active language; after the
    // time-out, Offline followed by the time-out text in parentheses.
    QString message;
};

class TrackerStatusCheck final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackerStatusCheck)

public:
    // `address` is a tracker address such as "http://host:port/announce"; one that names no
    // HTTP host and port is offline at once.
    explicit TrackerStatusCheck(const QString &address, QObject *parent = nullptr);
    ~TrackerStatusCheck() override;

    // Replaces kTrackerCheckTimeout; set it before the check begins.
    void setTimeout(std::chrono::milliseconds timeout);
    // Ends a running check as offline; does nothing once it has finished.
    void abort();

signals:
    // The status line: the progress text when the check begins, the outcome's message when it
    // ends.
    void statusText(const QString &text);
    void finished(const zembrax::torrent::TrackerStatusOutcome &outcome);

private:
    void begin();
    void finish(bool online, const QString &reason = {});

    QString m_address;
    QTcpSocket m_socket;
    QTimer m_timeout;
    bool m_finished = false;
};

} // namespace zembrax::torrent
