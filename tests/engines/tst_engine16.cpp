// engine16: row pieces at "<tr>" after the table's "Torrent tag | name" heading. Pinned: every
// row's details address is the site itself, and the .torrent address is put together from
// "download/" and the identifier in the row's script call.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kSite = "http://engine16.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &category,
               const QByteArray &added, const QByteArray &seeders, const QByteArray &leechers,
               const QByteArray &id)
{
    return line({name, size, "engine16.zembrax.test", category, added, seeders, leechers, kSite,
                 kSite + "download/" + id + "/" + underscored(name)});
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine16{
        .engine = QStringLiteral("engine16"),
        .constants = standardConstants(QStringLiteral("engine16"),
                                       QStringLiteral("/torrents.php?ihq=%22#%szukany_wyraz%#%22"),
                                       QStringLiteral("1.1"), 'A'),
        .parses =
            {
                {"rows",
                 fixture("engine16_results.html"),
                 {{1, row("Night Train", "699.8 MB", "Movies", "2008-01-02", "12", "7", "161")},
                  {2, row("Naruto - 12", "175 MiB", "Anime", "2 Jan 2008", "-", "0", "162")}}},
            },
        .shown = shownBy({}),
        .detailsAreHome = true,
    };
    return engine16;
}

} // namespace zembrax::testing
