// engine09: a counted walk, as many rounds as the page has "hashtorrent" links plus one. Pinned:
// a row whose link lacks "hashtorren" is dropped and keeps its slot, the round past the last
// row writes nothing, and a page without the table gives no line.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kSite = "http://engine09.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &category,
               const QByteArray &seeders, const QByteArray &leechers, const QByteArray &id)
{
    // The cells keep their opening tags, and the category its link, up to the text; the program
    // drops them.
    return line({name, "<td align=\"right\">" + size, "engine09.zembrax.test",
                 "<a href=\"browse/1\" title=\"More from this category\">" + category, "",
                 "<td align=\"right\">" + seeders, "<td align=\"right\">" + leechers,
                 kSite + "details/" + id + "/" + underscored(name),
                 kSite + "hashtorrent/" + id + "/" + underscored(name) + ".torrent"});
}

const QByteArray kNightTrain = row("Night Train", "699.8 MB", "Movies", "12", "7", "91");
const QByteArray kCrysis = row("Crysis", "4,7 GiB", "Games", "-", "0", "93");

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine09{
        .engine = QStringLiteral("engine09"),
        .constants = standardConstants(QStringLiteral("engine09"),
                                       QStringLiteral("/search.php?q=#%szukany_wyraz%#"),
                                       QStringLiteral("1.0"), 'B'),
        .parses =
            {
                {"a row without a hashtorrent link",
                 fixture("engine09_results.html"),
                 {{0, kNightTrain}, {2, kCrysis}}},
                {"the round past the last row",
                 fixture("engine09_two.html"),
                 {{0, kNightTrain}, {1, kCrysis}}},
                {"no hits", fixture("engine09_nohits.html"), {}},
            },
        .shown = shownBy({.added = false}),
        .firstSlot = 0,
    };
    return engine09;
}

} // namespace zembrax::testing
