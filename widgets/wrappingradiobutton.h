// A radio button whose caption wraps onto several lines, for the long search-method texts of a
// narrow dialog. A click on the caption selects it, as on a plain radio button.
#pragma once

#include <QWidget>

class QLabel;
class QRadioButton;

namespace zembrax {

class WrappingRadioButton final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WrappingRadioButton)

public:
    explicit WrappingRadioButton(QWidget *parent = nullptr);

    [[nodiscard]] QRadioButton *button() const { return m_button; }
    void setText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRadioButton *m_button;
    QLabel *m_label;
};

} // namespace zembrax
