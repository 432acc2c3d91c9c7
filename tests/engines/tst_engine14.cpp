// engine14: row pieces at the category link, without date. Pinned: the category is the part
// before " &raquo; " (none without one), the RSS link before the download link.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

// Holds the expected outcome for engine14: two result lines in slots 1 and 2, the search
// constants, and the rule for showing a catalogue entry. row derives both addresses from the id
// and the name, so a case states just the values that differ between rows.
const QByteArray kSite = "http://engine14.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &category,
               const QByteArray &seeders, const QByteArray &leechers, const QByteArray &id)
{
    return line({name, size, "engine14.zembrax.test", category, "", seeders, leechers,
                 kSite + "details/" + id,
                 kSite + "torrent/" + id + "/" + underscored(name) + ".torrent"});
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine14{
        .engine = QStringLiteral("engine14"),
        .constants = standardConstants(QStringLiteral("engine14"),
                                       QStringLiteral("/search?t=0&l=&search=#%szukany_wyraz%#"),
                                       QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows",
                 fixture("engine14_results.html"),
                 {{1, row("Night Train", "699.8 MB", "Movies", "12", "7", "141")},
                  {2, row("Daft Punk - Discovery", "88 MB", "", "-", "0", "142")}}},
            },
        .shown = shownBy({.added = false}),
    };
    return engine14;
}

} // namespace zembrax::testing
