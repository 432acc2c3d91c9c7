#include "browseforfolder.h"

#include <QFileDialog>

namespace zembrax {

QString BrowseForFolder(const QString &title, int flags, QWidget *parent)
{
    // The folder dialog offers file-system folders only, which is all kBrowseFileSystemOnly asks.
    Q_UNUSED(flags);
    return QFileDialog::getExistingDirectory(parent, title, QString(), QFileDialog::ShowDirsOnly);
}

} // namespace zembrax
