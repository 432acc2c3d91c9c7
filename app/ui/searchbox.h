// The search box: empty and unfocused it shows the grey placeholder
// "<Podaj wyrazy do wyszukania na stronach torrent>"; focused it shows only what is typed.
#pragma once

#include <QLineEdit>

namespace zembrax {

class SearchBox final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchBox)

public:
    explicit SearchBox(QWidget *parent = nullptr);

protected:
    // Takes the placeholder text anew after a language change.
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void retranslate();
};

} // namespace zembrax
