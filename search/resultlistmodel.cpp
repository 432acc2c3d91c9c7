#include "resultlistmodel.h"

#include "languagetexts.h"

namespace zembrax {

namespace {

constexpr Text kColumnCaptions[ResultRecord::kVisibleFieldCount] = {
    Text::table_name, Text::table_size,  Text::table_engine, Text::table_cat,
    Text::table_date, Text::table_seeds, Text::table_peers};

} // namespace

ResultListModel::ResultListModel(QObject *parent) : QAbstractTableModel(parent) {}

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

int ResultListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ResultRecord::kVisibleFieldCount;
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size())
        return {};
    const ResultRecord &record = m_records[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return record.fields[index.column()];
    case kRecordRole:
        return QVariant::fromValue(record);
    default:
        return {};
    }
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ResultRecord::kVisibleFieldCount) {
        return {};
    }
    return text(kColumnCaptions[section]);
}

void ResultListModel::appendRecords(const QList<ResultRecord> &records)
{
    if (records.isEmpty())
        return;
    const int first = static_cast<int>(m_records.size());
    beginInsertRows({}, first, first + static_cast<int>(records.size()) - 1);
    m_records.append(records);
    endInsertRows();
}

void ResultListModel::reorder(const QList<int> &order)
{
    if (order.size() != m_records.size())
        return;
    QList<bool> seen(order.size(), false);
    for (const int row : order) {
        if (row < 0 || row >= order.size() || seen[row])
            return;
        seen[row] = true;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> newRowOf(order.size());
    QList<ResultRecord> sorted;
    sorted.reserve(order.size());
    for (int row = 0; row < order.size(); ++row) {
        sorted.append(std::move(m_records[order[row]]));
        newRowOf[order[row]] = row;
    }
    m_records = std::move(sorted);

    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(this->index(newRowOf[index.row()], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ResultListModel::setField(int row, ResultRecord::Field field, const QString &value)
{
    m_records[row][field] = value;
    if (field < ResultRecord::kVisibleFieldCount)
        emit dataChanged(index(row, field), index(row, field));
    else
        emit dataChanged(index(row, 0), index(row, columnCount() - 1), {kRecordRole});
}

void ResultListModel::showStatus(const QString &text)
{
    beginResetModel();
    m_records = {ResultRecord::statusRow(text)};
    endResetModel();
}

void ResultListModel::clear()
{
    beginResetModel();
    m_records.clear();
    endResetModel();
}

} // namespace zembrax
