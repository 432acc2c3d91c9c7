/*
 * Turns received bytes into parsed messages and outgoing text into bounded lines. Incoming data is
 * collected by append(), drawn out line by line with takeLine() and handed to parseIrcMessage().
 * For sending, text is stripped of line-ending characters and divided by its UTF-8 length, while a
 * plain command is cut to a single line.
 */
#include "ircmessage.h"

#include "textcodec.h"

namespace zembrax {

namespace {

constexpr QByteArrayView kIrcLineEnd = "\r\n";

// Bytes of a UTF-8 text that fit into room without splitting a character.
qsizetype fittingBytes(QByteArrayView utf8, qsizetype room)
{
    if (utf8.size() <= room)
        return utf8.size();
    const auto continues = [utf8](qsizetype at) {
        return (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80; // 10xxxxxx
    };
    // The byte at room is the first that would be left out; if it continues a character, the cut
    // moves back to that character's start. "aż" is 61 C5 BC: with room for 2 bytes, the cut falls
    // after "a".
    qsizetype end = room;
    while (end > 0 && continues(end))
        --end;
    // No room for even one character: it goes whole, so that the text still moves on.
    if (end == 0) {
        end = 1;
        while (end < utf8.size() && continues(end))
            ++end;
    }
    return end;
}

} // namespace

QString IrcMessage::nick() const
{
    const qsizetype bang = prefix.indexOf(u'!');
    return bang < 0 ? prefix : prefix.left(bang);
}

std::optional<IrcMessage> parseIrcMessage(QByteArrayView line)
{
    const QString text = decodeUtf8OrCp1250(line);
    QStringView rest(text);
    // Takes the text up to the next blank and also skips the blanks after it, so that several
    // blanks in a row yield no empty parameters.
    const auto nextWord = [&rest]() {
        const qsizetype blank = rest.indexOf(u' ');
        const QStringView word = blank < 0 ? rest : rest.left(blank);
        rest = blank < 0 ? QStringView() : rest.sliced(blank + 1);
        while (rest.startsWith(u' '))
            rest = rest.sliced(1);
        return word;
    };
    while (rest.startsWith(u' '))
        rest = rest.sliced(1);
    if (rest.startsWith(u'@'))
        (void)nextWord();
    IrcMessage message;
    if (rest.startsWith(u':'))
        message.prefix = nextWord().sliced(1).toString();
    message.command = nextWord().toString().toUpper();
    if (message.command.isEmpty())
        return std::nullopt;
    while (!rest.isEmpty()) {
        // A parameter that starts with ":" takes the whole rest of the line, blanks included, so
        // it ends the loop.
        if (rest.startsWith(u':')) {
            message.params.append(rest.sliced(1).toString());
            break;
        }
        message.params.append(nextWord().toString());
    }
    return message;
}

bool IrcLineSplitter::append(QByteArrayView bytes)
{
    // Lines already taken are removed here in one go; takeLine() only moves m_start and need not
    // shift the buffer for each line.
    if (m_start > 0) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    m_buffer.append(bytes);
    const qsizetype lastEnd = m_buffer.lastIndexOf('\n');
    // Only the bytes after the last line end count. Without any line end lastEnd is -1, and the
    // whole buffer counts.
    return m_buffer.size() - (lastEnd + 1) <= kIrcMaxIncomingBytes;
}

std::optional<QByteArray> IrcLineSplitter::takeLine()
{
    const qsizetype end = m_buffer.indexOf('\n', m_start);
    if (end < 0)
        return std::nullopt;
    qsizetype length = end - m_start;
    if (length > 0 && m_buffer[end - 1] == '\r')
        --length;
    QByteArray line = m_buffer.mid(m_start, length);
    m_start = end + 1;
    return line;
}

QString ircSafeText(const QString &text)
{
    QString safe = text;
    safe.remove(u'\r');
    safe.remove(u'\n');
    safe.remove(QChar(u'\0'));
    return safe;
}

QList<QByteArray> ircTextLines(const QByteArray &head, const QString &text)
{
    const QByteArray prefix = head + " :";
    // For "PRIVMSG #zembrax" the prefix has 18 bytes, which leaves 512 - 100 - 18 - 2 = 392 for
    // text.
    const qsizetype room =
        kIrcMaxLineBytes - kIrcRelayPrefixBytes - prefix.size() - kIrcLineEnd.size();
    const QByteArray utf8 = ircSafeText(text).toUtf8();
    QList<QByteArray> lines;
    QByteArrayView left(utf8);
    // The body runs before the test, so an empty text still makes its one line.
    do {
        const qsizetype take = fittingBytes(left, room);
        lines.append(prefix + left.first(take).toByteArray() + kIrcLineEnd.toByteArray());
        left = left.sliced(take);
    } while (!left.isEmpty());
    return lines;
}

QByteArray ircLine(const QByteArray &command)
{
    QByteArray line = command;
    line.removeIf([](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    line.truncate(fittingBytes(line, kIrcMaxLineBytes - kIrcLineEnd.size()));
    return line + kIrcLineEnd.toByteArray();
}

} // namespace zembrax
