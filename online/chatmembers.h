// The chat room's member list: the nicknames in the order they came (the names reply, then each
// join and each new nickname at the end), which completion and "/names" follow. A nickname may
// stand twice (the user's old own nickname stays when it changes, and someone else may take it);
// a removal takes its earliest entry. A part or a quit costs the same however full the channel
// is: the server may report thousands of members and their comings and goings.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <list>

namespace zembrax {

class ChatMembers final
{
public:
    ChatMembers() = default;
    ChatMembers(const ChatMembers &) = delete;
    ChatMembers &operator=(const ChatMembers &) = delete;

    void append(const QString &nick);
    // Takes out the earliest entry of nick; nothing when there is none.
    void remove(const QString &nick);
    void clear();

    [[nodiscard]] qsizetype size() const { return qsizetype(m_order.size()); }
    // In list order.
    [[nodiscard]] const std::list<QString> &inOrder() const { return m_order; }
    [[nodiscard]] QStringList toList() const;

private:
    std::list<QString> m_order;
    // Each nickname's entries in m_order, earliest first.
    QHash<QString, QList<std::list<QString>::iterator>> m_entries;
};

} // namespace zembrax
