// engine23: row pieces at "<tr><td>", category always "divx"; Description takes the link of the
// "Torrent:" row. Pinned: sizes cut before their plural "s", the page without results and its
// notice before the results, the link's alt text.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine23.zembrax.test";
const QByteArray kSite = "http://engine23.zembrax.test/";

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine23_results.html"));
    static const QByteArray details = fixture(QStringLiteral("engine23_details.html"));
    static const EngineCase engine23{
        .engine = QStringLiteral("engine23"),
        .constants = standardConstants(
            QStringLiteral("engine23"),
            QStringLiteral("/main.php?mode=home&ref=&mode=search&id=search&q=#%szukany_wyraz%#"),
            QStringLiteral("1.1"), 'A'),
        .parses =
            {
                {"rows",
                 page,
                 {{1, line({"Potop 1999 DVDRip XviD-KiNGS", "700 MB", kName, "divx", "", "64", "8",
                            kSite + "details/41", ""})},
                  {2, line({"Cold Mountain Road 2003 BRRip x264-TBS", "1,37 GiB", kName, "divx", "",
                            "-", "3", kSite + "details/42", ""})}}},
                {"no results",
                 fixture(QStringLiteral("engine23_noresults.html")),
                 {{0, emptyLine(kName)}}},
                {"the notice before the results",
                 QByteArray(page).replace("<body>",
                                          "<body><p>No torrent results found in the archive.</p>"),
                 {{0, emptyLine(kName)}}},
            },
        .descriptions =
            {
                {"torrent row", details, kSite + "torrent/41/Potop.torrent"},
                {"link without its alt text",
                 QByteArray(details).replace("alt=\"Download Torrent\"", "alt=\"Pobierz\""), ""},
                {"no torrent row", QByteArray(details).replace("Torrent:", "Plik:"), ""},
            },
        .shown = shownBy({.category = Carries::Category::Divx, .added = false}),
        .emptyLineWithoutHits = true,
        .phrases = {QStringLiteral("matrix")},
    };
    return engine23;
}

} // namespace zembrax::testing
