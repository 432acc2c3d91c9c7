// engine25: row pieces at "<br><table border=" on a site in Windows-1250, without category.
// Pinned: the last character before "<br>" dropped from date and size, also when nothing is
// left, and the name after the first "\">" past "<h3".
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine25.zembrax.test";
const QByteArray kSite = "http://engine25.zembrax.test/";

const QByteArray kHeroes =
    line({"Heroes S01E02 720p x264-DiAMOND", "512.3 MB", kName, "", "2006-10-02", "77", "12",
          kSite + "details/61", kSite + "torrent/61/Heroes.torrent"});
const QByteArray kGame =
    line({"Heroes of Might and Magic V Multi5-FXG", "2,1 GB", kName, "", "3 Mar 2007", "-", "-",
          kSite + "details/62", kSite + "torrent/62/HoMM.torrent"});
const QByteArray kLive = line({"Heroes Live", "", kName, "", "", "1", "0", kSite + "details/63",
                               kSite + "torrent/63/Live.torrent"});

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine25_results.html"));
    static const EngineCase engine25{
        .engine = QStringLiteral("engine25"),
        .constants =
            standardConstants(QStringLiteral("engine25"),
                              QStringLiteral("/torrents.php?search=#%szukany_wyraz%#&category=0"),
                              QStringLiteral("1.0"), 'A', QStringLiteral("/login.php"),
                              QStringLiteral("/account.php")),
        .parses =
            {
                {"blank, letter and nothing before the line break",
                 page,
                 {{1, kHeroes}, {2, kGame}, {3, kLive}}},
                // The name follows the first "\">" after "<h3": a title tag without attributes
                // has none.
                {"a bare title tag drops the row",
                 QByteArray(page).replace("<h3 class=\"nazwa\">Heroes S01E02", "<h3>Heroes S01E02"),
                 {{2, kGame}, {3, kLive}}},
            },
        .shown = shownBy({.category = Carries::Category::None}),
        .phrases = {QStringLiteral("niemen")},
    };
    return engine25;
}

} // namespace zembrax::testing
