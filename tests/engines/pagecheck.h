// What a plug-in test expects of Parse and Description on a page: fixture pages, result lines
// joined as a plug-in joins them, and every one of the 450 slots compared.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace zembrax::testing {

// Slot index to the line expected there; every other slot is expected empty.
using Slots = QMap<int, QByteArray>;

// A fixture page from tests/engines/data; a missing one ends the test program.
[[nodiscard]] QByteArray fixture(const QString &fileName);
// The file names of an engine's fixture pages ("engine05_results.html", ...).
[[nodiscard]] QStringList fixtureNames(const QString &engine);
// The nine fields of a result line joined as a plug-in joins them.
[[nodiscard]] QByteArray line(const QList<QByteArray> &fields);
// The name with every blank as "_", as sites name their .torrent files.
[[nodiscard]] QByteArray underscored(const QByteArray &name);
// The special-page line: every field empty but the source.
[[nodiscard]] QByteArray emptyLine(const QByteArray &engineName);

// Columns "page" (QByteArray) and "expected" (Slots); checkParse runs the engine over the page
// and compares all 450 slots.
void addParseColumns();
void checkParse(const QString &engine);
// Columns "page" and "address" (QByteArray); checkDescription runs Description over the page.
void addDescriptionColumns();
void checkDescription(const QString &engine);

} // namespace zembrax::testing
