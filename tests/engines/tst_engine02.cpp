// engine02: a counted walk over the browse table of a tracker of engine01's make, with the
// download link in the row. Pinned: count minus one rounds, seeders always read through their
// link, leechers with and without theirs, and no drop of the last row.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kSite = "http://engine02.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &category,
               const QByteArray &seeders, const QByteArray &leechers, const QByteArray &id,
               const QByteArray &idKey = "id")
{
    return line({name, size, "engine02.zembrax.test", category, "", seeders, leechers,
                 kSite + "details.php?" + idKey + "=" + id,
                 kSite + "download.php/" + id + "/" + underscored(name) + ".torrent"});
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine02{
        .engine = QStringLiteral("engine02"),
        .constants = standardConstants(
            QStringLiteral("engine02"),
            QStringLiteral("/browse.php?search=#%szukany_wyraz%#&incldead=0&scene=0&polish=0"),
            QStringLiteral("1.0"), 'B', QStringLiteral("/"), QStringLiteral("/")),
        .parses =
            {
                {"rows with and without the leechers link",
                 fixture("engine02_results.html"),
                 {{0, row("Night Train", "4,7 GiB", "Movies", "12", "7", "31")},
                  {1, row("Lost S01E01", "350.1 MiB", "TV", "0", "0", "32")}}},
                {"one round fewer than the count",
                 fixture("engine02_count.html"),
                 {{0, row("Night Train", "4,7 GiB", "Movies", "12", "7", "31")},
                  {1, row("Akira", "700 MB", "Anime", "3", "1", "33", "ID")}}},
            },
        .shown = shownBy({.added = false, .unknownCount = QStringLiteral("0")}),
        .firstSlot = 0,
        .lastSlotOf300 = 254,
        .lastSlotOf1000 = 254,
    };
    return engine02;
}

} // namespace zembrax::testing
