// The language page: the languages of the program folder and the button that makes the chosen
// one active.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zembrax {

class Program;

class LanguagePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LanguagePage)

public:
    explicit LanguagePage(Program &program, QWidget *parent = nullptr);

    // The built-in language, then the language files found now.
    void refill();
    [[nodiscard]] QListWidget *list() const { return m_list; }
    [[nodiscard]] QPushButton *activateButton() const { return m_activate; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void activateSelected();

    Program &m_program;
    QGroupBox *m_frame;
    QListWidget *m_list;
    QLabel *m_explanation;
    QPushButton *m_activate;
};

} // namespace zembrax
