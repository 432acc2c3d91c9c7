// engine12: row pieces at "<td align='center'>" from the second on, without category. Pinned:
// the text before the first marker is never read as a row.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

// Gives the lines expected from engine12's results page, where a row yields both the details
// address and the .torrent address. engineCase puts them in a static EngineCase beside the
// constants and the lambda that says how a catalogue entry should be shown.
const QByteArray kSite = "http://engine12.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &added,
               const QByteArray &seeders, const QByteArray &leechers, const QByteArray &id)
{
    return line({name, size, "engine12.zembrax.test", "", added, seeders, leechers,
                 kSite + "details/" + id,
                 kSite + "torrent/" + id + "/" + underscored(name) + ".torrent"});
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine12{
        .engine = QStringLiteral("engine12"),
        .constants =
            standardConstants(QStringLiteral("engine12"), QStringLiteral("/?q=#%szukany_wyraz%#"),
                              QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows after the first marker",
                 fixture("engine12_results.html"),
                 {{1, row("Night Train", "699.8 MB", "2008-01-02", "12", "7", "121")},
                  {2, row("Akira", "1,1 GB", "2 Jan 2008", "-", "0", "122")}}},
            },
        .shown = shownBy({.category = Carries::Category::None}),
    };
    return engine12;
}

} // namespace zembrax::testing
