// engine37: an open walk over the rows of the list table, rows from slot 1, without category and
// date. Pinned: the first row after the header, cells trimmed, a table of the header only.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine37.zembrax.test";
const QByteArray kSite = "http://engine37.zembrax.test/";

const QByteArray kCiv = line({"Civilization IV Multi5-FXG", "1.9 GB", kName, "", "", "-", "-",
                              kSite + "details/182", kSite + "torrent/182/Civ.torrent"});
const QByteArray kFifa = line({"FIFA 08 PC DVD-FXG", "3 GB", kName, "", "", "7", "1",
                               kSite + "details/183", kSite + "torrent/183/FIFA.torrent"});

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine37_results.html"));
    static const EngineCase engine37{
        .engine = QStringLiteral("engine37"),
        .constants = standardConstants(
            QStringLiteral("engine37"),
            QStringLiteral("/pages/search.html?category=0x0&query=#%szukany_wyraz%#&search_"
                           "keywords=&orderBy=2&orderByDir=1"),
            QStringLiteral("1.0"), 'C'),
        .parses =
            {
                {"rows from slot 1",
                 page,
                 {{1, line({"Mafia PC DVD-RELOADED", "2,3 GiB", kName, "", "", "512", "60",
                            kSite + "details/181", kSite + "torrent/181/Mafia.torrent"})},
                  {2, kCiv},
                  {3, kFifa}}},
                {"the first row is taken for the header",
                 QByteArray(page).replace("<tr><th></th><th>Name</th><th>Size</th><th>Seeds</th>"
                                          "<th>Peers</th><th>Files</th><th></th></tr>\n",
                                          ""),
                 {{1, kCiv}, {2, kFifa}}},
                {"header only", page.left(page.indexOf("<tr>\n")) + "</table>", {}},
            },
        .shown = shownBy({.category = Carries::Category::None, .added = false}),
        .lastSlotOf300 = 300,
        .lastSlotOf1000 = 449,
        .phrases = {QStringLiteral("civilization")},
    };
    return engine37;
}

} // namespace zembrax::testing
