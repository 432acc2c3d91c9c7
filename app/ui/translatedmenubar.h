// A menu bar whose menus and items take their captions from the language texts and take them
// anew at every change of language; menus and items added with a caption of their own keep it.
#pragma once

#include "languagetexts.h"

#include <QList>
#include <QMenuBar>

#include <utility>

namespace zembrax {

class TranslatedMenuBar final : public QMenuBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TranslatedMenuBar)

public:
    explicit TranslatedMenuBar(QWidget *parent = nullptr);

    using QMenuBar::addMenu;
    QMenu *addMenu(Text caption);
    QAction *addItem(QMenu *menu, Text caption, const QKeySequence &shortcut = {});
    static QAction *addFixedItem(QMenu *menu, const QString &caption,
                                 const QKeySequence &shortcut = {});

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<std::pair<QMenu *, Text>> m_menus;
    QList<std::pair<QAction *, Text>> m_items;
};

} // namespace zembrax
