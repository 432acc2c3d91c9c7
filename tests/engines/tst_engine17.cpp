// engine17: row pieces at "</tr>" in a bordered table whose cells share one font tag. Pinned:
// the category cut from its unclosed "<u>", seeders inside a font of their own.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

// States which lines engine17 should read from its results page and how its entries should be
// shown. The two expected rows pass through row, which adds the site name and both addresses, and
// engineCase stores them under the slots 1 and 2 with the engine's constants.
const QByteArray kSite = "http://engine17.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &category,
               const QByteArray &added, const QByteArray &seeders, const QByteArray &leechers,
               const QByteArray &id)
{
    // Both addresses depend on the id alone, so the name needs no copy with underscores. Id 172
    // gives torrents-details.php?id=172 and download.php?id=172.
    return line({name, size, "engine17.zembrax.test", category, added, seeders, leechers,
                 kSite + "torrents-details.php?id=" + id, kSite + "download.php?id=" + id});
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine17{
        .engine = QStringLiteral("engine17"),
        .constants = standardConstants(
            QStringLiteral("engine17"),
            QStringLiteral(
                "/torrents-search.php?search=#%szukany_wyraz%#&cat=0&onlyname=yes&submit=Szukaj"),
            QStringLiteral("1.1"), 'A'),
        .parses =
            {
                {"rows",
                 fixture("engine17_results.html"),
                 {{1, row("Night Train", "699.8 MB", "Movies", "2008-01-02", "12", "7", "171")},
                  {2, row("Gothic 3 PC DVD", "4,4 GB", "Games", "02.01.2008", "-", "0", "172")}}},
            },
        .shown = shownBy({}),
    };
    return engine17;
}

} // namespace zembrax::testing
