// engine32: row pieces at "</tr><tr>", without category. Pinned: the .torrent link taken as it
// stands, cells found by their " padding:3" style.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine32.zembrax.test";
const QByteArray kSite = "http://engine32.zembrax.test/";

const QByteArray kAlbum =
    line({"Madonna - Collection (2002) [FLAC]", "402,7 MiB", kName, "", "1 Feb 2007", "-", "-",
          kSite + "details/132", "http://mirror.example/132.torrent"});

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine32_results.html"));
    static const EngineCase engine32{
        .engine = QStringLiteral("engine32"),
        .constants = standardConstants(
            QStringLiteral("engine32"),
            QStringLiteral("/torrents.php?search=&words=#%szukany_wyraz%#&cid=&type=1&exclude=&"
                           "sizemin=&sizemax=&orderby=relevance&asc=1&onlyseeded=on"),
            QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows",
                 page,
                 {{1,
                   line({"Top Gear S05E02 HDTV XviD-FXG", "351 MB", kName, "", "2008-06-01", "72",
                         "13", kSite + "details/131", kSite + "torrent/131/Top_Gear.torrent"})},
                  {2, kAlbum}}},
                // The style must end in " padding:3": without the blank every count moves a cell
                // on, and the last, a marker's length short of a marker that is missing, cuts the
                // health cell.
                {"a size cell styled otherwise",
                 QByteArray(page).replace("<td style=\"text-align:right; padding:3\">351 MB",
                                          "<td style=\"padding:3\">351 MB"),
                 {{1, line({"Top Gear S05E02 HDTV XviD-FXG", "72", kName, "", "2008-06-01", "13",
                            "style=\"padding:3\"><img src=\"/img/h1.gif\">", kSite + "details/131",
                            kSite + "torrent/131/Top_Gear.torrent"})},
                  {2, kAlbum}}},
            },
        .shown = shownBy({.category = Carries::Category::None}),
        .phrases = {QStringLiteral("top gear")},
    };
    return engine32;
}

} // namespace zembrax::testing
