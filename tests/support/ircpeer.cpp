/*
 * Drives one IRC connection through the test's own event loop. The readyRead handler cuts incoming
 * bytes into whole lines, answers PING and appends to received, while waitFor() lets events run
 * and searches that list. logIn() has to succeed before joinChannel(), and both wait for numeric
 * replies.
 */
#include "ircpeer.h"

#include <QTest>

namespace zembrax::testing {

IrcPeer::IrcPeer(const ChatServerProcess &server) : m_server(server)
{
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
        m_pending += m_socket.readAll();
        // A read may end in the middle of a line: "ab\r\ncd" yields "ab" and leaves "cd" in
        // m_pending for the next read.
        for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
            QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.startsWith("PING "))
                send("PONG " + line.mid(5));
            received.append(QString::fromUtf8(line));
        }
    });
}

bool IrcPeer::logIn(const QByteArray &nick, bool asOperator)
{
    m_socket.connectToHost(QStringLiteral("127.0.0.1"), m_server.port());
    if (!QTest::qWaitFor([this] { return m_socket.state() == QTcpSocket::ConnectedState; }))
        return false;
    send("NICK " + nick);
    send("USER peer 0 * :Peer");
    // 376 ends the message of the day, by which time registration is complete.
    if (!waitFor(QStringLiteral(" 376 ")))
        return false;
    if (!asOperator)
        return true;
    send(QByteArray("OPER ") + ChatServerProcess::kOperatorName + ' ' +
         m_server.operatorPassword());
    return waitFor(QStringLiteral(" 381 "));
}

bool IrcPeer::joinChannel()
{
    send("JOIN #zembrax");
    return waitFor(QStringLiteral(" 366 "));
}

void IrcPeer::send(const QByteArray &line)
{
    m_socket.write(line + "\r\n");
}

bool IrcPeer::waitFor(const QString &part, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            for (qsizetype i = m_seen; i < received.size(); ++i) {
                if (received[i].contains(part)) {
                    // The next wait starts after this line, so one line cannot satisfy two waits.
                    m_seen = i + 1;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
}

void IrcPeer::leave()
{
    m_socket.abort();
}

} // namespace zembrax::testing
