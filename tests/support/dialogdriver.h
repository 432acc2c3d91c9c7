// Answers the program's dialogs as a person does: a file dialog by typing the path into its name
// field and pressing its button, a question by clicking "Tak" or "Nie", a message by clicking
// "OK". Each waits for its dialog to come and to go.
#pragma once

#include <QDialogButtonBox>
#include <QString>

namespace zembrax::testing {

// Types path into the file dialog on show and presses its button (Open or Save).
void chooseFile(const QString &path, QDialogButtonBox::StandardButton button);
// Presses Cancel in the file dialog on show.
void cancelFileDialog();
// The text of the question window on show; empty when none is.
[[nodiscard]] QString questionShown();
// Answers the question window on show: "Tak" when yes, else "Nie".
void answerQuestion(bool yes);
// The text of the message window on show; empty when none is.
[[nodiscard]] QString messageShown();
// Closes the message window on show with its "OK".
void closeMessage();

} // namespace zembrax::testing
