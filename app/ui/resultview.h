// The list of one result tab: a read-only table over the tab's rows, selected as whole rows, one
// or many (click, Ctrl and Shift with a click or the arrows, Ctrl+A). In status mode it shows the
// status text across the whole row without grid lines; in result mode grid lines and the seven
// columns. It reports what the mouse and Ctrl+C do; the results area decides.
#pragma once

#include "programconfig.h"

#include <QList>
#include <QTableView>

namespace zembrax {

class LinkHistoryIndex;
class ResultTab;
class ResultViewModel;

class ResultView final : public QTableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultView)

public:
    // The list starts with the configuration's column widths and reads its colours; it marks the
    // rows of the link history.
    ResultView(ResultTab &tab, const ProgramConfig &config, const LinkHistoryIndex &history,
               QWidget *parent = nullptr);

    [[nodiscard]] ResultTab &tab() const { return m_tab; }
    // What the list shows of the tab's rows, which may leave some out. Rows here and in the
    // signals are the tab's rows.
    [[nodiscard]] ResultViewModel &viewModel() const { return *m_model; }
    // The tab's rows selected, in the order the list shows them.
    [[nodiscard]] QList<int> selectedRows() const;

signals:
    void headerClicked(int column);
    void columnResized(int column, int width);
    // The row under the mouse (-1 when none) and where the mouse is on the screen.
    void rowHovered(int row, const QPoint &globalPos);
    void contextMenuWanted(const QPoint &globalPos);
    void rowDoubleClicked(int row);
    // Ctrl+C: the names of the selected rows are wanted, not the current cell's text.
    void copyWanted();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyMode();

    ResultTab &m_tab;
    ResultViewModel *m_model;
};

} // namespace zembrax
