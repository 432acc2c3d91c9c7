// The chat room of "#zembrax" as the chat page shows it, without widgets: the member list, the
// log lines, the counter, the four commands of the input box and nickname completion, driven by
// the IRC client's events. The display settings are read at the moment of each event.
//
// Everything that came from the server, and the user's own text and nickname, goes into the log
// with "<", ">" and "&" as character references: it shows as typed and cannot change the markup.
#pragma once

#include "chatmembers.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace zembrax {

class IrcClient;
struct ChatSettings;

class ChatRoom final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChatRoom)

public:
    ChatRoom(IrcClient &client, ChatSettings &settings, QObject *parent = nullptr);

    // The member list in its order.
    [[nodiscard]] QStringList members() const { return m_members.toList(); }
    [[nodiscard]] const QString &counterText() const { return m_counter; }

    // Connects to the server of the settings; with takeNames (or a client without a name yet),
    // the nicknames of the settings go to the client first.
    void connectChat(bool takeNames);
    void disconnectChat();

    // The send button: a command or a message. True when the input is used up and is cleared;
    // false for a message without a connection, which stays in the box.
    bool submit(const QString &input);
    // Tab in the input: the input with the last word completed to a member's nickname and a
    // blank, or nothing when no member matches.
    [[nodiscard]] std::optional<QString> completed(const QString &input) const;

    [[nodiscard]] static QString escaped(const QString &text);
    [[nodiscard]] static QString systemLine(const QString &text);
    [[nodiscard]] static QString talkLine(const QString &speaker, const QString &text);

signals:
    // One more line of the log, as rich text.
    void lineAdded(const QString &html);
    void counterChanged(const QString &text);

private:
    void addSystemLine(const QString &text);
    // How many members besides the user, as the counter and "/names" say it.
    [[nodiscard]] qsizetype others() const;
    void setCounter(const QString &wording);
    [[nodiscard]] QString bracketedMembers(const QStringList &nicks) const;
    void connectClient();

    IrcClient &m_client;
    ChatSettings &m_settings;
    ChatMembers m_members;
    QStringList m_namesComing; // the names replies until the end of the list, at most a full list
    QString m_counter;
};

} // namespace zembrax
