// engine10: row pieces at "</tr><tr>" between two comments, without category and date. Pinned:
// the download path put together, the maintenance and login pages, the region that needs its
// closing comment.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kSite = "http://engine10.zembrax.test/";
const QByteArray kEmpty = emptyLine("engine10.zembrax.test");

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &seeders,
               const QByteArray &leechers, const QByteArray &id)
{
    return line({name, size, "engine10.zembrax.test", "", "", seeders, leechers,
                 kSite + "files/details/" + id + "/",
                 kSite + "files/download/" + id + "/" + underscored(name) + ".torrent"});
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine10{
        .engine = QStringLiteral("engine10"),
        .constants =
            standardConstants(QStringLiteral("engine10"),
                              QStringLiteral("/files/"
                                             "?category=0&subcategory=All&quality=All&seeded=0&"
                                             "external=2&query=#%szukany_wyraz%#&uid=0"),
                              QStringLiteral("1.0"), 'A', QStringLiteral("/account_handler.php"),
                              QStringLiteral("/register.php")),
        .parses =
            {
                {"file list",
                 fixture("engine10_results.html"),
                 {{1, row("Night Train", "699.8 MB", "12", "7", "101")},
                  {2, row("Ubuntu 8.04", "699 MiB", "-", "0", "102")}}},
                {"no closing comment, no region", fixture("engine10_noend.html"), {}},
                {"maintenance", fixture("engine10_maintenance.html"), {{0, kEmpty}}},
                {"login page", fixture("engine10_login.html"), {{0, kEmpty}}},
            },
        .shown = shownBy({.category = Carries::Category::None, .added = false}),
    };
    return engine10;
}

} // namespace zembrax::testing
