#include "resultviewmodel.h"

#include "columntemplate.h"
#include "historymarkicon.h"
#include "historymarks.h"
#include "linkhistoryindex.h"
#include "resulttab.h"

#include <QBrush>

namespace zembrax {

ResultViewModel::ResultViewModel(ResultTab &tab, const ResultColours &colours,
                                 const LinkHistoryIndex &history, QObject *parent)
    : QSortFilterProxyModel(parent), m_tab(tab), m_colours(colours)
{
    // A history read anew may hide thousands of rows: the list takes them out in one new layout,
    // before the marks tell each row, which would take each out on its own. Connected before the
    // marks are made, so that this comes first.
    connect(&history, &LinkHistoryIndex::reset, this, [this] {
        if (m_historyRowsHidden)
            invalidate();
    });
    m_marks = new HistoryMarks(tab, history, this);
    // A mark that comes or goes filters its row again, and no other.
    setFilterRole(HistoryMarks::kLastUseRole);
    setSourceModel(m_marks);
}

QVariant ResultViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (!m_tab.resultsShown()) {
        if (role == Qt::DisplayRole && index.column() == 0)
            return QSortFilterProxyModel::data(index, role);
        return role == Qt::TextAlignmentRole ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                             : QVariant();
    }
    switch (role) {
    case Qt::TextAlignmentRole:
        return QVariant(ColumnTemplate::alignment(index.column()));
    case Qt::BackgroundRole:
        // By the row's place in the list, hidden rows left out.
        return QBrush(m_colours.background(index.row()));
    case Qt::ForegroundRole:
        return QBrush(m_colours.text(m_tab.model().record(tabRow(index))));
    case Qt::DecorationRole:
        if (index.column() != 0 || !lastUse(tabRow(index)))
            return {};
        if (m_mark.isNull())
            m_mark = historyMarkIcon();
        return m_mark;
    default:
        return QSortFilterProxyModel::data(index, role);
    }
}

Qt::ItemFlags ResultViewModel::flags(const QModelIndex &index) const
{
    // Read-only rows, selected whole.
    return QSortFilterProxyModel::flags(index) & ~Qt::ItemIsEditable;
}

void ResultViewModel::setHistoryRowsHidden(bool hidden)
{
    if (hidden == m_historyRowsHidden)
        return;
    m_historyRowsHidden = hidden;
    // One new layout rather than a removal or insertion for each row that goes or comes back.
    invalidate();
}

int ResultViewModel::tabRow(const QModelIndex &viewIndex) const
{
    const QModelIndex row = mapToSource(viewIndex);
    return row.isValid() ? row.row() : -1;
}

std::optional<QString> ResultViewModel::lastUse(int tabRow) const
{
    return m_marks->lastUse(tabRow);
}

int ResultViewModel::shownResultCount() const
{
    // Status rows are never marked, so every row left out is a result.
    return m_tab.resultCount() - (m_tab.model().rowCount() - rowCount());
}

bool ResultViewModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return !m_historyRowsHidden || !m_marks->lastUse(sourceRow);
}

} // namespace zembrax
