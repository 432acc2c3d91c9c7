#include "chatmembers.h"

namespace zembrax {

bool ChatMembers::append(const QString &nick)
{
    if (isFull())
        return false;
    m_entries[nick].append(m_order.insert(m_order.end(), nick));
    return true;
}

void ChatMembers::remove(const QString &nick)
{
    const auto found = m_entries.find(nick);
    if (found == m_entries.end())
        return;
    m_order.erase(found->takeFirst());
    if (found->isEmpty())
        m_entries.erase(found);
}

void ChatMembers::clear()
{
    m_order.clear();
    m_entries.clear();
}

QStringList ChatMembers::toList() const
{
    return {m_order.cbegin(), m_order.cend()};
}

} // namespace zembrax
