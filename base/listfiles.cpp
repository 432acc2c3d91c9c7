#include "listfiles.h"

#include <QDir>

namespace zembrax {

void ListFiles(const QString &folder, const QString &mask, bool includeFolders, QStringList &list)
{
    QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot;
    if (includeFolders)
        filters |= QDir::Dirs;
    list.append(QDir(folder).entryList({mask}, filters, QDir::Unsorted));
}

} // namespace zembrax
