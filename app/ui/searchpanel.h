// The panel at the top of the main window: the label "Wpisz poniżej tekst do wyszukiwania :",
// the search box, "Szukaj" (the window's default button; Enter in the box does the same) and
// "Zatrzymaj". What the buttons do is the main window's.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace zembrax {

class SearchBox;

class SearchPanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchPanel)

public:
    explicit SearchPanel(QWidget *parent = nullptr);

    [[nodiscard]] SearchBox *box() const { return m_box; }
    [[nodiscard]] QPushButton *stopButton() const { return m_stop; }

signals:
    // "Szukaj", or Enter in the box.
    void searchClicked();
    void stopClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_label;
    SearchBox *m_box;
    QPushButton *m_find;
    QPushButton *m_stop;
};

} // namespace zembrax
