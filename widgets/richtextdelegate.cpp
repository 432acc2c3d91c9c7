/*
 * Draws an item in two layers: the style paints the background and selection from an option whose
 * text is emptied, then a QTextDocument filled from the same index paints the markup on top.
 */
#include "richtextdelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

namespace zembrax {

namespace {

constexpr int kMargin = 2;

void layOut(QTextDocument &document, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    document.setDefaultFont(option.font);
    document.setDocumentMargin(kMargin);
    // No text width is set, so lines break only where the markup breaks them.
    document.setHtml(index.data(Qt::DisplayRole).toString());
}

} // namespace

void RichTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QTextDocument document;
    layOut(document, item, index);
    // The item's frame and selection as the style draws them, without its text.
    item.text.clear();
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    QAbstractTextDocumentLayout::PaintContext context;
    const bool selected = item.state & QStyle::State_Selected;
    // The document layout takes its default text colour from this palette, not from the painter's
    // pen.
    context.palette.setColor(
        QPalette::Text, item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->save();
    painter->translate(item.rect.topLeft());
    // The origin is now the item's corner: an item at (10, 40) sized 200 by 30 clips to (0, 0,
    // 200, 30).
    painter->setClipRect(item.rect.translated(-item.rect.topLeft()));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize RichTextDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTextDocument document;
    layOut(document, option, index);
    return document.size().toSize();
}

} // namespace zembrax
