// The strip above the result pages that the program draws itself: one button per tab, in page
// order, wrapping into rows as the strip's width allows; the strip grows to fit them.
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

namespace zembrax {

class TabButton;

class TabStrip final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabStrip)

public:
    explicit TabStrip(QWidget *parent = nullptr);

    // A button per caption, the active one sunken. Captions are cut to 100 pixels on the
    // buttons and shown whole in their hints.
    void rebuild(const QStringList &captions, int activeIndex);

    [[nodiscard]] const QList<TabButton *> &buttons() const { return m_buttons; }

signals:
    void tabClicked(int index);
    void closeClicked(int index);
    void menuWanted(int index, const QPoint &globalPos);
    void widthChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<TabButton *> m_buttons;
};

} // namespace zembrax
