// An installed program keeps the user's files in a folder of the user's own, which starts empty:
// at every start it receives what the installation ships for it (the plug-ins into engines/, the
// pictures and language files beside the settings). The manifest "shipped.lst" in the folder
// remembers each file as it was last brought, by its MD5 digest, so that a newer installation
// upgrades only what nobody has touched since:
//
//   - a file never brought before is copied, unless the folder already has one of the name;
//   - a file the user deleted stays deleted, even when a newer one is shipped;
//   - a file still as it was brought is replaced by a newer shipped one;
//   - a file changed since (by an update or by hand) stays as it is.
#pragma once

#include "programfolder.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>

namespace zembrax {

inline const QString kShippedManifestName = QStringLiteral("shipped.lst");

struct ShippedFilesReport
{
    QStringList copied; // names relative to the folder, "engines/engine01.so"
    QStringList failed; // could not be copied; tried again at the next start
};

// Does nothing for a folder without an installation.
ShippedFilesReport bringShippedFiles(const ProgramFolder &folder);

// The manifest's digests by name, from its "digest  name" lines (as md5sum writes them); lines
// of any other form are passed over. The names are only ever compared with the installation's.
[[nodiscard]] QMap<QString, QString> parseShippedManifest(const QByteArray &text);

} // namespace zembrax
