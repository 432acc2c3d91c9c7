#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUrl>

namespace zembrax {

namespace {

constexpr int kWaitMs = 2000;
// One request a line: "show", then "open " and the file as a percent-encoded file URL, which
// holds no line break whatever the path holds.
const QByteArray kShowRequest = QByteArrayLiteral("show");
const QByteArray kOpenRequest = QByteArrayLiteral("open ");
// A line longer than this is no request of ours.
constexpr qint64 kMaxRequestLine = 64 * 1024;

QString userName()
{
    const QString name = qEnvironmentVariable("USER");
    return name.isEmpty() ? qEnvironmentVariable("LOGNAME") : name;
}

} // namespace

SingleInstance::SingleInstance(const QString &programFolder, QObject *parent)
    : QObject(parent), m_name(serverName(programFolder))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString &programFolder)
{
    const QByteArray key = (userName() + u'\n' + QDir(programFolder).canonicalPath()).toUtf8();
    return QStringLiteral("zembrax-") +
           QString::fromLatin1(
               QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(20));
}

bool SingleInstance::claim(const QString &fileToOpen)
{
    if (askRunningInstance(fileToOpen))
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (m_server->listen(m_name))
        return true;
    // Another start may have begun listening since we asked; otherwise the name is left over
    // from an instance that did not end cleanly.
    if (askRunningInstance(fileToOpen))
        return false;
    QLocalServer::removeServer(m_name);
    m_server->listen(m_name);
    return true;
}

bool SingleInstance::askRunningInstance(const QString &fileToOpen) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    QByteArray requests = kShowRequest + '\n';
    if (!fileToOpen.isEmpty())
        requests += kOpenRequest + QUrl::fromLocalFile(fileToOpen).toEncoded() + '\n';
    socket.write(requests);
    socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWaitMs);
    return true;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine(kMaxRequestLine).trimmed();
                if (line == kShowRequest) {
                    emit activationRequested();
                } else if (line.startsWith(kOpenRequest)) {
                    const QUrl file = QUrl::fromEncoded(line.mid(kOpenRequest.size()));
                    if (file.isLocalFile())
                        emit fileOpenRequested(file.toLocalFile());
                }
            }
            if (socket->bytesAvailable() > kMaxRequestLine)
                socket->abort();
        });
    }
}

} // namespace zembrax
