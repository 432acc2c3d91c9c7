// The program's message window: the text beside an information picture, and "OK" (also
// Escape). Captioned with the program's title.
#pragma once

#include "memowindow.h"

#include <QMessageBox>

namespace zembrax {

class MessageWindow final : public MemoWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessageWindow)

public:
    explicit MessageWindow(const QString &text, QWidget *parent = nullptr);
};

// Shows the message window modally (blocking input to the program's other windows) and returns at
// once: the window frees itself when closed. The caller goes on without waiting, so no handler
// is ever re-entered while the message is up.
MessageWindow *ShowMessageWindow(const QString &text, QWidget *parent = nullptr);

} // namespace zembrax

namespace zembrax {

// The desktop's own message box, for the messages that use it rather than the program's message
// window (a saved list that does not load, a missing folder, a failed download from the
// history, the updater's reports): shown modal without waiting, freed when closed.
QMessageBox *showSystemMessage(QMessageBox::Icon icon, const QString &caption, const QString &text,
                               QWidget *parent);

} // namespace zembrax
