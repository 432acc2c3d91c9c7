/*
 * Shows a label as a tooltip-like window that takes neither focus nor mouse events. showHint sizes
 * the window to its text before placing it; paintEvent draws the shadow, gradient and border and
 * then lets QLabel draw the text on top.
 */
#include "hoverhintwindow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace zembrax {

namespace {

constexpr int kShadow = 3;
const QColor kGradientTop(213, 225, 255);
const QColor kGradientBottom(130, 155, 255);
const QPoint kOffset(12, 18);

} // namespace

HoverHintWindow::HoverHintWindow(QWidget *parent)
    : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("hoverHint"));
    setTextFormat(Qt::RichText);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The right and bottom margins grow by the shadow, to 9 and 7, so the text stays within the
    // body.
    setContentsMargins(6, 4, 6 + kShadow, 4 + kShadow);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
}

void HoverHintWindow::showHint(const QString &html, const QPoint &globalPos)
{
    setText(html);
    // The position tests below need the size for the new text.
    adjustSize();
    QPoint at = globalPos + kOffset;
    if (const QScreen *screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        // Moves left just enough to fit, but not past the left edge: with a right edge of 1919, a
        // hint 300 wide at 1812 moves to 1619.
        if (at.x() + width() > room.right())
            at.setX(std::max(room.left(), room.right() - width()));
        // Flips above the mouse with a gap of 4, since shifting up could cover the row being
        // pointed at.
        if (at.y() + height() > room.bottom())
            at.setY(std::max(room.top(), globalPos.y() - height() - 4));
    }
    move(at);
    show();
    raise();
}

void HoverHintWindow::withdraw()
{
    hide();
}

void HoverHintWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect body = rect().adjusted(0, 0, -kShadow, -kShadow);
    painter.fillRect(body.translated(kShadow, kShadow), QColor(96, 96, 96));
    // Neither the body nor the shifted shadow reaches the top right and bottom left corners, so
    // they get the window colour.
    painter.fillRect(QRect(body.right() + 1, 0, kShadow, kShadow),
                     palette().color(QPalette::Window));
    painter.fillRect(QRect(0, body.bottom() + 1, kShadow, kShadow),
                     palette().color(QPalette::Window));
    QLinearGradient gradient(body.topLeft(), body.bottomLeft());
    gradient.setColorAt(0, kGradientTop);
    gradient.setColorAt(1, kGradientBottom);
    painter.fillRect(body, gradient);
    painter.setPen(QColor(70, 90, 170));
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's size, hence the
    // reduction by 1.
    painter.drawRect(body.adjusted(0, 0, -1, -1));
    // Ended before the base class paints, because a widget can have only one active painter at a
    // time.
    painter.end();
    QLabel::paintEvent(event);
}

} // namespace zembrax
