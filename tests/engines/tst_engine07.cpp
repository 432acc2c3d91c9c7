// engine07: row pieces at "</tr><TR>" in any letter case, read up to the one before last; the
// search runs on a host of its own. Pinned: the separator's letter case, the last piece left
// unread.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

// Details and torrent links lead to this host even though searches go to another. It must stay
// above the constants built with row(), which read it while they are initialised, from top to
// bottom.
const QByteArray kSite = "http://engine07.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &category,
               const QByteArray &added, const QByteArray &seeders, const QByteArray &leechers,
               const QByteArray &id)
{
    return line({name, size, "engine07.zembrax.test", category, added, seeders, leechers,
                 kSite + "details/" + id,
                 kSite + "torrent/" + id + "/" + underscored(name) + ".torrent"});
}

const QByteArray kNightTrain =
    row("Night Train", "699.8 MB", "Movies", "2008-01-02", "12", "7", "71");
const QByteArray kLost = row("Lost S01E01", "350 MiB", "TV", "02.01.2008", "-", "0", "72");

} // namespace

const EngineCase &engineCase()
{
    EngineConstants constants = standardConstants(QStringLiteral("engine07"), QStringLiteral("/"),
                                                  QStringLiteral("1.1"), 'A');
    constants.searchUrl = QStringLiteral(
        "http://search.engine07.zembrax.test/search.php?search=&_br=tr&words=#%szukany_wyraz%#");
    static const EngineCase engine07{
        .engine = QStringLiteral("engine07"),
        .constants = constants,
        .parses =
            {
                {"rows ending in any letter case",
                 fixture("engine07_results.html"),
                 {{1, kNightTrain},
                  {2, kLost},
                  {3, row("Dune", "1 MB", "Ebooks", "2 Jan 2008", "3", "-", "73")}}},
                {"the last piece is not a row",
                 fixture("engine07_nofooter.html"),
                 {{1, kNightTrain}, {2, kLost}}},
            },
        .shown = shownBy({}),
        .lastSlotOf300 = 254,
        .lastSlotOf1000 = 254,
    };
    return engine07;
}

} // namespace zembrax::testing
