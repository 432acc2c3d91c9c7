#include "tabbutton.h"

#include "appicons.h"
#include "tabstriplayout.h"

#include <QContextMenuEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>

#include <limits>

namespace zembrax {

namespace {

// The mark sits on the button's right edge, 2 pixels from its top.
constexpr QPoint kCloseMarkAt(kTabButtonWidth - kTabCloseMarkSize - 2, 2);

} // namespace

TabButton::TabButton(int index, QWidget *parent)
    : QAbstractButton(parent), m_index(index), m_closeMark(new QToolButton(this))
{
    // Clicking a tab leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kTabButtonWidth, kTabButtonHeight);
    // Hints stay while the mouse rests on the button.
    setToolTipDuration(std::numeric_limits<int>::max());

    m_closeMark->setAutoRaise(true);
    m_closeMark->setFocusPolicy(Qt::NoFocus);
    m_closeMark->setIcon(closeMarkIcon());
    m_closeMark->setIconSize(QSize(9, 9));
    m_closeMark->setGeometry(QRect(kCloseMarkAt, QSize(kTabCloseMarkSize, kTabCloseMarkSize)));
    m_closeMark->setProperty("tabIndex", index);

    connect(this, &QAbstractButton::clicked, this, [this] { emit tabClicked(m_index); });
    connect(m_closeMark, &QToolButton::clicked, this, [this] { emit closeClicked(m_index); });
}

void TabButton::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    update();
}

QSize TabButton::sizeHint() const
{
    return {kTabButtonWidth, kTabButtonHeight};
}

void TabButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    // A raised button also looks sunken while the mouse holds it down, before it becomes the
    // active one.
    if (m_active || isDown())
        option.state |= QStyle::State_Sunken | QStyle::State_On;
    else
        option.state |= QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // Leaves 2 pixels on the left and 19 on the right: of 130 pixels the caption gets 109, from 2
    // to 110, and the close mark begins at 111.
    QRect textRect = rect().adjusted(2, 0, -(kTabCloseMarkSize + 2), 0);
    if (m_active)
        textRect.translate(0, 1);
    // drawItemText() does not cut text to its rectangle; without the clip a long caption would run
    // under the close mark.
    painter.setClipRect(textRect);
    painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(),
                         isEnabled(), text(), QPalette::ButtonText);
}

void TabButton::contextMenuEvent(QContextMenuEvent *event)
{
    emit menuWanted(m_index, event->globalPos());
}

} // namespace zembrax
