// engine18: row pieces at the category link. Pinned: the counts read from 4 characters into each
// "</td>" (the next cell's opening tag then holds the "\">"), the site's "where found" page.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

// Gives the expected results for engine18's two pages, one with rows and one for a search without
// hits. row makes full lines for the first, in slots 1 and 2; the second expects a single line in
// slot 0 that holds nothing but the site name. engineCase returns them with the constants and the
// display rule for catalogue entries.
const QByteArray kSite = "http://engine18.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &category,
               const QByteArray &added, const QByteArray &seeders, const QByteArray &leechers,
               const QByteArray &id)
{
    return line({name, size, "engine18.zembrax.test", category, added, seeders, leechers,
                 kSite + "details/" + id,
                 kSite + "torrent/" + id + "/" + underscored(name) + ".torrent"});
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine18{
        .engine = QStringLiteral("engine18"),
        .constants = standardConstants(QStringLiteral("engine18"),
                                       QStringLiteral("/search.php?term=#%szukany_wyraz%#&cat=0"),
                                       QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows",
                 fixture("engine18_results.html"),
                 {{1, row("Night Train", "699.8 MB", "Movies", "2008-01-02", "12", "7", "181")},
                  {2, row("GIMP 2.04 Portable", "15 MiB", "Software", "2 Jan 2008", "-", "0",
                          "182")}}},
                {"none found",
                 fixture("engine18_none.html"),
                 {{0, emptyLine("engine18.zembrax.test")}}},
            },
        .shown = shownBy({}),
        .emptyLineWithoutHits = true,
    };
    return engine18;
}

} // namespace zembrax::testing
