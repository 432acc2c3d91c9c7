/*
 * Builds labels that their parent widget owns, and restyles a widget by copying its current font,
 * changing the copy and setting it back.
 */
#include "settingsstyle.h"

#include <QLabel>

namespace zembrax {

QLabel *wrappedLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    return label;
}

QLabel *smallLabel(QWidget *parent)
{
    QLabel *label = wrappedLabel(parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}

void setBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

} // namespace zembrax
