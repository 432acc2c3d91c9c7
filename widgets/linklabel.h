// A caption that acts like a link: green, underlined, with the hand cursor, and a clicked signal
// when the left button is released over it.
#pragma once

#include <QLabel>

namespace zembrax {

class LinkLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkLabel)

public:
    explicit LinkLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace zembrax
