// A real opentracker on a free loopback port, for the tests of the scrape and reachability
// checks. Debian's opentracker serves only the info-hashes of its white list, so the hashes to
// track are given at start.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zembrax::torrent::test {

class OpenTrackerProcess final
{
public:
    OpenTrackerProcess() = default;
    ~OpenTrackerProcess();
    OpenTrackerProcess(const OpenTrackerProcess &) = delete;
    OpenTrackerProcess &operator=(const OpenTrackerProcess &) = delete;

    // Starts it with these raw info-hashes allowed; false (with error()) when it did not come up.
    [[nodiscard]] bool start(const QList<QByteArray> &allowedInfoHashes);
    void stop();

    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] QString announceUrl() const;
    [[nodiscard]] const QString &error() const { return m_error; }

    // Announces a seed of the torrent, so that the tracker counts it; false when refused.
    [[nodiscard]] bool announceSeed(const QByteArray &infoHash, quint16 peerPort);

    // A loopback port that nothing listens on right now.
    [[nodiscard]] static quint16 freePort();

private:
    QProcess m_process;
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace zembrax::torrent::test
