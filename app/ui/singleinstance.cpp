#include "singleinstance.h"

#include "installation.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrax {

namespace {

constexpr int kWaitMs = 2000;
// One request a line: "show", then "open " and the file as a percent-encoded file URL, which
// holds no line break whatever the path holds.
const QByteArray kShowRequest = QByteArrayLiteral("show");
const QByteArray kOpenRequest = QByteArrayLiteral("open ");
// A line longer than this is no request of ours.
constexpr qint64 kMaxRequestLine = 64 * 1024;
constexpr mode_t kPrivateMode = 0700;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

enum class Links { Follow, Refuse };

// Why folder is no place for the socket; empty when only this user can enter it. The set-group
// bit is left out of the comparison: a folder inherits it from its parent.
QString whyNotPrivate(const QString &folder, Links links)
{
    if (!QDir::isAbsolutePath(folder))
        return QStringLiteral("%1 is not an absolute path").arg(folder);
    const QByteArray name = QFile::encodeName(folder);
    struct stat status = {};
    const int result = links == Links::Follow ? ::stat(name.constData(), &status)
                                              : ::lstat(name.constData(), &status);
    if (result != 0)
        return QStringLiteral("%1: %2").arg(folder, systemError());
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("%1 is a symbolic link").arg(folder);
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("%1 is not a folder").arg(folder);
    if (status.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to user %2").arg(folder).arg(status.st_uid);
    if ((status.st_mode & 0777) != kPrivateMode)
        return QStringLiteral("%1 has mode %2, not 0700")
            .arg(folder, QString::number(status.st_mode & 0777, 8).rightJustified(4, u'0'));
    return {};
}

// The user the kernel recorded for the other end when the connection was made (the listener's
// user is the one that called listen); nothing when it does not say.
std::optional<uid_t> peerUser(const QLocalSocket &socket)
{
    ucred credentials = {};
    socklen_t size = sizeof credentials;
    const qintptr descriptor = socket.socketDescriptor();
    if (descriptor < 0 ||
        ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) !=
            0 ||
        size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

bool isOfThisUser(const QLocalSocket &socket)
{
    return peerUser(socket) == ::geteuid();
}

} // namespace

SingleInstance::SingleInstance(const QString &programFolder, QObject *parent) : QObject(parent)
{
    const Place place = socketPlace(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
    if (!place.folder.isEmpty())
        m_path = place.folder + u'/' + socketName(programFolder);
    m_note = place.note;
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Place SingleInstance::socketPlace(const QString &runtimeFolder,
                                                  const QString &sharedTemp)
{
    QString passedOver;
    if (!runtimeFolder.isEmpty()) {
        const QString why = whyNotPrivate(runtimeFolder, Links::Follow);
        if (why.isEmpty())
            return {runtimeFolder, {}};
        passedOver = QStringLiteral("XDG_RUNTIME_DIR is passed over: ") + why;
    }
    // Anyone can make a folder of this name first in the shared folder, so it is used only when
    // it turns out to be this user's own and private, made just now or before.
    const QString own =
        QDir(sharedTemp).absoluteFilePath(QStringLiteral("zembrax-%1").arg(::geteuid()));
    QString why;
    if (::mkdir(QFile::encodeName(own).constData(), kPrivateMode) != 0 && errno != EEXIST)
        why = QStringLiteral("%1 cannot be made: %2").arg(own, systemError());
    else
        why = whyNotPrivate(own, Links::Refuse);
    if (why.isEmpty())
        return {own, passedOver};
    return {{}, passedOver.isEmpty() ? why : passedOver + QStringLiteral("; ") + why};
}

QString SingleInstance::socketName(const QString &programFolder)
{
    const QByteArray key = QDir(programFolder).canonicalPath().toUtf8();
    return QStringLiteral("zembrax-") +
           QString::fromLatin1(
               QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(20));
}

bool SingleInstance::claim(const QString &fileToOpen)
{
    if (m_path.isEmpty()) {
        runAlone(m_note);
        return true;
    }
    if (!m_note.isEmpty())
        std::fprintf(stderr, "%s: %s\n", qPrintable(kMainProgramName), qPrintable(m_note));
    Answer answer = askRunningInstance(fileToOpen);
    if (answer == Answer::NoneRunning && listen())
        return true;
    // Another start may have begun listening since we asked; otherwise the name is left over
    // from an instance that did not end cleanly.
    if (answer == Answer::NoneRunning)
        answer = askRunningInstance(fileToOpen);
    if (answer == Answer::Asked)
        return false;
    // Another user's program there is not ours to replace, and it must not end this start.
    if (answer == Answer::AnotherUser) {
        runAlone(QStringLiteral("%1 is held by a program of another user").arg(m_path));
        return true;
    }
    QLocalServer::removeServer(m_path);
    if (!listen())
        runAlone(QStringLiteral("cannot listen on %1: %2").arg(m_path, m_server->errorString()));
    return true;
}

bool SingleInstance::listen()
{
    if (!m_server) {
        m_server = new QLocalServer(this);
        // A file in the private folder: a name in the abstract namespace has no permissions, and
        // any user could take it first or connect to it.
        m_server->setSocketOptions(QLocalServer::NoOptions);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    }
    return m_server->listen(m_path);
}

void SingleInstance::runAlone(const QString &why)
{
    m_problem = why;
    std::fprintf(stderr, "%s: later starts will not find this one: %s\n",
                 qPrintable(kMainProgramName), qPrintable(why));
}

SingleInstance::Answer SingleInstance::askRunningInstance(const QString &fileToOpen) const
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(kWaitMs))
        return Answer::NoneRunning;
    if (!isOfThisUser(socket)) {
        socket.abort();
        return Answer::AnotherUser;
    }
    QByteArray requests = kShowRequest + '\n';
    if (!fileToOpen.isEmpty())
        requests += kOpenRequest + QUrl::fromLocalFile(fileToOpen).toEncoded() + '\n';
    socket.write(requests);
    socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWaitMs);
    return Answer::Asked;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!isOfThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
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
