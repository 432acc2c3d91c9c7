// The program's file dialogs: shown modal to their window without waiting for them (no nested
// event loop), freed once closed. What the user confirms goes to `chosen`, called in `context`,
// so that a context gone meanwhile hears nothing.
#pragma once

#include <QFileDialog>

#include <functional>

namespace zembrax {

// An existing file to open, of the kinds `filter` names.
QFileDialog *askFileToOpen(QWidget *parent, const QString &filter, QObject *context,
                           std::function<void(const QString &)> chosen);
// A name to save under, proposed as proposedName; the dialog asks before replacing a file.
QFileDialog *askFileToSave(QWidget *parent, const QString &filter, const QString &proposedName,
                           QObject *context, std::function<void(const QString &)> chosen);

} // namespace zembrax
