#include "historymarks.h"

#include "historyfile.h"
#include "linkhistoryindex.h"
#include "resulttab.h"

namespace zembrax {

HistoryMarks::HistoryMarks(ResultTab &tab, const LinkHistoryIndex &history, QObject *parent)
    : QIdentityProxyModel(parent), m_tab(tab), m_history(history)
{
    ResultListModel &rows = tab.model();
    // Rows that go, move or change places renumber the rest: the index is made again when next
    // wanted. Rows appended keep it; they join it then.
    connect(&rows, &QAbstractItemModel::modelAboutToBeReset, this, &HistoryMarks::forgetIndex);
    connect(&rows, &QAbstractItemModel::layoutAboutToBeChanged, this, &HistoryMarks::forgetIndex);
    connect(&rows, &QAbstractItemModel::rowsAboutToBeRemoved, this, &HistoryMarks::forgetIndex);
    connect(&rows, &QAbstractItemModel::rowsAboutToBeMoved, this, &HistoryMarks::forgetIndex);
    connect(&rows, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first) {
                if (first < m_entryOf.size())
                    forgetIndex();
            });
    connect(&rows, &QAbstractItemModel::dataChanged, this, &HistoryMarks::onRowsChanged);
    setSourceModel(&rows);
    // A status row is never marked: leaving status mode may mark every row.
    connect(&tab, &ResultTab::resultsShownChanged, this, [this] {
        forgetIndex();
        markRows(0, rowCount() - 1);
    });
    connect(&history, &LinkHistoryIndex::added, this, &HistoryMarks::onEntryAdded);
    connect(&history, &LinkHistoryIndex::reset, this, [this] { markRows(0, rowCount() - 1); });
}

QVariant HistoryMarks::data(const QModelIndex &index, int role) const
{
    if (role != kLastUseRole)
        return QIdentityProxyModel::data(index, role);
    const std::optional<QString> use = index.isValid() ? lastUse(index.row()) : std::nullopt;
    return use ? QVariant(*use) : QVariant();
}

std::optional<QString> HistoryMarks::lastUse(int row) const
{
    if (row < 0 || row >= m_tab.model().rowCount() || m_tab.isStatusRow(row))
        return std::nullopt;
    return m_history.lastUse(m_tab.model().record(row)[ResultRecord::TorrentURL]);
}

QString HistoryMarks::entryOfRow(int row) const
{
    if (m_tab.isStatusRow(row))
        return {};
    return historyText(m_tab.model().record(row)[ResultRecord::TorrentURL]);
}

void HistoryMarks::indexNewRows()
{
    const int rows = m_tab.model().rowCount();
    m_entryOf.reserve(rows);
    for (int row = static_cast<int>(m_entryOf.size()); row < rows; ++row) {
        m_entryOf.append(entryOfRow(row));
        if (!m_entryOf.last().isEmpty())
            m_rowsOf[m_entryOf.last()].append(row);
    }
}

void HistoryMarks::forgetIndex()
{
    m_entryOf.clear();
    m_rowsOf.clear();
}

void HistoryMarks::unindexRow(int row)
{
    const QString &entry = m_entryOf[row];
    if (entry.isEmpty())
        return;
    const auto rows = m_rowsOf.find(entry);
    if (rows == m_rowsOf.end())
        return;
    rows->removeOne(row);
    if (rows->isEmpty())
        m_rowsOf.erase(rows);
}

void HistoryMarks::onRowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                 const QList<int> &roles)
{
    // Only a change of the record can change its address (the .torrent address a details page
    // gave, most of all).
    if (!roles.isEmpty() && !roles.contains(ResultListModel::kRecordRole))
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (row < m_entryOf.size()) {
            QString entry = entryOfRow(row);
            if (entry == m_entryOf[row])
                continue;
            unindexRow(row);
            m_entryOf[row] = std::move(entry);
            if (!m_entryOf[row].isEmpty())
                m_rowsOf[m_entryOf[row]].append(row);
        }
        markRows(row, row);
    }
}

void HistoryMarks::onEntryAdded(const QString &entry)
{
    indexNewRows();
    const QList<int> rows = m_rowsOf.value(entry);
    for (const int row : rows)
        markRows(row, row);
}

void HistoryMarks::markRows(int first, int last)
{
    if (first > last)
        return;
    emit dataChanged(index(first, 0), index(last, columnCount() - 1), {kLastUseRole});
}

} // namespace zembrax
