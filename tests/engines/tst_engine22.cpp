// engine22: row pieces at "onmouseover=\"", the search's phrase in the path; Description takes the
// address from the details page's button. Pinned: the details address from the row's script, the
// main category before " &gt; " (none without one), the button's script left open.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine22.zembrax.test";
const QByteArray kSite = "http://engine22.zembrax.test/";

QByteArray lost(const QByteArray &details)
{
    return line({"Lost S01E01 HDTV XviD-FXG", "349,9 MiB", kName, "Series", "2007-03-14", "15", "2",
                 details, ""});
}

// A category without " &gt; " comes out empty.
const QByteArray kAlbum = line({"Perfect - Unplugged (2001) [FLAC]", "320 MB", kName, "",
                                "12 May 2006", "-", "-", kSite + "details/32/Perfect.html", ""});

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine22_results.html"));
    static const QByteArray details = fixture(QStringLiteral("engine22_details.html"));
    static const EngineCase engine22{
        .engine = QStringLiteral("engine22"),
        .constants = standardConstants(QStringLiteral("engine22"),
                                       QStringLiteral("/search/#%szukany_wyraz%#/1.html"),
                                       QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows", page, {{1, lost(kSite + "details/31/Lost_S01E01.html")}, {2, kAlbum}}},
                {"a row without its script loses its details address",
                 QByteArray(page).replace("document.location.href='details/31/Lost_S01E01.html';",
                                          ""),
                 {{1, lost(kSite)}, {2, kAlbum}}},
            },
        .descriptions =
            {
                {"download button", details,
                 kSite + "torrent/31/Lost_S01E01_HDTV_XviD_FXG.torrent"},
                {"no button", QByteArray(details).replace("window.location", "window.open"), ""},
                {"script not closed", QByteArray(details).replace("';\">", "'\">"), ""},
            },
        .shown = shownBy({}),
        .phrases = {QStringLiteral("house md")},
    };
    return engine22;
}

} // namespace zembrax::testing
