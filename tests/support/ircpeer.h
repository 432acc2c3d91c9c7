// Another user of the chat channel, driven line by line by a test over its own connection to the
// test's ngircd: it registers (as an IRC operator when asked, which gives it channel operator
// rights on joining), sends raw lines and waits for what the server passes on. PING is answered.
#pragma once

#include "serverprocesses.h"

#include <QObject>
#include <QStringList>
#include <QTcpSocket>

namespace zembrax::testing {

class IrcPeer final : public QObject
{
public:
    // Every line received, UTF-8, without its line end.
    QStringList received;

    explicit IrcPeer(const ChatServerProcess &server);

    [[nodiscard]] bool logIn(const QByteArray &nick, bool asOperator = false);
    [[nodiscard]] bool joinChannel();
    void send(const QByteArray &line);
    // Whether a line holding part arrives, or has arrived after the line the last wait found.
    [[nodiscard]] bool waitFor(const QString &part, int timeoutMs = 5000);
    void leave();

private:
    const ChatServerProcess &m_server;
    QTcpSocket m_socket;
    QByteArray m_pending;
    qsizetype m_seen = 0;
};

} // namespace zembrax::testing
