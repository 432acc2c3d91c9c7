// "Edycja" > "Wyszukiwanie": a text to look for in the names of the active tab's rows; the rows
// found go to a tab of their own. Made when opened, freed when closed.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zembrax {

class SearchSession;

class SearchWithinDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchWithinDialog)

public:
    SearchWithinDialog(SearchSession &session, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void find(); // "Szukaj"

    SearchSession &m_session;
    QLabel *m_label;
    QLineEdit *m_text;
    QPushButton *m_find;
};

} // namespace zembrax
