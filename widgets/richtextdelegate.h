// Draws a list's items as simple rich text (bold, italics, line breaks), as the history window
// shows its entries. The item's display text is the markup.
#pragma once

#include <QStyledItemDelegate>

namespace zembrax {

class RichTextDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RichTextDelegate)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;
};

} // namespace zembrax
