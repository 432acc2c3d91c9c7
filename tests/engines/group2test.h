// What the tests of engine20 to engine37 share: fixture pages, Parse compared slot by slot, the
// stand-in sites' pages rendered in-process, and the round trip of a search through a site.
#pragma once

#include "enginesitetest.h"
#include "site.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <cstddef>
#include <vector>

namespace zembrax::testing::group2 {

// Slot index to the line expected there; every other slot is expected empty.
using Slots = QMap<int, QByteArray>;

// A page of tests/engines/data.
[[nodiscard]] QByteArray fixture(const QString &fileName);
// The nine fields joined as a result line.
[[nodiscard]] QByteArray line(const QList<QByteArray> &fields);
// The special-page line: every field empty but the source.
[[nodiscard]] QByteArray emptyLine(const QByteArray &engineName);

// Columns "page" (QByteArray) and "expected" (Slots); checkParse runs the engine over the page and
// compares all 450 slots.
void addParseColumns();
void checkParse(const QString &engine);
// Columns "page" and "address" (QByteArray); checkDescription runs Description over the page.
void addDescriptionColumns();
void checkDescription(const QString &engine);

// The engine's stand-in site, and its results page for entries as the site renders it.
[[nodiscard]] const standin::Site &siteOf(const QString &engine);
[[nodiscard]] QByteArray resultsPageOf(const QString &engine,
                                       const std::vector<const standin::CatalogueEntry *> &entries);

// What a site's rows carry through its plug-in into the program's records.
struct Carries
{
    enum class Category { AsShown, Divx, None };
    enum class Size { AsShown, Megabytes, None };
    Category category = Category::AsShown;
    Size size = Size::AsShown;
    bool added = true;
    bool counts = true;
    // False: every row's details page is the site's home page.
    bool detailsPage = true;
    // The most rows the plug-in reads from one page.
    std::size_t rowLimit = 449;
};

// Searches the engine's site through the stand-in for phrase: the records must be exactly the
// catalogue's entries for the phrase (as many as the site shows and the plug-in reads), each with
// the fields the site carries; the details page and the .torrent of the first, a middle and the
// last row must be the entry's.
void checkRoundTrip(EngineSites &sites, const QString &engine, const QString &phrase,
                    const Carries &carries);

} // namespace zembrax::testing::group2
