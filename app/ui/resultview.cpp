#include "resultview.h"

#include "columntemplate.h"
#include "resulttab.h"
#include "resultviewmodel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

namespace zembrax {

ResultView::ResultView(ResultTab &tab, const ProgramConfig &config, const LinkHistoryIndex &history,
                       QWidget *parent)
    : QTableView(parent), m_tab(tab),
      m_model(new ResultViewModel(tab, config.colours, history, this))
{
    setModel(m_model);
    setObjectName(QStringLiteral("resultList_") + tab.listName());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setMouseTracking(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Rows of one fixed height: twenty thousand of them scroll without measuring any.
    QHeaderView *rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 4);

    QHeaderView *header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    // The header shows no selection, but given the list's selection it asks, at each repaint,
    // whether each column is selected whole, which reads every row's flags once all rows are
    // selected.
    header->setSelectionModel(new QItemSelectionModel(m_model, header));
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignCenter);
    for (int column = 0; column < ColumnTemplate::kColumnCount; ++column)
        header->resizeSection(column, config.columnWidths[column]);

    connect(header, &QHeaderView::sectionClicked, this, &ResultView::headerClicked);
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { emit columnResized(column, width); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit rowDoubleClicked(m_model->tabRow(index)); });
    connect(&tab, &ResultTab::resultsShownChanged, this, &ResultView::applyMode);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ResultView::applyMode);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!m_tab.resultsShown())
            applyMode();
    });
    applyMode();
}

QList<int> ResultView::selectedRows() const
{
    // Read from the selection's ranges: all of 15 000 rows selected are one range, not 15 000
    // indexes asked one by one.
    std::vector<int> viewRows;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            viewRows.push_back(row);
    }
    std::sort(viewRows.begin(), viewRows.end());
    viewRows.erase(std::unique(viewRows.begin(), viewRows.end()), viewRows.end());
    QList<int> rows;
    rows.reserve(static_cast<qsizetype>(viewRows.size()));
    for (const int row : viewRows)
        rows.append(m_model->tabRow(m_model->index(row, 0)));
    return rows;
}

void ResultView::applyMode()
{
    clearSpans();
    if (m_tab.resultsShown()) {
        setShowGrid(true);
        return;
    }
    // Status texts are long: each is drawn across the whole row, not cut at the first column.
    // A tab searched anew shows its rows as they come, unsorted.
    setShowGrid(false);
    horizontalHeader()->setSortIndicatorShown(false);
    for (int row = 0; row < m_model->rowCount(); ++row)
        setSpan(row, 0, 1, ColumnTemplate::kColumnCount);
}

void ResultView::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    emit rowHovered(m_model->tabRow(index), event->globalPosition().toPoint());
}

bool ResultView::viewportEvent(QEvent *event)
{
    // Leaving the list produces no further mouse move, so the missing row is reported here;
    // otherwise the hint would stay.
    if (event->type() == QEvent::Leave)
        emit rowHovered(-1, {});
    // The rows' hint is the program's own, not the cell's tooltip.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QTableView::viewportEvent(event);
}

void ResultView::contextMenuEvent(QContextMenuEvent *event)
{
    emit contextMenuWanted(event->globalPos());
}

void ResultView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        emit copyWanted();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace zembrax
