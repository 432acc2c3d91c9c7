#include "translatedmenubar.h"

#include <QEvent>
#include <QMenu>

namespace zembrax {

TranslatedMenuBar::TranslatedMenuBar(QWidget *parent) : QMenuBar(parent) {}

QMenu *TranslatedMenuBar::addMenu(Text caption)
{
    QMenu *menu = QMenuBar::addMenu(text(caption));
    m_menus.append({menu, caption});
    return menu;
}

QAction *TranslatedMenuBar::addItem(QMenu *menu, Text caption, const QKeySequence &shortcut)
{
    QAction *action = addFixedItem(menu, text(caption), shortcut);
    m_items.append({action, caption});
    return action;
}

QAction *TranslatedMenuBar::addFixedItem(QMenu *menu, const QString &caption,
                                         const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setShortcut(shortcut);
    return action;
}

void TranslatedMenuBar::changeEvent(QEvent *event)
{
    QMenuBar::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    for (const auto &[menu, caption] : std::as_const(m_menus))
        menu->setTitle(text(caption));
    for (const auto &[action, caption] : std::as_const(m_items))
        action->setText(text(caption));
}

} // namespace zembrax
