// The file lister other windows use: the plug-in libraries of the engines folder, language
// files, update files.
#pragma once

#include <QString>
#include <QStringList>

namespace zembrax {

// Appends to list the bare names of the entries of folder that match mask (wildcards "*" and
// "?"), hidden and read-only files included, folders too when includeFolders; "." and ".."
// never.
void ListFiles(const QString &folder, const QString &mask, bool includeFolders, QStringList &list);

} // namespace zembrax
