#include "torrentfilesmodel.h"

#include "torrenttexts.h"

namespace zembrax::torrent {

TorrentFilesModel::TorrentFilesModel(QObject *parent) : QAbstractTableModel(parent) {}

void TorrentFilesModel::setRows(QList<TorrentFileRow> rows)
{
    // The swap must lie between the two reset calls: they make attached views drop their old
    // indexes and read the counts again.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int TorrentFilesModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TorrentFilesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TorrentFilesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    const TorrentFileRow &row = m_rows[index.row()];
    switch (index.column()) {
    case FileColumn:
        return row.name;
    case FolderColumn:
        return row.folder;
    case SizeColumn:
        return row.size;
    default:
        return {};
    }
}

QVariant TorrentFilesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case FileColumn:
        return kTorrentColumnFile;
    case FolderColumn:
        return kTorrentColumnFolder;
    case SizeColumn:
        return kTorrentColumnSize;
    default:
        return {};
    }
}

} // namespace zembrax::torrent
