#include "trackerstatuscheck.h"

#include "languagetexts.h"
#include "trackeraddress.h"
#include "trackercheck.h"

#include <QNetworkProxy>

namespace zembrax::torrent {

TrackerStatusCheck::TrackerStatusCheck(const QString &address, QObject *parent)
    : QObject(parent), m_address(address)
{
    // Whether the tracker itself answers, not a proxy in between.
    m_socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_socket, &QTcpSocket::connected, this, [this] { finish(true); });
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] { finish(false); });
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kTrackerCheckTimeout);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(false, text(Text::str_timeout)); });
    // Deferred, so that the maker connects to statusText and finished before anything is said.
    QMetaObject::invokeMethod(this, &TrackerStatusCheck::begin, Qt::QueuedConnection);
}

TrackerStatusCheck::~TrackerStatusCheck()
{
    m_finished = true;
    // The socket outlives this destructor's body by a moment; nothing it says may arrive here.
    m_socket.disconnect(this);
    m_socket.abort();
}

void TrackerStatusCheck::setTimeout(std::chrono::milliseconds timeout)
{
    m_timeout.setInterval(timeout);
}

void TrackerStatusCheck::abort()
{
    finish(false);
}

void TrackerStatusCheck::begin()
{
    if (m_finished)
        return;
    emit statusText(text(Text::str_check_tracker));
    if (m_finished) // a receiver of the status text aborted the check
        return;
    const QByteArray bytes = m_address.toUtf8();
    const HostPort hostPort =
        SplitHostPort(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    const std::optional<int> port = portNumber(hostPort.port);
    if (!port || hostPort.host.empty()) {
        finish(false);
        return;
    }
    m_timeout.start();
    m_socket.connectToHost(QString::fromStdString(hostPort.host), static_cast<quint16>(*port));
    // An attempt that ended within connectToHost leaves the socket unconnected already.
    if (m_socket.state() == QAbstractSocket::UnconnectedState)
        finish(false);
}

void TrackerStatusCheck::finish(bool online, const QString &reason)
{
    if (m_finished)
        return;
    m_finished = true;
    m_timeout.stop();
    m_socket.abort();
    TrackerStatusOutcome outcome;
    outcome.online = online;
    outcome.message = text(Text::tracker_status) +
                      (online ? QStringLiteral(" Online") : QStringLiteral(" Offline"));
    if (!reason.isEmpty())
        outcome.message += QStringLiteral(" (") + reason + u')';
    emit statusText(outcome.message);
    emit finished(outcome);
}

} // namespace zembrax::torrent
