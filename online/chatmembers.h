// The chat room's member list: the nicknames in the order they came (the names reply, then each
// join and each new nickname at the end), which completion and "/names" follow. A nickname may
// stand twice (the user's old own nickname stays when it changes, and someone else may take it);
// a removal takes its earliest entry. A part or a quit costs the same however full the channel
// is: the server may report thousands of members and their comings and goings. The server also
// decides how many there are, so the list holds at most kMaxMembers: many times what a channel of
// one program's users holds (the busiest channels of the large IRC networks hold a few thousand),
// about a megabyte with nicknames of usual length, and a "/names" line of a full list (640 KiB of
// markup) still shows in the log in about 135 ms (bench_chatlog NamesLine).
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

    static constexpr qsizetype kMaxMembers = 10000;

    // Appends nick at the end; false, and nothing changes, when the list is full.
    bool append(const QString &nick);
    // Takes out the earliest entry of nick; nothing when there is none.
    void remove(const QString &nick);
    void clear();

    [[nodiscard]] qsizetype size() const { return qsizetype(m_order.size()); }
    [[nodiscard]] bool isFull() const { return size() >= kMaxMembers; }
    // In list order.
    [[nodiscard]] const std::list<QString> &inOrder() const { return m_order; }
    [[nodiscard]] QStringList toList() const;

private:
    std::list<QString> m_order;
    // Each nickname's entries in m_order, earliest first.
    QHash<QString, QList<std::list<QString>::iterator>> m_entries;
};

} // namespace zembrax
