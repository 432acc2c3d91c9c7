// engine13: row pieces at "<tr>" on a Polish music tracker in Windows-1250, category always
// "Muzyka"; Description takes the address from the download button. Pinned: "0" for seeders
// without their font and for leechers without their link, each on its own.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kSite = "http://engine13.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &added,
               const QByteArray &seeders, const QByteArray &leechers, const QByteArray &id)
{
    return line({name, size, "engine13.zembrax.test", "Muzyka", added, seeders, leechers,
                 kSite + "details.php?id=" + id, ""});
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine13{
        .engine = QStringLiteral("engine13"),
        .constants = standardConstants(
            QStringLiteral("engine13"),
            QStringLiteral("/browse.php?search=#%szukany_wyraz%#&cat=0&incldead=1"),
            QStringLiteral("1.0"), 'A', QStringLiteral("/login.php"),
            QStringLiteral("/signup.php")),
        .parses =
            {
                {"counts with and without their links",
                 fixture("engine13_results.html"),
                 // The leechers cut keeps the bold tag inside the link; the program drops it.
                 {{1, row("Kult - Spokojnie", "88,5 MB", "2008-01-02", "12", "<b>7", "131")},
                  {2, row("Kult - Ostateczny krach", "120 MB", "02.01.2008", "0", "0", "132")},
                  // "ż" in Windows-1250.
                  {3, row("Kult - Tatua\xbf", "99.1 MiB", "2 Jan 2008", "0", "<b>5", "133")}}},
            },
        .descriptions =
            {
                {"download button", fixture("engine13_details.html"),
                 "http://engine13.zembrax.test/download.php/131/Kult___Spokojnie.torrent"},
                {"no button",
                 QByteArray(fixture("engine13_details.html"))
                     .replace("window.location", "document.location"),
                 ""},
            },
        .shown =
            shownBy({.category = Carries::Category::Music, .unknownCount = QStringLiteral("0")}),
    };
    return engine13;
}

} // namespace zembrax::testing
