// engine01: a counted walk over a members' tracker's browse table; Description finds the
// download link. Pinned: count minus one rounds and at least one, the category cut 8 characters
// before its cell's end, sizes split by "<br>", seeders and leechers with and without their
// links, and the drop of a row that no other follows.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kSite = "http://engine01.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &category,
               const QByteArray &seeders, const QByteArray &leechers, const QByteArray &id)
{
    return line({name, size, "engine01.zembrax.test", category, "", seeders, leechers,
                 kSite + "details.php?" + id, ""});
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine01{
        .engine = QStringLiteral("engine01"),
        .constants = standardConstants(
            QStringLiteral("engine01"),
            QStringLiteral("/browse.php?search=#%szukany_wyraz%#&incldead=0&scene=0&polish=0"),
            QStringLiteral("1.0"), 'C', QStringLiteral("/"), QStringLiteral("/signup.php")),
        .parses =
            {
                {"rows with and without count links",
                 fixture("engine01_results.html"),
                 {{0, row("Film One 2008 DVDRip", "699.8 MB", "Movies", "12", "7", "id=11")},
                  {1, row("Album Two", "1,4 GB", "Music", "0", "0", "id=12")},
                  {2, row("Book Three", "350 KB", "Ebooks", "9", "3", "id=13")}}},
                {"a row that no other follows is dropped",
                 fixture("engine01_lastrow.html"),
                 {{0, row("Film One 2008 DVDRip", "699.8 MB", "Movies", "12", "7", "id=11")}}},
                {"one row is read when the count finds none",
                 fixture("engine01_uncounted.html"),
                 {{0, row("Solaris", "2 MB", "Books", "5", "0", "ID=21")}}},
                {"nothing found", fixture("engine01_nothing.html"), {}},
            },
        .descriptions =
            {
                {"download link", fixture("engine01_details.html"),
                 kSite + "download.php/11/Film_One_2008_DVDRip.torrent"},
                {"no download link",
                 QByteArray(fixture("engine01_details.html"))
                     .replace("href=\"download", "href='download"),
                 ""},
            },
        .shown = shownBy({.added = false, .unknownCount = QStringLiteral("0")}),
        .firstSlot = 0,
        .lastSlotOf300 = 254,
        .lastSlotOf1000 = 254,
    };
    return engine01;
}

} // namespace zembrax::testing
