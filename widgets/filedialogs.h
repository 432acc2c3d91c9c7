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

// A file of one kind to write: its filter, its extension (".torrent") and the proposed name.
struct SaveTarget
{
    QString filter;
    QString suffix;
    QString proposedName;
    // Off for a caller that never replaces a file and says so itself.
    bool askBeforeReplacing = true;
};

// As askFileToSave, for a file whose extension the program appends: `chosen` gets the name with
// the extension. The dialog confirms nothing, since a name typed without the extension is not the
// file that will be written (and a native dialog confirms only what was typed); the program asks
// about that file itself, once, and a "Nie" ends the save.
QFileDialog *askTargetToSave(QWidget *parent, const SaveTarget &target, QObject *context,
                             std::function<void(const QString &)> chosen);

} // namespace zembrax
