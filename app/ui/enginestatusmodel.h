// The plug-in status list of the main window's left panel: one row per engine of the engine
// list, rebuilt when the list is filled anew, with its state for the active tab ("Wyszukiwanie
// ...", "Zakończone" or "Nie używana") and how many rows it gave that tab. A failed engine's row
// carries the failure's reason as its tooltip.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace zembrax {

class EngineList;
class RequestTable;
class ResultTab;

class EngineStatusModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EngineStatusModel)

public:
    enum Column { PluginColumn, StatusColumn, RowsColumn, ColumnCount };

    explicit EngineStatusModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

    // Builds the rows when the engine list differs from them, then brings every row up to date
    // for activeTab.
    // Only cells whose text changes are reported, so that a view keeps its selection.
    void refresh(const EngineList &engines, const RequestTable &requests,
                 const ResultTab *activeTab);

private:
    // What the status column shows, by kind: its text and colour follow the current language.
    enum class State { Finished, Searching, NotUsed };

    struct Row
    {
        QString libraryFile;
        State state = State::Finished;
        QString rows;
        QString failure;
    };

    [[nodiscard]] static QString stateText(State state);

    QList<Row> m_rows;
};

} // namespace zembrax
