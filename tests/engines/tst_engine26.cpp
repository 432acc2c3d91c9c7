// engine26: row pieces at "<tr class=", without category. Pinned: both links taken as they stand,
// cells found by their class, a row whose date cell is named otherwise.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine26.zembrax.test";

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine26{
        .engine = QStringLiteral("engine26"),
        .constants = standardConstants(QStringLiteral("engine26"),
                                       QStringLiteral("/?keywords=#%szukany_wyraz%#"),
                                       QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows",
                 fixture(QStringLiteral("engine26_results.html")),
                 {{1, line({"Nokia N95 themes collection", "4,2 MiB", kName, "", "2008-02-11", "19",
                            "1", "http://engine26.zembrax.test/details/71",
                            "http://engine26.zembrax.test/torrent/71/Nokia.torrent"})},
                  // Without its date cell the row is read from its start: the date's cut begins a
                  // marker's length in and keeps the end of the cell's own markup, which the host
                  // drops.
                  {2, line({"Stanislaw Lem - Solaris (EPUB)", "812 KB", kName, "",
                            "_date\">1 Jan 2008", "-", "-", "http://mirror.example/72",
                            "http://mirror.example/get/72.torrent"})}}},
            },
        .shown = shownBy({.category = Carries::Category::None}),
        .phrases = {QStringLiteral("nokia")},
    };
    return engine26;
}

} // namespace zembrax::testing
