// The program's yes/no question: the text beside a question picture, "Tak" and "Nie" ("Nie" is
// the default and has the focus). Escape does not answer it; only the close box, which answers
// neither.
#pragma once

#include "memowindow.h"

#include <functional>

namespace zembrax {

// The answers AskYesNo reports. Only kAnswerYes is consent: callers treat every other value,
// the close box's too, as a refusal.
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

class QuestionWindow final : public MemoWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionWindow)

public:
    QuestionWindow(const QString &text, const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Asks the question modally and returns at once; `answered` gets 6 for "Tak", 7 for "Nie",
// another value when the window was closed otherwise (only 6 is consent), called in `context`.
// The window frees itself when closed.
QuestionWindow *AskYesNo(const QString &text, const QString &caption, QWidget *parent,
                         QObject *context, std::function<void(int)> answered);

} // namespace zembrax
