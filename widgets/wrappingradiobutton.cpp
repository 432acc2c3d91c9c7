#include "wrappingradiobutton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

namespace zembrax {

WrappingRadioButton::WrappingRadioButton(QWidget *parent)
    : QWidget(parent), m_button(new QRadioButton(this)), m_label(new QLabel(this))
{
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    m_label->installEventFilter(this);
    m_label->setBuddy(m_button);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_button, 0, Qt::AlignTop);
    layout->addWidget(m_label, 1);
}

void WrappingRadioButton::setText(const QString &text)
{
    m_label->setText(text);
    // The button has no text of its own, so assistive tools get the caption from here.
    m_button->setAccessibleName(text);
}

bool WrappingRadioButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && isEnabled()) {
        m_button->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zembrax
