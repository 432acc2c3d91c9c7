// The "Zawartość" list of the details window: one row per file of a torrent, with the columns
// "Plik", "Folder" and "Rozmiar". A torrent may hold tens of thousands of files.
#pragma once

#include "torrentdetails.h"

#include <QAbstractTableModel>

namespace zembrax::torrent {

class TorrentFilesModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TorrentFilesModel)

public:
    enum Column { FileColumn, FolderColumn, SizeColumn, ColumnCount };

    explicit TorrentFilesModel(QObject *parent = nullptr);

    void setRows(QList<TorrentFileRow> rows);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    QList<TorrentFileRow> m_rows;
};

} // namespace zembrax::torrent
