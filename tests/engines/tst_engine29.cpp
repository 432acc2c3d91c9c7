// engine29: row pieces at "<tr><td>". Pinned: the category as the text before the first "<td>",
// the name past the download image's markup.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine29.zembrax.test";
const QByteArray kSite = "http://engine29.zembrax.test/";

QByteArray naruto(const QByteArray &name, const QByteArray &category)
{
    return line({name, "233 MB", kName, category, "", "56", "4", kSite + "details/101",
                 kSite + "torrent/101/Naruto.torrent"});
}

const QByteArray kAkira =
    line({"Akira 1988 BRRip x264-TBS", "1.1 GB", kName, "Movies / DVD", "", "-", "-",
          kSite + "details/102", kSite + "torrent/102/Akira.torrent"});

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine29_results.html"));
    static const EngineCase engine29{
        .engine = QStringLiteral("engine29"),
        .constants = standardConstants(QStringLiteral("engine29"),
                                       QStringLiteral("/search.html?search=#%szukany_wyraz%#"),
                                       QStringLiteral("1.1"), 'A'),
        .parses =
            {
                {"rows", page, {{1, naruto("[FXG] Naruto - 12 [480p]", "Anime")}, {2, kAkira}}},
                // A closed category cell is cut with its markup, which leaves the host nothing.
                {"a closed category cell",
                 QByteArray(page).replace("<tr><td>Anime<td>", "<tr><td>Anime</td><td>"),
                 {{1, naruto("[FXG] Naruto - 12 [480p]", "Anime</td>")}, {2, kAkira}}},
                // The name runs from the first "\">" after the download image: an image whose tag
                // ends in a quote leaves its own markup in front of the name, for the host to
                // drop.
                {"an image tag ending in a quote",
                 QByteArray(page).replace("border=0></a> <a href=\"details/101\"",
                                          "border=\"0\"></a> <a href=\"details/101\""),
                 {{1, naruto("</a> <a href=\"details/101\" title= \"[FXG] Naruto - 12 "
                             "[480p]\">[FXG] Naruto - 12 [480p]",
                             "Anime")},
                  {2, kAkira}}},
            },
        .shown = shownBy({.added = false}),
        .phrases = {QStringLiteral("naruto")},
    };
    return engine29;
}

} // namespace zembrax::testing
