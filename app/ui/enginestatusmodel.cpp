#include "enginestatusmodel.h"

#include "enginelist.h"
#include "languagetexts.h"
#include "mainwindowtexts.h"
#include "requesttable.h"
#include "resulttab.h"

#include <QColor>
#include <QFont>
#include <QTextDocument>

#include <algorithm>

namespace zembrax {

EngineStatusModel::EngineStatusModel(QObject *parent) : QAbstractTableModel(parent) {}

int EngineStatusModel::rowCount(const QModelIndex &parent) const
{
    // In a flat table a cell has no children, so a valid parent gets 0; columnCount follows the
    // same rule.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int EngineStatusModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString EngineStatusModel::stateText(State state)
{
    switch (state) {
    case State::Searching:
        return text(Text::engines_searching);
    case State::NotUsed:
        return text(Text::engines_notused);
    case State::Finished:
        break;
    }
    // Finished leaves the switch by break and gets its text here, so each path returns one.
    return text(Text::engines_finished);
}

QVariant EngineStatusModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case PluginColumn:
            return row.libraryFile;
        case StatusColumn:
            return stateText(row.state);
        case RowsColumn:
            return row.rows;
        default:
            return {};
        }
    case Qt::ForegroundRole:
        switch (row.state) {
        case State::NotUsed:
            return QColor(Qt::red);
        case State::Searching:
            return QColor(Qt::blue);
        case State::Finished:
            return QColor(0, 128, 0);
        }
        return {};
    case Qt::FontRole:
        if (row.state == State::NotUsed) {
            QFont font;
            font.setStrikeOut(true);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        return index.column() == RowsColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                            : QVariant();
    case Qt::ToolTipRole:
        // The server's own words (a reason phrase) are no markup, whatever they look like.
        return row.failure.isEmpty() ? QVariant() : QVariant(Qt::convertFromPlainText(row.failure));
    default:
        return {};
    }
}

QVariant EngineStatusModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case PluginColumn:
        return kEngineColumnPlugin;
    case StatusColumn:
        return kEngineColumnStatus;
    case RowsColumn:
        return kEngineColumnRows;
    default:
        return {};
    }
}

void EngineStatusModel::refresh(const EngineList &engines, const RequestTable &requests,
                                const ResultTab *activeTab)
{
    // A refilled engine list (plug-ins added or removed) gives new rows; otherwise the rows stay
    // and only their cells change.
    const QList<EngineEntry> &entries = engines.entries();
    // The four-iterator form of std::equal also compares the lengths, so an added, removed or
    // moved engine makes the lists differ.
    const bool sameEngines =
        std::equal(m_rows.begin(), m_rows.end(), entries.begin(), entries.end(),
                   [](const Row &row, const EngineEntry &engine) {
                       return row.libraryFile == engine.libraryFile;
                   });
    // A reset makes views drop their selection, so it is done only when the engines themselves
    // differ.
    if (!sameEngines) {
        beginResetModel();
        m_rows.clear();
        // New rows start with placeholder values; the loop below fills them in during the same
        // call.
        for (const EngineEntry &engine : entries)
            m_rows.append({engine.libraryFile, State::Finished, {}, {}});
        endResetModel();
    }

    // Without an active tab the list name is empty and each outcome below is a default one.
    const QString listName = activeTab ? activeTab->listName() : QString();
    for (int i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        const EngineEntry *engine = engines.findByLibrary(row.libraryFile);
        State state =
            requests.isSearching(row.libraryFile, listName) ? State::Searching : State::Finished;
        // Applied after the search test, so an engine that is disabled or no longer found shows as
        // not used even while its request runs.
        if (!engine || !engine->enabled)
            state = State::NotUsed;

        const EngineOutcome outcome =
            activeTab ? activeTab->engineOutcome(row.libraryFile) : EngineOutcome{};
        const bool failed = !outcome.failureReason.isEmpty();
        // The count stays blank until the engine has answered or failed. An answer without
        // accepted rows therefore shows 0, which differs from no answer yet.
        const QString rows =
            outcome.answered || failed ? QString::number(outcome.acceptedRows) : QString();

        // Compared before the assignments below, which overwrite the old values.
        const bool rowChanged = row.state != state || row.failure != outcome.failureReason;
        const bool countChanged = row.rows != rows;
        row.state = state;
        row.failure = outcome.failureReason;
        row.rows = rows;
        // State and failure affect the colour, font and tooltip of each cell, so the whole row is
        // reported. That range includes the count, hence the else: a count going from 12 to 15
        // alone reports one cell.
        if (rowChanged)
            emit dataChanged(index(i, PluginColumn), index(i, ColumnCount - 1));
        else if (countChanged)
            emit dataChanged(index(i, RowsColumn), index(i, RowsColumn));
    }
}

} // namespace zembrax
