// The rich hint of result rows: simple HTML (bold, font colour) on a gradient from light blue to
// blue, with a shadow. Shown at once next to the mouse and kept while the mouse rests on the row.
#pragma once

#include <QLabel>

namespace zembrax {

class HoverHintWindow final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HoverHintWindow)

public:
    explicit HoverHintWindow(QWidget *parent = nullptr);

    // Shows html with its top-left corner near globalPos, kept on the screen.
    void showHint(const QString &html, const QPoint &globalPos);
    void withdraw();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zembrax
