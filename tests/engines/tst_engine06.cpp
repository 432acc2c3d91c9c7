// engine06: row pieces, one per blog post, category always "mp3". Pinned: " Mb" after a size
// without a capital B, "n/a" counts as "-", and the post date taken off its own line (carriage
// returns and vertical tabs out, then the break before it and the one after it).
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kSite = "http://engine06.zembrax.test/";

QByteArray row(const QByteArray &name, const QByteArray &size, const QByteArray &added,
               const QByteArray &seeders, const QByteArray &leechers, const QByteArray &id)
{
    return line({name, size, "engine06.zembrax.test", "mp3", added, seeders, leechers,
                 kSite + "?p=" + id,
                 kSite + "torrent/" + id + "/" + underscored(name) + ".torrent"});
}

} // namespace

const EngineCase &engineCase()
{
    static const EngineCase engine06{
        .engine = QStringLiteral("engine06"),
        .constants = standardConstants(QStringLiteral("engine06"),
                                       QStringLiteral("/index.php?s=#%szukany_wyraz%#"),
                                       QStringLiteral("1.0"), 'A'),
        .parses =
            {
                {"posts",
                 fixture("engine06_results.html"),
                 {{1, row("Night Train", "699.8 Mb", "2008-01-02\t", "12", "-", "61")},
                  {2, row("Enya Discovery", "1.2 GB", "15.03.2008\t", "-", "N/A", "62")},
                  {3, row("Chopin Nocturnes", "350 kb Mb", "2 Jan 2008\t", "0", "5", "63")}}},
                {"not found",
                 fixture("engine06_notfound.html"),
                 {{0, emptyLine("engine06.zembrax.test")}}},
            },
        .shown =
            [](const standin::CatalogueEntry &entry) {
                // The blog writes sizes in megabytes without their unit.
                ShownRow row = shownBy({.category = Carries::Category::Music})(entry);
                if (row.size.endsWith(u" MB") || row.size.endsWith(u" MiB"))
                    row.size = row.size.section(u' ', 0, 0) + QStringLiteral(" Mb");
                return row;
            },
        .emptyLineWithoutHits = true,
    };
    return engine06;
}

} // namespace zembrax::testing
