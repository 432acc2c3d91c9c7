#include "browseforfolder.h"

#include <QFileDialog>

namespace zembrax {

QFileDialog *BrowseForFolder(const QString &title, int flags, QWidget *parent, QObject *context,
                             std::function<void(const QString &)> chosen)
{
    // The folder dialog offers file-system folders only, which is all kBrowseFileSystemOnly asks.
    Q_UNUSED(flags);
    auto *dialog = new QFileDialog(parent, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    QObject::connect(dialog, &QFileDialog::fileSelected, context, std::move(chosen));
    dialog->open();
    return dialog;
}

} // namespace zembrax
