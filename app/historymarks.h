// A result tab's rows with their mark of the link history: a result row whose .torrent address
// stands in the history carries the address's last use (kLastUseRole, on every column); a row
// without an address yet, a row not in the history and every status row carry none. When an
// address enters the history, only the rows of that address change (dataChanged with
// kLastUseRole): an index of the rows by address, made at the first such change and then kept
// up with the rows, spares a pass over thousands of rows each time.
#pragma once

#include <QHash>
#include <QIdentityProxyModel>
#include <QList>
#include <QString>

#include <optional>

namespace zembrax {

class LinkHistoryIndex;
class ResultTab;

class HistoryMarks final : public QIdentityProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryMarks)

public:
    // The row's last use in the history as text; no value for a row that is not marked.
    static constexpr int kLastUseRole = Qt::UserRole + 2;

    HistoryMarks(ResultTab &tab, const LinkHistoryIndex &history, QObject *parent = nullptr);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    // The last use of the row's address, nullopt when the row is not marked.
    [[nodiscard]] std::optional<QString> lastUse(int row) const;

private:
    [[nodiscard]] QString entryOfRow(int row) const;
    void indexNewRows();
    void forgetIndex();
    void unindexRow(int row);
    void onRowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                       const QList<int> &roles);
    void onEntryAdded(const QString &entry);
    void markRows(int first, int last);

    ResultTab &m_tab;
    const LinkHistoryIndex &m_history;
    // Rows 0 to m_entryOf.size() - 1 are indexed: the history entry of each, "" for none.
    QList<QString> m_entryOf;
    QHash<QString, QList<int>> m_rowsOf;
};

} // namespace zembrax
