// A result tab's rows as its list shows them: in result mode with the template's alignments,
// backgrounds alternating by position and text colours by seeding; in status mode plain, as the
// list then shows only the status text across the row.
#pragma once

#include "rowcolours.h"

#include <QIdentityProxyModel>

namespace zembrax {

class ResultTab;

class ResultViewModel final : public QIdentityProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultViewModel)

public:
    ResultViewModel(ResultTab &tab, const ResultColours &colours, QObject *parent = nullptr);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    ResultTab &m_tab;
    RowColours m_colours;
};

} // namespace zembrax
