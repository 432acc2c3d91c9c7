/*
 * Places the list's look over the tab's own model without copying rows. Row numbers are the same
 * on both sides, so a row of the view can be used directly to fetch a record. The tab's mode is
 * asked at each data() call.
 */
#include "resultviewmodel.h"

#include "columntemplate.h"
#include "resulttab.h"

#include <QBrush>

namespace zembrax {

ResultViewModel::ResultViewModel(ResultTab &tab, const ResultColours &colours, QObject *parent)
    : QIdentityProxyModel(parent), m_tab(tab), m_colours(colours)
{
    setSourceModel(&tab.model());
}

QVariant ResultViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Status mode answers just the text of column 0 and the alignment. Other roles stay empty, so
    // result colours never reach a status line.
    if (!m_tab.resultsShown()) {
        if (role == Qt::DisplayRole && index.column() == 0)
            return QIdentityProxyModel::data(index, role);
        return role == Qt::TextAlignmentRole ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                             : QVariant();
    }
    switch (role) {
    case Qt::TextAlignmentRole:
        return QVariant(ColumnTemplate::alignment(index.column()));
    case Qt::BackgroundRole:
        return QBrush(m_colours.background(index.row()));
    case Qt::ForegroundRole:
        // The record is looked up for this role alone, as the background depends on nothing but
        // the row's position.
        return QBrush(m_colours.text(m_tab.model().record(index.row())));
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

Qt::ItemFlags ResultViewModel::flags(const QModelIndex &index) const
{
    // Read-only rows, selected whole.
    return QIdentityProxyModel::flags(index) & ~Qt::ItemIsEditable;
}

} // namespace zembrax
