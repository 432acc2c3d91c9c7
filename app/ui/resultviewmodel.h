// A result tab's rows as its list shows them: in result mode with the template's alignments,
// backgrounds alternating by position on the screen and text colours by seeding, and the mark of
// the link history in the name cell; in status mode plain, as the list then shows only the status
// text across the row. Rows of the link history can be left out of the list, which then shows
// fewer rows than the tab holds: view rows map to the tab's rows through mapToSource, and saving,
// searching within and every other use of the rows take the tab's own.
#pragma once

#include "rowcolours.h"

#include <QIcon>
#include <QSortFilterProxyModel>

#include <optional>

namespace zembrax {

class HistoryMarks;
class LinkHistoryIndex;
class ResultTab;

class ResultViewModel final : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultViewModel)

public:
    ResultViewModel(ResultTab &tab, const ResultColours &colours, const LinkHistoryIndex &history,
                    QObject *parent = nullptr);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;

    // "Ukryj wyniki z historii": the rows the link history holds leave the list, and come back.
    void setHistoryRowsHidden(bool hidden);
    // The tab's row that a row of the list shows; -1 for none.
    [[nodiscard]] int tabRow(const QModelIndex &viewIndex) const;
    // The last use in the link history of the tab's row, nullopt when the row is not marked.
    [[nodiscard]] std::optional<QString> lastUse(int tabRow) const;
    // The results the list shows (status rows not counted).
    [[nodiscard]] int shownResultCount() const;

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow,
                                        const QModelIndex &sourceParent) const override;

private:
    ResultTab &m_tab;
    RowColours m_colours;
    HistoryMarks *m_marks = nullptr;
    bool m_historyRowsHidden = false;
    mutable QIcon m_mark; // drawn at the first marked row shown
};

} // namespace zembrax
