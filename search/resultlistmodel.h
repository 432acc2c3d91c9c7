// The rows of one result tab as a table model: the seven visible fields as columns, the whole
// record behind each row. Views sort and filter it through proxies.
#pragma once

#include "resultrecord.h"

#include <QAbstractTableModel>
#include <QList>

namespace zembrax {

class ResultListModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultListModel)

public:
    // The whole record of a row, as a ResultRecord.
    static constexpr int kRecordRole = Qt::UserRole + 1;

    explicit ResultListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

    [[nodiscard]] const QList<ResultRecord> &records() const { return m_records; }
    [[nodiscard]] const ResultRecord &record(int row) const { return m_records[row]; }

    void appendRecords(const QList<ResultRecord> &records);
    // Puts the rows in a new order: row i becomes the former row order[i]. order must hold every
    // row number once; selections and other persistent indexes follow their rows.
    void reorder(const QList<int> &order);
    // Sets one field of a row, such as the .torrent address found on its details page.
    void setField(int row, ResultRecord::Field field, const QString &value);
    // Replaces every row by one status row.
    void showStatus(const QString &text);
    void clear();

private:
    QList<ResultRecord> m_records;
};

} // namespace zembrax
