// engine20: row pieces at "<tr bgcolor=\"" in the main table; Description takes the link in the
// row before the category. Pinned: the FAQ badge before a name, which a "/faq" link anywhere
// after it in the row also triggers, the whole page cut without its region marker, an empty
// piece that hides the rows after it, the link cut to 255 characters.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine20.zembrax.test";
const QByteArray kSite = "http://engine20.zembrax.test/";

const QByteArray kFilm = line({"Night Train 2004 DVDRip", "699.8 MB", kName, "Movies", "", "120",
                               "7", kSite + "details/11", ""});
const QByteArray kAlbum = line({"Kult - Tatuaż (1999) [MP3 320kbps]", "98,5 MiB", kName, "Music",
                                "", "33", "0", kSite + "details/12", ""});
const QByteArray kIso =
    line({"Debian 4.0 i386 ISO", "4 GB", kName, "Linux", "", "-", "-", kSite + "details/13", ""});

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine20_results.html"));
    static const QByteArray details = fixture(QStringLiteral("engine20_details.html"));
    static const EngineCase engine20{
        .engine = QStringLiteral("engine20"),
        .constants = standardConstants(QStringLiteral("engine20"),
                                       QStringLiteral("/search/#%szukany_wyraz%#"),
                                       QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows with and without the badge", page, {{1, kFilm}, {2, kAlbum}, {3, kIso}}},
                {"a \"/faq\" link after the last row drops it",
                 QByteArray(page).replace("<a href=\"/faq.html\">", "<a href=\"/faq\">"),
                 {{1, kFilm}, {2, kAlbum}}},
                {"no badge link, no skip",
                 QByteArray(page).replace("<a href=\"/faq\" title=\"Sprawdzony\">[V]</a> ", "[V] "),
                 {{1, kFilm}, {2, kAlbum}, {3, kIso}}},
                {"without the region marker the whole page is cut",
                 QByteArray(page).replace("class = \"main_table\"", "class = \"table\""),
                 {{1, kFilm}, {2, kAlbum}, {3, kIso}}},
                {"an empty piece hides the rows after it",
                 QByteArray(page).replace("<tr bgcolor=\"#EEF2F7\">",
                                          "<tr bgcolor=\"<tr bgcolor=\"#EEF2F7\">"),
                 {{1, kFilm}}},
            },
        .descriptions =
            {
                {"link in the row before the category", details,
                 kSite + "torrent/13/Debian_4_0_i386_ISO.torrent"},
                {"no link cell", QByteArray(details).replace("<td class=\"underline\">", "<td>"),
                 ""},
                {"category row before the link",
                 QByteArray(details).replace("<h1>",
                                             "<table><tr><td>Category</td></tr></table><h1>"),
                 ""},
                {"cut to 255 characters",
                 QByteArray(details).replace("torrent/13/",
                                             "torrent/13/" + QByteArray(300, 'x') + "/"),
                 (kSite + "torrent/13/" + QByteArray(300, 'x')).left(255)},
            },
        .shown = shownBy({.added = false}),
        .phrases = {QStringLiteral("pink floyd")},
    };
    return engine20;
}

} // namespace zembrax::testing
