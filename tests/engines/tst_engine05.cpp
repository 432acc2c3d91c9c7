// engine05: row pieces at every plain "<td>", read up to the one before last, in a piece array
// of 1000. Pinned: the marks taken out of names and sizes, the last piece left unread, and the
// two special pages.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kSite = "http://engine05.zembrax.test/";
const QByteArray kEmpty = emptyLine("engine05.zembrax.test");

const QByteArray kNightTrain =
    line({"Night Train", "697.8 MB", "engine05.zembrax.test", "Movies / DVD", "2008-01-02", "12",
          "7", kSite + "details/51", kSite + "torrent/51/Night_Train.torrent"});
const QByteArray kFlyByNight =
    line({"Fly By NIGHT", "1,4 GiB", "engine05.zembrax.test", "Music", "2 Jan 2008", "-", "0",
          kSite + "details/52", kSite + "torrent/52/Fly_By_Night.torrent"});

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine05{
        .engine = QStringLiteral("engine05"),
        .constants = standardConstants(
            QStringLiteral("engine05"),
            QStringLiteral("/search-all-torrents/?qa=#%szukany_wyraz%#&active=active"),
            QStringLiteral("1.3"), 'A'),
        .parses =
            {
                {"marked names and sizes",
                 fixture("engine05_results.html"),
                 {{1, kNightTrain}, {2, kFlyByNight}}},
                {"the last piece is not a row",
                 fixture("engine05_nopager.html"),
                 {{1, kNightTrain}}},
                {"no results", fixture("engine05_none.html"), {{0, kEmpty}}},
                {"maintenance", fixture("engine05_maintenance.html"), {{0, kEmpty}}},
            },
        .shown = shownBy({}),
        .lastSlotOf300 = 300,
        .lastSlotOf1000 = 449,
        .emptyLineWithoutHits = true,
    };
    return engine05;
}

} // namespace zembrax::testing
