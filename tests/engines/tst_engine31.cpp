// engine31: row pieces at "<tr class='", without size and category; Description takes a link
// relative to the details page. Pinned: seeders and leechers from one "s/l" cell with a "/"
// before the "<b>", the link that ends at the page's first "\">".
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine31.zembrax.test";
const QByteArray kSite = "http://engine31.zembrax.test/";

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray details = fixture(QStringLiteral("engine31_details.html"));
    static const EngineCase engine31{
        .engine = QStringLiteral("engine31"),
        .constants = standardConstants(
            QStringLiteral("engine31"),
            QStringLiteral("/torrent/list.php?Active=Moviez&Search=#%szukany_wyraz%#"),
            QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows",
                 fixture(QStringLiteral("engine31_results.html")),
                 {{1, line({"Iron Valley 2006 DVDRip XviD-NOiR", "", kName, "", "04.02.2007", "87",
                            "</b>9", kSite + "torrent/details.php?id=121", ""})},
                  {2, line({"Night Train 2004 BRRip x264-KiNGS", "", kName, "", "2006-12-24", "-",
                            "</b>-", kSite + "torrent/details.php?id=122", ""})},
                  // The first "/" is in "n/a": no seeders, and the leechers run on from there.
                  {3, line({"Ubik (ebook PDF)", "", kName, "", "8 Aug 2008", "", "a <b>5/</b>2",
                            kSite + "torrent/details.php?id=123", ""})}}},
            },
        .descriptions =
            {
                {"link relative to the details page", details,
                 kSite + "torrent/121/Iron_Valley.torrent"},
                {"a quoted attribute before the link",
                 QByteArray(details).replace("<meta charset=utf-8>", "<meta charset=\"utf-8\">"),
                 ""},
                {"a link not relative to the page",
                 QByteArray(details).replace("href=\"./", "href=\"/torrent/"), ""},
            },
        .shown = shownBy({.category = Carries::Category::None, .size = Carries::Size::None}),
        .phrases = {QStringLiteral("night train")},
    };
    return engine31;
}

} // namespace zembrax::testing
