#include "requesttable.h"

#include <algorithm>

namespace zembrax {

std::optional<PendingRequest> RequestTable::take(int requestId)
{
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        if (m_rows[i].requestId == requestId)
            return m_rows.takeAt(i);
    }
    return std::nullopt;
}

const PendingRequest *RequestTable::find(int requestId) const
{
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        if (m_rows[i].requestId == requestId)
            return &m_rows[i];
    }
    return nullptr;
}

int RequestTable::countForList(const QString &listName) const
{
    return static_cast<int>(
        std::count_if(m_rows.begin(), m_rows.end(),
                      [&](const PendingRequest &r) { return r.listName == listName; }));
}

int RequestTable::countForTab(const QString &tabName) const
{
    return static_cast<int>(
        std::count_if(m_rows.begin(), m_rows.end(),
                      [&](const PendingRequest &r) { return r.tabName == tabName; }));
}

bool RequestTable::isSearching(const QString &libraryFile, const QString &listName) const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [&](const PendingRequest &r) {
        return r.libraryFile == libraryFile && r.listName == listName;
    });
}

QString RequestTable::phraseOfList(const QString &listName) const
{
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        if (m_rows[i].listName == listName)
            return m_rows[i].phrase;
    }
    return {};
}

} // namespace zembrax
