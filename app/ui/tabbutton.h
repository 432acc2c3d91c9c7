// One button of the tab strip: 130 x 20, its caption left-aligned, sunken for the active tab and
// raised for the others, with a 17 x 17 close mark at its right edge. Both carry the tab's index.
#pragma once

#include <QAbstractButton>

class QToolButton;

namespace zembrax {

class TabButton final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabButton)

public:
    TabButton(int index, QWidget *parent = nullptr);

    [[nodiscard]] bool isActive() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] QToolButton *closeMark() const { return m_closeMark; }

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void tabClicked(int index);
    void closeClicked(int index);
    // A right click, or the menu key: the tab's menu is wanted.
    void menuWanted(int index, const QPoint &globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int m_index;
    bool m_active = false;
    QToolButton *m_closeMark;
};

} // namespace zembrax
