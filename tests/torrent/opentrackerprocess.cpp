/*
 * Runs opentracker as a child process in a temporary folder and talks to it over loopback HTTP.
 * start() writes the white list, then tries ports until the tracker accepts a connection; the port
 * it settles on feeds announceUrl(), and through it announceSeed(), so both need a successful
 * start() first. stop() ends the process and also clears up between attempts.
 */
#include "opentrackerprocess.h"

#include "trackeraddress.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace zembrax::torrent::test {

// Members are destroyed in reverse order, m_dir before m_process, so the tracker is stopped here
// while its working folder still exists.
OpenTrackerProcess::~OpenTrackerProcess()
{
    stop();
}

// Port 0 lets the system choose. The port is released again on return, so another process may take
// it before the tracker does; start() therefore retries. Returns 0 when listening fails.
quint16 OpenTrackerProcess::freePort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

bool OpenTrackerProcess::start(const QList<QByteArray> &allowedInfoHashes)
{
    const QString program = QStringLiteral("/usr/bin/opentracker");
    if (!QFile::exists(program)) {
        m_error = program + " is missing; scripts/setup installs it";
        return false;
    }
    QFile whiteList(m_dir.filePath("whitelist"));
    if (!whiteList.open(QIODevice::WriteOnly)) {
        m_error = "cannot write the white list";
        return false;
    }
    // One hash per line in hex: 20 raw bytes become 40 characters.
    for (const QByteArray &hash : allowedInfoHashes)
        whiteList.write(hash.toHex() + '\n');
    whiteList.close();
    // Run as root, opentracker changes to an unprivileged user before it reads the list.
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // QTemporaryDir makes its folder accessible to the owner alone, so the folder has to be opened
    // up as well as the file.
    QFile::setPermissions(m_dir.path(), readable);
    QFile::setPermissions(whiteList.fileName(), readable);

    // Each attempt takes a new port, in case the last one was lost to another process. A program
    // that cannot be started at all ends the loop at once, as another port would not help.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = freePort();
        const QString port = QString::number(m_port);
        m_process.setWorkingDirectory(m_dir.path());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, {"-i", "127.0.0.1", "-p", port, "-P", port, "-d", m_dir.path(),
                                  "-w", "whitelist"});
        if (!m_process.waitForStarted(5000)) {
            m_error = "opentracker did not start: " + m_process.errorString();
            return false;
        }
        const QDeadlineTimer deadline(5000);
        // Leaves early when the tracker exits by itself, and its merged output then goes into the
        // error text.
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            if (probe.waitForConnected(200))
                return true;
            QThread::msleep(20);
        }
        m_error = "opentracker did not accept on port " + port + ": " +
                  QString::fromLocal8Bit(m_process.readAll());
        // QProcess refuses to start while its process still runs, so a tracker that is up but not
        // accepting must end before the next attempt.
        stop();
    }
    return false;
}

// Asks politely, then kills after 3 seconds. Does nothing when no process runs, so repeated calls
// are harmless.
void OpenTrackerProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

QString OpenTrackerProcess::announceUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/announce").arg(m_port);
}

bool OpenTrackerProcess::announceSeed(const QByteArray &infoHash, quint16 peerPort)
{
    // The hash is raw bytes, so it must be percent-escaped, and fromEncoded() below takes those
    // escapes as already made. left=0 is what marks the peer as a seed, and the peer_id has the
    // required 20 bytes (8 + 12).
    const std::string escaped = EscapeInfoHash(infoHash.toStdString());
    const QByteArray url = announceUrl().toLatin1() +
                           "?info_hash=" + QByteArray::fromStdString(escaped) +
                           "&peer_id=-ZB0001-abcdefghijkl&port=" + QByteArray::number(peerPort) +
                           "&uploaded=0&downloaded=0&left=0&compact=1&event=completed";
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl::fromEncoded(url)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    // A bencoded answer that starts with the 8-letter key "complete" carries the counts; a refusal
    // starts with "d14:failure reason" instead. A network error also ends the loop and gives false
    // here.
    return body.startsWith("d8:complete");
}

} // namespace zembrax::torrent::test
