// engine34: row pieces at "<tr>", name, category and size only; Description takes the second
// "&nbsp;" link of the details page. Pinned: the name from the link's title between its blanks,
// the details link as it stands, the download link's "nofollow".
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine34.zembrax.test";
const QByteArray kSite = "http://engine34.zembrax.test/";

QByteArray doctor(const QByteArray &name)
{
    return line({name, "349.5 MB", kName, "Television", "", "", "", kSite + "details/151", ""});
}

const QByteArray kEnya = line({"Enya - Discovery (2000) [MP3 320kbps]", "101 MB", kName, "Audio",
                               "", "", "", kSite + "details/152", ""});

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine34_results.html"));
    static const QByteArray details = fixture(QStringLiteral("engine34_details.html"));
    static const EngineCase engine34{
        .engine = QStringLiteral("engine34"),
        .constants = standardConstants(
            QStringLiteral("engine34"),
            QStringLiteral("/search.php?search=#%szukany_wyraz%#&cat=0&act=1&incldead=0"),
            QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows", page, {{1, doctor("Doctor Who S03E07 HDTV XviD-NOiR")}, {2, kEnya}}},
                // The name's start marker missing, the cut starts a marker's length into the row.
                {"a title with one leading blank",
                 QByteArray(page).replace("TITLE=\"  Doctor", "TITLE=\" Doctor"),
                 {{1, doctor("s=alt1><a TITLE=\" Doctor Who S03E07 HDTV XviD-NOiR")}, {2, kEnya}}},
            },
        .descriptions =
            {
                {"second link", details, kSite + "torrent/151/Doctor_Who.torrent"},
                {"the download link as the only one",
                 QByteArray(details).replace(
                     "<td>&nbsp;<a href=browse.php?cat=2>Television</a></td>",
                     "<td>Television</td>"),
                 ""},
                {"a link without nofollow", QByteArray(details).replace(" REL='nofollow'", ""), ""},
            },
        .shown = shownBy({.added = false, .counts = false}),
        .phrases = {QStringLiteral("doctor who")},
    };
    return engine34;
}

} // namespace zembrax::testing
