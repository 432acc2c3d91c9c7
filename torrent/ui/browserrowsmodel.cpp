/*
 * Presents the rows last given to setRows() as a flat, read-only table. A view asks data() cell by
 * cell and gets the matching field of the row unchanged, plus an icon in the first column.
 * Replacing the rows resets the whole model.
 */
#include "browserrowsmodel.h"

#include <QApplication>
#include <QStyle>

namespace zembrax::torrent {

namespace {

// Indexed by Column, so the titles must stay in the enum's order, Caption to Tracker, one for
// each.
const QString kColumnTitles[BrowserRowsModel::ColumnCount] = {
    QStringLiteral("Nazwa Pliku"), QStringLiteral("Rozmiar"),   QStringLiteral("Pliki"),
    QStringLiteral("Hash"),        QStringLiteral("BlockSize"), QStringLiteral("Tracker")};

QIcon iconOf(BrowserIcon icon)
{
    switch (icon) {
    case BrowserIcon::Folder:
        return QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    case BrowserIcon::File:
        return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    case BrowserIcon::Up:
        return QApplication::style()->standardIcon(QStyle::SP_FileDialogToParent);
    }
    return {};
}

} // namespace

BrowserRowsModel::BrowserRowsModel(QObject *parent) : QAbstractTableModel(parent) {}

int BrowserRowsModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children: a view that asks below a row gets zero, which keeps the table flat.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int BrowserRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BrowserRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const BrowserRow &row = m_rows[index.row()];
    if (role == Qt::DecorationRole && index.column() == Caption)
        return iconOf(row.icon);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Caption:
        return row.caption;
    case Size:
        return row.size;
    case Files:
        return row.files;
    case Hash:
        return row.hash;
    case BlockSize:
        return row.blockSize;
    case Tracker:
        return row.tracker;
    default:
        return {};
    }
}

QVariant BrowserRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount)
        return kColumnTitles[section];
    // Row headers end up here, where Qt's default numbers them from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

void BrowserRowsModel::setRows(const QList<BrowserRow> &rows)
{
    // The rows may change only between these two calls: views drop their indexes at the reset, so
    // none is left pointing past a shorter list.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

} // namespace zembrax::torrent
