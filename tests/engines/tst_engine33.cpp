// engine33: row pieces at "<tr  bgcolor=\"" (two blanks), name, category and size only;
// Description takes the details page's "../" link. Pinned: links as absolute paths after a site
// address without its closing "/", the row marker's second blank, the link's class and its file
// name in strong type.
#include "enginecase.h"

namespace zembrax::testing {

namespace {

const QByteArray kName = "engine33.zembrax.test";
const QByteArray kSite = "http://engine33.zembrax.test";

const QByteArray kFedora = line(
    {"Fedora 8.01 i386 ISO", "3,4 GiB", kName, "Linux", "", "", "", kSite + "/details/141", ""});

// Its links are absolute paths, so its address ends without "/".
EngineConstants constants()
{
    EngineConstants constants = standardConstants(
        QStringLiteral("engine33"),
        QStringLiteral("/search.php?search=#%szukany_wyraz%#&type=advanced&x=18&y=14"),
        QStringLiteral("1.0"), 'A');
    constants.engineUrl = QString::fromLatin1(kSite);
    return constants;
}

} // namespace

const EngineCase &engineCase()
{
    static const QByteArray page = fixture(QStringLiteral("engine33_results.html"));
    static const QByteArray details = fixture(QStringLiteral("engine33_details.html"));
    static const EngineCase engine33{
        .engine = QStringLiteral("engine33"),
        .constants = constants(),
        .parses =
            {
                {"rows",
                 page,
                 {{1, kFedora},
                  {2, line({"Gothic 3 PC DVD-DiAMOND", "4.2 GB", kName, "PC Games", "", "", "",
                            kSite + "/details/142", ""})}}},
                {"a row marker with one blank is no row marker",
                 QByteArray(page).replace("<tr  bgcolor=\"#DDDDDD\">", "<tr bgcolor=\"#DDDDDD\">"),
                 {{1, kFedora}}},
            },
        .descriptions =
            {
                {"link one folder up", details, kSite + "/torrent/141/Fedora.torrent"},
                {"link of another class",
                 QByteArray(details).replace("class=\"log\"", "class=\"dl\""), ""},
                {"file name not in strong type", QByteArray(details).replace("<strong>", "<b>"),
                 ""},
            },
        .shown = shownBy({.added = false, .counts = false}),
        .phrases = {QStringLiteral("fedora")},
    };
    return engine33;
}

} // namespace zembrax::testing
