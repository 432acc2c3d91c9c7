// The folder browser's list: one row per entry of the listing, with its icon and six columns.
#pragma once

#include "folderlisting.h"

#include <QAbstractTableModel>

namespace zembrax::torrent {

class BrowserRowsModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserRowsModel)

public:
    enum Column { Caption, Size, Files, Hash, BlockSize, Tracker, ColumnCount };

    explicit BrowserRowsModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

    // The list shows these rows from now on. The model keeps its own copy, so that a view that
    // outlives the browser never reads rows that are gone.
    void setRows(const QList<BrowserRow> &rows);

private:
    QList<BrowserRow> m_rows;
};

} // namespace zembrax::torrent
