// engine08: row pieces at "<tr>" from the second on, on a Polish site in ISO-8859-2; Description
// finds the download link. Pinned: the text before the first "<tr>" is never read as a row,
// "&amp;" in the download link in any letter case.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kSite = "http://engine08.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &category,
               const QByteArray &added, const QByteArray &seeders, const QByteArray &leechers,
               const QByteArray &id)
{
    return line({name, size, "engine08.zembrax.test", category, added, seeders, leechers,
                 kSite + "?page=szczegoly&id=" + id, ""});
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine08{
        .engine = QStringLiteral("engine08"),
        .constants =
            standardConstants(QStringLiteral("engine08"),
                              QStringLiteral("/?page=wyniki&kat=all&zapytanie=#%szukany_wyraz%#"),
                              QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows after the first tr",
                 fixture("engine08_results.html"),
                 {{1, row("Night Train", "699.8 MB", "Filmy", "2008-01-02", "12", "7", "81")},
                  // "ł" in ISO-8859-2.
                  {2, row("Czes\xb3"
                          "aw Niemen - Enigmatic",
                          "88,5 MB", "Muzyka", "02.01.2008", "-", "0", "82")}}},
            },
        .descriptions =
            {
                {"download link", fixture("engine08_details.html"),
                 kSite + "pobierz.php?id=81&nazwa=Night_Train.torrent&z=1"},
                {"no download link",
                 QByteArray(fixture("engine08_details.html")).replace("<strong>", "<b>"), ""},
            },
        .shown = shownBy({}),
    };
    return engine08;
}

} // namespace zembrax::testing
