// engine04: row pieces between the page title and the footer, rows of class "d" in any letter
// case; the busy page is reported through Message; Description finds the download link.
// Pinned: the "b" appended to a size cut before its "B", the row without an icon, the region
// that needs its footer.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kSite = "http://engine04.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &category,
               const QByteArray &seeders, const QByteArray &leechers, const QByteArray &id)
{
    return line({name, size, "engine04.zembrax.test", category, "", seeders, leechers,
                 kSite + "tor/" + id, ""});
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine04{
        .engine = QStringLiteral("engine04"),
        .constants = standardConstants(QStringLiteral("engine04"),
                                       QStringLiteral("/search/?search=#%szukany_wyraz%#"),
                                       QStringLiteral("1.3"), 'A'),
        .parses =
            {
                {"rows of class d in any letter case",
                 fixture("engine04_results.html"),
                 {{1, row("Night Train", "699.8 Mb", "Movies", "12", "7", "41")},
                  {2, row("Kult - Tatuaż", "350 Kib", "Music", "-", "-", "42")},
                  // Without its icon the row is cut whole ("from" a missing marker keeps
                  // everything), so its name and link come from the category cell onwards.
                  {3, line({"Movies</a></td><td><a href=\"tor/43\">No Icon", "1 Mb",
                            "engine04.zembrax.test", "Movies", "", "1", "1", kSite + "cat/1", ""})},
                  {4, row("Crysis", "4,7 Gb", "Games", "0", "3", "44")}}},
                {"no footer, no region", fixture("engine04_nofooter.html"), {}},
                {"busy", fixture("engine04_busy.html"), {{0, emptyLine("engine04.zembrax.test")}}},
            },
        .descriptions =
            {
                {"download link", fixture("engine04_details.html"),
                 kSite + "get/41/Night_Train.torrent"},
                {"no heading link",
                 QByteArray(fixture("engine04_details.html")).replace("<h2>", "<h3>"), ""},
            },
        .messages =
            {
                {"busy", fixture("engine04_busy.html"),
                 QStringLiteral("engine04.zembrax.test : Search is too busy right now, please try "
                                "again later.")},
                {"results", fixture("engine04_results.html"), QString()},
            },
        .shown =
            [](const standin::CatalogueEntry &entry) {
                // The unit's last letter comes out as "b".
                ShownRow row = shownBy({.added = false})(entry);
                row.size = row.size.chopped(1) + u'b';
                return row;
            },
    };
    return engine04;
}

} // namespace zembrax::testing
