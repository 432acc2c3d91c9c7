// The hints page: phrase hints while typing and how many to ask for, and the rich hint over
// result rows.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zembrax {

class Program;

class HintsPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HintsPage)

public:
    explicit HintsPage(Program &program, QWidget *parent = nullptr);

    void showValues();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    Program &m_program;
    QCheckBox *m_useHints;
    QLabel *m_countLabel;
    QLineEdit *m_count;
    QLabel *m_explanation;
    QCheckBox *m_rowHints;
};

} // namespace zembrax
