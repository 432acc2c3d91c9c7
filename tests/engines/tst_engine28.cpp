// engine28: row pieces at "<a name=\"" from the second on, on a Polish site in Windows-1250,
// without category. Pinned: the block before the first anchor is never a row, the results box
// that must follow the region, the Polish markers as the site writes them.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine28.zembrax.test";
const QByteArray kSite = "http://engine28.zembrax.test/";

QByteArray film(const QByteArray &leechers)
{
    return line({"Pan Tadeusz 1999 DVDRip XviD-PLSUB", "1,4 GiB", kName, "", "17.03.2008", "310",
                 leechers, kSite + "details/91", kSite + "torrent/91/Pan_Tadeusz.torrent"});
}

const QByteArray kAlbum =
    line({"Lady Pank - Greatest Hits (1995) [MP3 320kbps]", "120 MB", kName, "", "2005-07-30", "-",
          "-", kSite + "details/92", kSite + "torrent/92/Lady_Pank.torrent"});

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine28_results.html"));
    static const QByteArray noBox =
        QByteArray(page).replace("<div id='torrenty'>", "<div id='brak'>");
    static const EngineCase engine28{
        .engine = QStringLiteral("engine28"),
        .constants = standardConstants(
            QStringLiteral("engine28"),
            QStringLiteral("/index.php?page=torrenty&kat=all&szukaj=#%szukany_wyraz%#"),
            QStringLiteral("1.2"), 'A', QStringLiteral("/index.php?page=login"),
            QStringLiteral("/index.php?page=signup")),
        .parses =
            {
                {"the block before the first anchor is no row",
                 page,
                 {{1, film("28")}, {2, kAlbum}}},
                {"no results box", noBox, {{0, emptyLine(kName)}}},
                {"a results box before the region does not count",
                 QByteArray(noBox).replace("<body>", "<body><div id='torrenty'></div>"),
                 {{0, emptyLine(kName)}}},
                // The markers are the site's Windows-1250 bytes. The same words in UTF-8 do not
                // match: both counts are then cut from the first count cell.
                {"counts of a UTF-8 page",
                 QByteArray(page)
                     .replace("Seed\xf3w", "Seed\xc3\xb3w")
                     .replace("Leecher\xf3w", "Leecher\xc3\xb3w"),
                 {{1, film("310")}, {2, kAlbum}}},
            },
        .shown = shownBy({.category = Carries::Category::None}),
        .emptyLineWithoutHits = true,
        .phrases = {QStringLiteral("pan tadeusz")},
    };
    return engine28;
}

} // namespace zembrax::testing
