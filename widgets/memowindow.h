// The construction the message window and the question window share: a picture on the left, the
// text on the right in a borderless read-only memo in the window's colour, buttons below. The
// memo is as high as the text's wrapped lines need (13 pixels a line, plus 13) and the window 94
// pixels higher than the memo.
#pragma once

#include <QDialog>
#include <QStyle>

class QHBoxLayout;
class QPlainTextEdit;

namespace zembrax {

class MemoWindow : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MemoWindow)

public:
    [[nodiscard]] QString memoText() const;
    [[nodiscard]] int memoHeight() const;

protected:
    struct Look
    {
        int pictureSize;
        QStyle::StandardPixmap picture;
        int memoWidth;
    };

    MemoWindow(const QString &text, const QString &caption, const Look &look, QWidget *parent);

    // Subclasses put their buttons here, left to right.
    [[nodiscard]] QHBoxLayout *buttonRow() const { return m_buttons; }

private:
    QPlainTextEdit *m_memo;
    QHBoxLayout *m_buttons;
};

} // namespace zembrax
