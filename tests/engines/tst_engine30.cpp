// engine30: row pieces at "<td class=alt1 nowrap>", without category and date. Pinned: cells
// counted by their Verdana font.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine30.zembrax.test";
const QByteArray kSite = "http://engine30.zembrax.test/";

QByteArray dexter(const QByteArray &seeders)
{
    return line({"Dexter S02E03 HDTV XviD-NOiR", "366.1 MB", kName, "", "", seeders, "88",
                 kSite + "details/111", kSite + "torrent/111/Dexter.torrent"});
}

const QByteArray kScrubs = line({"Scrubs S01E01 720p x264-TBS", "1,02 GiB", kName, "", "", "-", "-",
                                 kSite + "details/112", kSite + "torrent/112/Scrubs.torrent"});

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine30_results.html"));
    static const EngineCase engine30{
        .engine = QStringLiteral("engine30"),
        .constants =
            standardConstants(QStringLiteral("engine30"),
                              QStringLiteral("/torrents-search.php?search=#%szukany_wyraz%#&cat=0"),
                              QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows", page, {{1, dexter("1203")}, {2, kScrubs}}},
                // One cell fewer between size and seeders: the leechers' cell is read for both
                // counts, the second time a marker's length short of the next "face=Verdana>",
                // which is missing.
                {"a row with a cell fewer",
                 QByteArray(page).replace("<td class=alt2><font size=1 face=Verdana>1</td><td "
                                          "class=alt1><font size=1 face=Verdana>4</td>",
                                          "<td class=alt1><font size=1 face=Verdana>4</td>"),
                 {{1, dexter("88")}, {2, kScrubs}}},
            },
        .shown = shownBy({.category = Carries::Category::None, .added = false}),
        .phrases = {QStringLiteral("dexter")},
    };
    return engine30;
}

} // namespace zembrax::testing
