// engine27: row pieces at "<div class=\"alltorrents\">", category always "divx". Pinned: the
// site's home page as every row's page, the page without results.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine27.zembrax.test";
const QByteArray kSite = "http://engine27.zembrax.test/";

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine27_results.html"));
    static const EngineCase engine27{
        .engine = QStringLiteral("engine27"),
        .constants = standardConstants(QStringLiteral("engine27"),
                                       QStringLiteral("/search.php?search=#%szukany_wyraz%#"),
                                       QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows",
                 page,
                 {{1,
                   line({"The Matrix 1999 DVDRip XviD-aXXo", "701 MB", kName, "divx", "2007-05-05",
                         "999", "45", kSite, kSite + "torrent/81/Matrix.torrent"})},
                  {2, line({"[KiNGS] Akira - 01 [720p]", "233,4 MiB", kName, "divx", "11.11.2008",
                            "-", "0", kSite, kSite + "torrent/82/Akira.torrent"})}}},
                {"no results",
                 QByteArray(page).replace("<div class=\"list\">",
                                          "<div class=\"list\"><p>Sorry, no torrents matched.</p>"),
                 {{0, emptyLine(kName)}}},
            },
        .shown = shownBy({.category = Carries::Category::Divx}),
        .emptyLineWithoutHits = true,
        .phrases = {QStringLiteral("potop")},
        .detailsAreHome = true,
    };
    return engine27;
}

} // namespace zembrax::testing
