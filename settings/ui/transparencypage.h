// The transparency page: whether the main window is see-through, and how much. While it is not,
// the slider stays at opaque, which is therefore what is stored.
#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSlider;

namespace zembrax {

class Program;

class TransparencyPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TransparencyPage)

public:
    explicit TransparencyPage(Program &program, QWidget *parent = nullptr);

    void showValues();
    [[nodiscard]] QCheckBox *useBox() const { return m_use; }
    [[nodiscard]] QSlider *slider() const { return m_slider; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void apply();

    Program &m_program;
    QGroupBox *m_frame;
    QCheckBox *m_use;
    QLabel *m_levelLabel;
    QSlider *m_slider;
    QLabel *m_explanation;
};

} // namespace zembrax
