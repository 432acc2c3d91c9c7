#include "chatroom.h"

#include "asciicase.h"
#include "chattexts.h"
#include "ircclient.h"
#include "programconfig.h"

#include <QTime>

#include <algorithm>

namespace zembrax {

using namespace chat;

ChatRoom::ChatRoom(IrcClient &client, ChatSettings &settings, QObject *parent)
    : QObject(parent), m_client(client), m_settings(settings),
      m_counter(kCounterOnline + QStringLiteral("0"))
{
    connectClient();
}

// One pass over the input, so the ampersand of an inserted entity is not escaped again. Quotes
// stay as they are: the result fits text between tags, not an attribute value.
QString ChatRoom::escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else if (c == u'&')
            out += QStringLiteral("&amp;");
        else
            out += c;
    }
    return out;
}

namespace {

// A log line begins with the local time of day, 24-hour.
QString clockTime()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

// Takes text as it is; callers escape whatever came from the server or the user.
QString ChatRoom::systemLine(const QString &text)
{
    return clockTime() + kSystemMark + text + kLineEnd;
}

QString ChatRoom::talkLine(const QString &speaker, const QString &text)
{
    return clockTime() + kTalkOpen + speaker + kTalkClose + text + kLineEnd;
}

void ChatRoom::addSystemLine(const QString &text)
{
    emit lineAdded(systemLine(text));
}

qsizetype ChatRoom::others() const
{
    // The user is one of the members, but an empty list (before the names came) lacks the user too.
    return std::max<qsizetype>(m_members.size() - 1, 0);
}

void ChatRoom::setCounter(const QString &wording)
{
    m_counter = wording + QString::number(others());
    emit counterChanged(m_counter);
}

QString ChatRoom::bracketedMembers(const QStringList &nicks) const
{
    QString text = kMembers;
    for (const QString &nick : nicks)
        text += kMemberOpen + escaped(nick) + kMemberClose;
    return text + kMembersTotal + QString::number(others());
}

void ChatRoom::connectChat(bool takeNames)
{
    // A client that never had a name takes the settings' ones, whoever asks: the server refuses
    // an empty nickname.
    if (takeNames || m_client.nickname().isEmpty()) {
        m_client.changeNickname(m_settings.nick);
        m_client.setAltNickname(m_settings.altNick);
    }
    m_client.connectToServer(m_settings.server, static_cast<quint16>(m_settings.port));
}

void ChatRoom::disconnectChat()
{
    m_client.disconnectFromServer();
}

bool ChatRoom::submit(const QString &input)
{
    const QString command = asciiLower(input);
    if (command == kNamesCommand) {
        addSystemLine(bracketedMembers(m_members.toList()));
        return true;
    }
    if (command.startsWith(kNickCommand)) {
        m_client.changeNickname(input.mid(kNickCommand.size()));
        m_settings.nick = m_client.nickname();
        return true;
    }
    if (command.startsWith(kAltNickCommand)) {
        m_client.setAltNickname(input.mid(kAltNickCommand.size()));
        m_settings.altNick = m_client.altNickname();
        return true;
    }
    if (command == kHelpCommand) {
        for (const QString &line : kHelp)
            addSystemLine(line);
        return true;
    }
    if (!m_client.isConnected())
        return false;
    m_client.sendMessage(kChannel, input);
    emit lineAdded(
        talkLine(kOwnSpeaker.arg(escaped(m_client.nickname())), escaped(ircSafeText(input))));
    return true;
}

std::optional<QString> ChatRoom::completed(const QString &input) const
{
    const QString prefix = input.mid(input.lastIndexOf(u' ') + 1);
    if (prefix.isEmpty())
        return std::nullopt;
    const std::list<QString> &members = m_members.inOrder();
    for (auto it = members.crbegin(); it != members.crend(); ++it) {
        if (it->size() >= prefix.size() &&
            equalsIgnoringCase(QStringView(*it).left(prefix.size()), prefix))
            return input + it->mid(prefix.size()) + u' ';
    }
    return std::nullopt;
}

void ChatRoom::connectClient()
{
    connect(&m_client, &IrcClient::connected, this, [this] {
        // A member list of an earlier connection would count everyone twice.
        m_members.clear();
        m_namesComing.clear();
        addSystemLine(kConnected);
    });
    connect(&m_client, &IrcClient::motdEnded, this, [this] { m_client.join(kChannel); });
    connect(&m_client, &IrcClient::namesListed, this,
            [this](const QString &, const QStringList &nicks) {
                // The server may send names without end before it ends the list.
                m_namesComing += nicks.first(
                    std::min(nicks.size(), ChatMembers::kMaxMembers - m_namesComing.size()));
            });
    connect(&m_client, &IrcClient::namesEnded, this, [this] {
        QStringList appended;
        for (const QString &nick : std::exchange(m_namesComing, {})) {
            if (m_members.append(nick))
                appended.append(nick);
        }
        addSystemLine(bracketedMembers(appended));
        setCounter(kCounterOnline);
    });
    connect(&m_client, &IrcClient::userJoined, this, [this](const QString &, const QString &nick) {
        if (nick == m_client.nickname())
            return;
        m_members.append(nick);
        if (m_settings.showJoinsAndQuits)
            addSystemLine(kJoined.arg(escaped(nick)));
        setCounter(kCounterOnline);
    });
    connect(&m_client, &IrcClient::userParted, this, [this](const QString &, const QString &nick) {
        if (nick == m_client.nickname())
            return;
        m_members.remove(nick);
        if (m_settings.showJoinsAndQuits)
            addSystemLine(kParted.arg(escaped(nick)));
        setCounter(kCounterOnline);
    });
    connect(&m_client, &IrcClient::userQuit, this, [this](const QString &nick) {
        m_members.remove(nick);
        if (m_settings.showJoinsAndQuits)
            addSystemLine(kQuit.arg(escaped(nick)));
        setCounter(kCounterInChat);
    });
    connect(&m_client, &IrcClient::userKicked, this,
            [this](const QString &, const QString &nick, const QString &by) {
                if (nick == m_client.nickname()) {
                    addSystemLine(kYouWereKicked.arg(escaped(by)));
                    return;
                }
                m_members.remove(nick);
                if (m_settings.showKicks)
                    addSystemLine(kKicked.arg(escaped(nick)));
                setCounter(kCounterOnline);
            });
    connect(&m_client, &IrcClient::nicknameChanged, this,
            [this](const QString &oldNick, const QString &newNick) {
                if (newNick == m_client.nickname() && oldNick != newNick) {
                    // The client has taken the new name already; the list keeps the old one.
                    addSystemLine(kOwnNickChanged.arg(escaped(newNick)));
                    return;
                }
                m_members.remove(oldNick);
                m_members.append(newNick);
                if (m_settings.showNickChanges)
                    addSystemLine(kNickChanged.arg(escaped(oldNick), escaped(newNick)));
            });
    connect(&m_client, &IrcClient::nicknameInUse, this, [this](const QString &refused) {
        if (refused != m_client.altNickname())
            m_client.changeNickname(m_client.altNickname());
        else
            addSystemLine(kNickInUse.arg(escaped(refused)));
    });
    connect(&m_client, &IrcClient::topicSeen, this, [this](const QString &, const QString &topic) {
        addSystemLine(kTopic.arg(escaped(topic)));
    });
    connect(&m_client, &IrcClient::messageReceived, this,
            [this](const QString &, const QString &from, const QString &text) {
                const QString speaker = escaped(from);
                const QString &own = m_client.nickname();
                emit lineAdded(talkLine(!own.isEmpty() && text.contains(own)
                                            ? kMentioningSpeaker.arg(speaker)
                                            : speaker,
                                        escaped(text)));
            });
    connect(&m_client, &IrcClient::errorOccurred, this,
            [this](const QString &text) { addSystemLine(kError.arg(escaped(text))); });
}

} // namespace zembrax
