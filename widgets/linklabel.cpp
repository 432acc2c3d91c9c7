/*
 * A label styled once in its constructor, which turns a left release inside its area into clicked.
 */
#include "linklabel.h"

#include <QMouseEvent>

namespace zembrax {

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette green = palette();
    green.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x00));
    setPalette(green);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the pressed label even when the mouse has left it, so the position
    // decides.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace zembrax
