// IRC lines as the chat reads and writes them (RFC 1459/2812 framing): a line splitter that
// takes bytes as the socket delivers them, the parsed message, and the outgoing lines, which
// never exceed the protocol's 512 bytes and never carry a line break of their own.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace zembrax {

inline constexpr qsizetype kIrcMaxLineBytes = 512; // with the closing CR LF
// Room left in a line of text for what the server puts before it when it passes the line on
// (":nick!user@host "): a server cuts relayed lines at 512 bytes too.
inline constexpr qsizetype kIrcRelayPrefixBytes = 100;
// A server line longer than this without a line end ends the connection.
inline constexpr qsizetype kIrcMaxIncomingBytes = 8 * 1024;

struct IrcMessage
{
    QString prefix;        // "nick!user@host" or a server name; empty when the line has none
    QString command;       // upper case: "PRIVMSG", "376"
    QList<QString> params; // the trailing parameter last, without its ":"

    // The nickname of the prefix ("nick" of "nick!user@host").
    [[nodiscard]] QString nick() const;
    [[nodiscard]] QString param(qsizetype index) const { return params.value(index); }
};

// One line without its line end, decoded as UTF-8, or Windows-1250 when it is not UTF-8. Tags
// ("@a=b ") are skipped. Nothing for a line without a command.
[[nodiscard]] std::optional<IrcMessage> parseIrcMessage(QByteArrayView line);

// Cuts the byte stream of a connection into lines ended by CR LF or LF.
class IrcLineSplitter final
{
public:
    // Appends what arrived; false when the unfinished line has grown past
    // kIrcMaxIncomingBytes.
    [[nodiscard]] bool append(QByteArrayView bytes);
    // The next whole line without its end, or nothing until one has arrived.
    [[nodiscard]] std::optional<QByteArray> takeLine();

private:
    QByteArray m_buffer;
    qsizetype m_start = 0; // where the next line begins in m_buffer
};

// Text that may go into a line: CR, LF and NUL removed, as they would end the line or inject
// another command.
[[nodiscard]] QString ircSafeText(const QString &text);

// "COMMAND params :trailing\r\n" lines carrying text, as many as its UTF-8 bytes need so that no
// line exceeds kIrcMaxLineBytes, with kIrcRelayPrefixBytes to spare; a character is never split.
// head is the command with its parameters ("PRIVMSG #zembrax"); an empty text makes one line.
[[nodiscard]] QList<QByteArray> ircTextLines(const QByteArray &head, const QString &text);

// One line of a command without text ("NICK name", "JOIN #zembrax"), cut to the limit.
[[nodiscard]] QByteArray ircLine(const QByteArray &command);

} // namespace zembrax
