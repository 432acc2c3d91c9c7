// engine11: row pieces at the plain "<td>" that opens each row; names are read from the link's
// title; Description finds the download link. Pinned: the "found: 0" test looks only at the
// region, the date cell is skipped.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

// Describes what engine11 should give for its search pages and its details page. row leaves the
// last field of each line blank, because the .torrent address comes from Description, which has
// cases of its own. engineCase joins both sets with the constants and the shown lambda in one
// static object, built on the first call and returned by reference.
const QByteArray kSite = "http://engine11.zembrax.test/";

// The blank between category and seeders is the date's place; it has to stay so that the counts
// and the address keep their positions. Id 111 gives details.asp?id=111.
QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &category,
               const QByteArray &seeders, const QByteArray &leechers, const QByteArray &id)
{
    return line({name, size, "engine11.zembrax.test", category, "", seeders, leechers,
                 kSite + "details.asp?id=" + id, ""});
}

// Must stay below kSite: row reads it, and namespace-scope objects in one file are initialised in
// the order they are written. Two cases expect this line, both in slot 1.
const QByteArray kNightTrain = row("Night Train", "699.8 MB", "Movies", "12", "7", "111");

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine11{
        .engine = QStringLiteral("engine11"),
        .constants = standardConstants(
            QStringLiteral("engine11"),
            QStringLiteral("/search.asp?h=&query=#%szukany_wyraz%#&submit.x=0&submit.y=0"),
            QStringLiteral("2"), 'A'),
        .parses =
            {
                {"rows",
                 fixture("engine11_results.html"),
                 {{1, kNightTrain},
                  {2, row("Dexter S02E03", "350 MiB", "TV Shows", "-", "0", "112")}}},
                {"none found",
                 fixture("engine11_none.html"),
                 {{0, emptyLine("engine11.zembrax.test")}}},
                {"a count above the region",
                 fixture("engine11_countabove.html"),
                 {{1, kNightTrain}}},
            },
        .descriptions =
            {
                {"download link", fixture("engine11_details.html"),
                 kSite + "download.asp?id=111&name=Night_Train.torrent"},
                {"no download link",
                 QByteArray(fixture("engine11_details.html")).replace("/download.asp", "/get.asp"),
                 ""},
            },
        .shown = shownBy({.added = false}),
        .emptyLineWithoutHits = true,
    };
    return engine11;
}

} // namespace zembrax::testing
