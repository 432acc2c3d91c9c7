// engine15: row pieces at "<tr align=" from the second on, category always "mp3". Pinned: the
// details link taken from its "details", ".torrent" put back after the download cut, the
// piece before the first marker never read, the "Nothing Found" page.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kSite = "http://engine15.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &added,
               const QByteArray &seeders, const QByteArray &leechers, const QByteArray &id)
{
    return line({name, size, "engine15.zembrax.test", "mp3", added, seeders, leechers,
                 kSite + "details.php?id=" + id,
                 kSite + "download/" + id + "/" + underscored(name) + ".torrent"});
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine15{
        .engine = QStringLiteral("engine15"),
        .constants = standardConstants(QStringLiteral("engine15"),
                                       QStringLiteral("/index.php?search=#%szukany_wyraz%#&cat=0"),
                                       QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"rows after the first marker",
                 fixture("engine15_results.html"),
                 {{1, row("Pink Floyd - The Wall", "120,5 MB", "2008-01-02", "12", "7", "151")},
                  {2, row("Enya - Enigmatic", "1 GB", "02.01.2008", "-", "0", "152")}}},
                {"nothing found",
                 fixture("engine15_nothing.html"),
                 {{0, emptyLine("engine15.zembrax.test")}}},
            },
        .shown = shownBy({.category = Carries::Category::Music}),
        .emptyLineWithoutHits = true,
    };
    return engine15;
}

} // namespace zembrax::testing
