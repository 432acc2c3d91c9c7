/*
 * Runs an IRC session over an asynchronous socket. Once the socket connects, NICK and USER go out;
 * arriving bytes pass through the line splitter and the parser to handle(), which answers the
 * server or emits a signal. The nickname is held twice, as wanted and as confirmed by the server,
 * so that a refused change can be undone. m_opened marks a session that was announced by
 * connected() and still owes its disconnected().
 */
#include "ircclient.h"

#include <QTcpSocket>

namespace zembrax {

namespace {

constexpr QChar kCtcpMark = u'\x01';
// The marks servers put before a nickname in a names reply for its rights in the channel.
const QString kChannelStatusMarks = QStringLiteral("~&@%+");

QString withoutStatusMarks(QString nick)
{
    qsizetype marks = 0;
    // A nickname can carry several marks: "@+ola" has two and becomes "ola".
    while (marks < nick.size() && kChannelStatusMarks.contains(nick[marks]))
        ++marks;
    return nick.remove(0, marks);
}

} // namespace

IrcClient::IrcClient(QObject *parent) : QObject(parent), m_socket(new QTcpSocket(this))
{
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_opened = true;
        // A fresh splitter, so that half a line left from an earlier connection is not joined to
        // the first line of this one.
        m_lines = IrcLineSplitter();
        // Empty until reply 001 arrives; handle() tells by it whether a refused nickname came
        // before or after registration.
        m_confirmedNick.clear();
        send(ircLine("NICK " + m_nick.toUtf8()));
        send(ircLine("USER " + kUserName + " 0 * :" + kRealName));
        emit connected();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &IrcClient::onReadyRead);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &IrcClient::onSocketError);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        // onSocketError() may have reported the end already. Taking the flag and clearing it in
        // one step keeps disconnected() to one per session.
        if (std::exchange(m_opened, false))
            emit disconnected();
    });
}

IrcClient::~IrcClient()
{
    // No signal of a closing socket reaches a half-destroyed client.
    m_socket->disconnect(this);
}

bool IrcClient::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void IrcClient::setAltNickname(const QString &nick)
{
    m_altNick = ircSafeText(nick);
}

void IrcClient::changeNickname(const QString &nick)
{
    m_nick = ircSafeText(nick);
    // Without a connection the name is only stored; the connected handler sends it when
    // registering.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        send(ircLine("NICK " + m_nick.toUtf8()));
}

void IrcClient::connectToServer(const QString &host, quint16 port)
{
    disconnectFromServer();
    // A connection still closing gives way at once.
    m_socket->abort();
    m_socket->connectToHost(host, port);
}

void IrcClient::disconnectFromServer()
{
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        send(ircLine("QUIT"));
        // Closes once the QUIT is out; disconnected() follows.
        m_socket->disconnectFromHost();
        return;
    }
    m_socket->abort();
}

void IrcClient::join(const QString &channel)
{
    send(ircLine("JOIN " + ircSafeText(channel).toUtf8()));
}

void IrcClient::sendMessage(const QString &target, const QString &text)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    for (const QByteArray &line : ircTextLines("PRIVMSG " + ircSafeText(target).toUtf8(), text))
        send(line);
}

void IrcClient::send(const QByteArray &line)
{
    // Without a standing connection the line is dropped, not queued, so a join() before
    // connected() has no effect.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->write(line);
}

void IrcClient::onReadyRead()
{
    if (!m_lines.append(m_socket->readAll())) {
        // A line without end: nothing a server sends in good faith.
        m_socket->abort();
        return;
    }
    // A handler may close the connection (or a slot may delete a peer): stop reading then.
    while (m_opened) {
        const std::optional<QByteArray> line = m_lines.takeLine();
        if (!line)
            break;
        if (const std::optional<IrcMessage> message = parseIrcMessage(*line))
            handle(*message);
    }
}

void IrcClient::onSocketError(QAbstractSocket::SocketError)
{
    // A connection that never opened fails quietly.
    if (!m_opened)
        return;
    // Copied before the signal, because a slot may act on the socket and change its error text.
    const QString reason = m_socket->errorString();
    emit errorOccurred(reason);
    m_socket->abort();
    // When abort() closes an open socket, the socket's own disconnected signal has cleared the
    // flag by now. This covers a socket that was already closed and emits nothing more.
    if (std::exchange(m_opened, false))
        emit disconnected();
}

void IrcClient::handle(const IrcMessage &message)
{
    const QString &command = message.command;
    const QString from = message.nick();
    if (command == u"PING") {
        // The token goes back behind a ":", so that it stays one parameter even with blanks in it.
        send(ircLine("PONG :" + message.param(0).toUtf8()));
    } else if (command == u"001") {
        // The first parameter of 001 is the nickname as the server registered it, which may differ
        // from the one asked for.
        if (!message.param(0).isEmpty())
            m_nick = message.param(0);
        m_confirmedNick = m_nick;
    } else if (command == u"376") {
        emit motdEnded();
    } else if (command == u"353") {
        // The parameters of 353 are the own nickname, the channel type, the channel and the names:
        // "@ola +jan" in the last gives "ola" and "jan".
        QStringList nicks;
        for (const QString &nick : message.param(3).split(u' ', Qt::SkipEmptyParts))
            nicks.append(withoutStatusMarks(nick));
        emit namesListed(message.param(2), nicks);
    } else if (command == u"366") {
        emit namesEnded(message.param(1));
    } else if (command == u"332") {
        emit topicSeen(message.param(1), message.param(2));
    } else if (command == u"TOPIC") {
        emit topicSeen(message.param(0), message.param(1));
    } else if (command == u"433") {
        // Registered, the user keeps the name the server knows.
        if (!m_confirmedNick.isEmpty())
            m_nick = m_confirmedNick;
        emit nicknameInUse(message.param(1));
    } else if (command == u"JOIN") {
        emit userJoined(message.param(0), from);
    } else if (command == u"PART") {
        emit userParted(message.param(0), from);
    } else if (command == u"QUIT") {
        emit userQuit(from);
    } else if (command == u"KICK") {
        emit userKicked(message.param(0), message.param(1), from);
    } else if (command == u"NICK") {
        // Compared with the confirmed name, since changeNickname() has already set m_nick to the
        // wanted one. Both are updated before the signal, so its slots read the new name from
        // nickname().
        if (from == m_confirmedNick)
            m_nick = m_confirmedNick = message.param(0);
        emit nicknameChanged(from, message.param(0));
    } else if (command == u"PRIVMSG") {
        handlePrivateMessage(message);
    } else if (command == u"ERROR") {
        emit errorOccurred(message.param(0));
    }
}

void IrcClient::handlePrivateMessage(const IrcMessage &message)
{
    const QString text = message.param(1);
    if (!text.startsWith(kCtcpMark)) {
        emit messageReceived(message.param(0), message.nick(), text);
        return;
    }
    // A CTCP query: only the two the client answers; the rest are not talk.
    QString query = text.mid(1);
    // The closing mark is optional here: "\x01VERSION" is answered like "\x01VERSION\x01".
    if (query.endsWith(kCtcpMark))
        query.chop(1);
    const QString name = query.section(u' ', 0, 0).toUpper();
    if (name == u"VERSION" || name == u"CLIENTINFO") {
        // A CTCP reply travels as a NOTICE, which by IRC's rules gets no automatic answer, so two
        // clients cannot keep replying to each other.
        send(ircLine("NOTICE " + ircSafeText(message.nick()).toUtf8() + " :\x01" + name.toUtf8() +
                     ' ' + kClientInfo.toUtf8() + '\x01'));
    }
}

} // namespace zembrax
