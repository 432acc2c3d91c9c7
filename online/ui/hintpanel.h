// "Podpowiedź szukanego hasła": the phrases of the maker's server that begin with what is typed,
// in a panel just under the search box that follows it when the window is resized. A hint is
// picked by a double click or Enter; the close mark hides the panel. The Down key moves from the
// search box into the list and Escape back.
#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace zembrax {

class HintPanel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HintPanel)

public:
    // Lies over `parent` (the main window), under `searchBox`, which must be inside it.
    HintPanel(QLineEdit *searchBox, QWidget *parent);

    // Shows an answer, unless the search box has lost the focus, is empty or shows only its
    // placeholder meanwhile: then the answer comes too late and the panel stays as it is.
    void showHints(const QStringList &hints);

    [[nodiscard]] QListWidget *list() const { return m_list; }
    [[nodiscard]] QToolButton *closeButton() const { return m_close; }

signals:
    void hintPicked(const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void pickCurrent();

    QLineEdit *m_searchBox;
    QLabel *m_caption;
    QToolButton *m_close;
    QListWidget *m_list;
};

} // namespace zembrax
