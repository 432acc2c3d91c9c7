#include "enginestatusdock.h"

#include "enginestatusmodel.h"
#include "mainwindowtexts.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

namespace zembrax {

namespace {

constexpr int kColumnWidths[EngineStatusModel::ColumnCount] = {180, 80, 48};

} // namespace

EngineStatusDock::EngineStatusDock(EngineStatusModel &model, QWidget *parent)
    : QDockWidget(parent), m_list(new QTreeView(this))
{
    // QMainWindow identifies docks by object name when it saves and restores its state.
    setObjectName(QStringLiteral("engineDock"));
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::LeftDockWidgetArea);

    m_list->setObjectName(QStringLiteral("engineStatusList"));
    m_list->setModel(&model);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setItemsExpandable(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, so the width reserved for it below is used whether or not the rows overflow.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QHeaderView *header = m_list->header();
    // A stretched last section would not keep its 48 pixels.
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    // The columns give 180 + 80 + 48 = 308 pixels; the scroll bar and the frame on both sides are
    // added after the loop.
    int width = 0;
    for (int column = 0; column < EngineStatusModel::ColumnCount; ++column) {
        header->resizeSection(column, kColumnWidths[column]);
        width += kColumnWidths[column];
    }
    // Not resizable: as wide as its columns.
    width += m_list->verticalScrollBar()->sizeHint().width() + 2 * m_list->frameWidth();
    m_list->setFixedWidth(width);
    setWidget(m_list);
    retranslate();
}

void EngineStatusDock::changeEvent(QEvent *event)
{
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void EngineStatusDock::retranslate()
{
    setWindowTitle(kEnginePanelCaption);
}

} // namespace zembrax
