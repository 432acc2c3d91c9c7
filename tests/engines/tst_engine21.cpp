// engine21: row pieces at "<tr>". Pinned: the rating cell skipped only when the row holds a
// rating, the size cell's markup left to the host, a page of the header only.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine21.zembrax.test";
const QByteArray kSite = "http://engine21.zembrax.test/";

QByteArray lost(const QByteArray &size)
{
    return line({"Lost S02E05 HDTV XviD-NOiR", size, kName, "TV Shows", "", "812", "95",
                 kSite + "details/21/Lost.html", kSite + "torrent/21/Lost.torrent"});
}

const QByteArray kGimp =
    line({"GIMP 2.04 Portable", "alt2 c\">15 MB", kName, "Software", "", "40", "-",
          kSite + "details/22/Gimp.html", kSite + "torrent/22/Gimp.torrent"});

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine21_results.html"));
    static const EngineCase engine21{
        .engine = QStringLiteral("engine21"),
        .constants = standardConstants(
            QStringLiteral("engine21"),
            QStringLiteral("/torrents-search.php?search=#%szukany_wyraz%#&sort=id&d=desc&type=and&"
                           "sizel=&sizeh=&cat=0&hidedead=on&exclude="),
            QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rated and unrated rows", page, {{1, lost("alt2 c\">350.2 MB")}, {2, kGimp}}},
                // Without "alt="rating:" the rating cell is taken for the size.
                {"a rating cell without a rating text is not skipped",
                 QByteArray(page).replace("alt=\"rating: 4/5\"", "alt=\"stars: 4/5\""),
                 {{1, lost("alt1 c\" nowrap><img src=\"/img/stars4.gif\" alt=\"stars: 4/5\">")},
                  {2, kGimp}}},
                {"header only", page.left(page.indexOf("<tr><td class=\"alt1 c\">")), {}},
            },
        .shown = shownBy({.added = false}),
        .phrases = {QStringLiteral("ubuntu")},
    };
    return engine21;
}

} // namespace zembrax::testing
