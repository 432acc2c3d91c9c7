// A small IRC client over one TCP connection, for the chat: it registers, answers PING and the
// CTCP VERSION and CLIENTINFO queries, and reports what the server says as signals, one line at a
// time on the thread it lives on. Everything it sends is UTF-8 in lines of at most 512 bytes;
// what it receives is read as UTF-8, or Windows-1250 where it is not. Connecting never blocks.
#pragma once

#include "ircmessage.h"

#include <QAbstractSocket>
#include <QObject>
#include <QStringList>

class QTcpSocket;

namespace zembrax {

class IrcClient final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IrcClient)

public:
    inline static const QString kClientInfo = QStringLiteral("Zembrax Chat Client");
    inline static const QByteArray kUserName = "zembrax";
    inline static const QByteArray kRealName = "Real name";

    explicit IrcClient(QObject *parent = nullptr);
    ~IrcClient() override;

    // The nickname the client uses (or tries); line breaks and NUL are taken out.
    [[nodiscard]] const QString &nickname() const { return m_nick; }
    [[nodiscard]] const QString &altNickname() const { return m_altNick; }
    // The connection stands (not while it is being opened or closed).
    [[nodiscard]] bool isConnected() const;

    void setAltNickname(const QString &nick);
    // Sets the nickname; on a connection, asks the server for it.
    void changeNickname(const QString &nick);

    // Opens a connection (closing one that is open) and registers once it stands.
    void connectToServer(const QString &host, quint16 port);
    void disconnectFromServer();

    void join(const QString &channel);
    // Sends text to a channel or a user; nothing without a connection. Text too long for one line
    // goes in several.
    void sendMessage(const QString &target, const QString &text);

signals:
    void connected();
    // After connected(), once the connection has ended for any reason.
    void disconnected();
    // The server's ERROR, or the connection lost; a connection that never opened says nothing.
    void errorOccurred(const QString &text);
    void motdEnded(); // reply 376: the server has greeted
    // One names reply (353), channel-status marks removed; namesEnded (366) closes the list.
    void namesListed(const QString &channel, const QStringList &nicks);
    void namesEnded(const QString &channel);
    void userJoined(const QString &channel, const QString &nick);
    void userParted(const QString &channel, const QString &nick);
    void userQuit(const QString &nick);
    void userKicked(const QString &channel, const QString &nick, const QString &by);
    void nicknameChanged(const QString &oldNick, const QString &newNick);
    void nicknameInUse(const QString &nick); // reply 433
    void topicSeen(const QString &channel, const QString &topic);
    void messageReceived(const QString &target, const QString &from, const QString &text);

private:
    void onReadyRead();
    void onSocketError(QAbstractSocket::SocketError error);
    void handle(const IrcMessage &message);
    void handlePrivateMessage(const IrcMessage &message);
    void send(const QByteArray &line);

    QTcpSocket *m_socket;
    IrcLineSplitter m_lines;
    QString m_nick;
    QString m_confirmedNick; // what the server knows the user as; empty until registered
    QString m_altNick;
    bool m_opened = false; // the current connection got as far as connected()
};

} // namespace zembrax
