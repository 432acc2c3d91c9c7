/*
 * askFile makes and connects a dialog but leaves it hidden, as the two public functions set its
 * mode before open shows it. The returned pointer is good only until the dialog closes and deletes
 * itself.
 */
#include "filedialogs.h"

namespace zembrax {

namespace {

QFileDialog *askFile(QWidget *parent, const QString &filter, QObject *context,
                     std::function<void(const QString &)> chosen)
{
    auto *dialog = new QFileDialog(parent, QString(), QString(), filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Qt drops this connection when context is destroyed, so chosen may use context without
    // checking that it still exists.
    QObject::connect(dialog, &QFileDialog::fileSelected, context, std::move(chosen));
    return dialog;
}

} // namespace

QFileDialog *askFileToOpen(QWidget *parent, const QString &filter, QObject *context,
                           std::function<void(const QString &)> chosen)
{
    QFileDialog *dialog = askFile(parent, filter, context, std::move(chosen));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->open();
    return dialog;
}

QFileDialog *askFileToSave(QWidget *parent, const QString &filter, const QString &proposedName,
                           QObject *context, std::function<void(const QString &)> chosen)
{
    QFileDialog *dialog = askFile(parent, filter, context, std::move(chosen));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(proposedName);
    dialog->open();
    return dialog;
}

} // namespace zembrax
