// engine20: its cut of hand-made pages (the FAQ badge before a name, which a "/faq" link anywhere
// after it in the row also triggers), Description over details pages, and a search through its
// stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

// Runs engine20 through three kinds of check: cutting result pages, finding the download link, and
// a full search. The data functions load a saved page and alter copies of it, so that each row
// differs from the original in one detail; parse and description then hand the engine's name to
// the shared checks. The expected addresses all start from kSite.
const QString kEngine = QStringLiteral("engine20");
const QByteArray kName = "engine20.zembrax.test";
const QByteArray kSite = "http://engine20.zembrax.test/";

} // namespace

class TestEngine20 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    // Qt Test pairs this with parse by the _data suffix and runs parse once for each row. The
    // columns must exist before the first newRow.
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine20_results.html"));
        const QByteArray film = line({"Night Train 2004 DVDRip", "699.8 MB", kName, "Movies", "",
                                      "120", "7", kSite + "details/11", ""});
        // The "ż" stands unescaped in the literal, so the expected bytes depend on how this source
        // file is saved and compiled.
        const QByteArray album = line({"Kult - Tatuaż (1999) [MP3 320kbps]", "98,5 MiB", kName,
                                       "Music", "", "33", "0", kSite + "details/12", ""});
        const QByteArray iso = line({"Debian 4.0 i386 ISO", "4 GB", kName, "Linux", "", "-", "-",
                                     kSite + "details/13", ""});
        QTest::newRow("rows with and without the badge")
            << page << Slots{{1, film}, {2, album}, {3, iso}};

        // The last piece runs on past its own row, so a link below the table counts as part of it:
        // slot 3 is lost, slots 1 and 2 stay.
        QByteArray faqAfterLastRow = page;
        faqAfterLastRow.replace("<a href=\"/faq.html\">", "<a href=\"/faq\">");
        QTest::newRow("a \"/faq\" link after the last row drops it")
            << faqAfterLastRow << Slots{{1, film}, {2, album}};

        // The search text must match the fixture exactly: replace changes nothing when it finds
        // nothing, and the slots expected here are those of the first case.
        QByteArray badgeWithoutLink = page;
        badgeWithoutLink.replace("<a href=\"/faq\" title=\"Sprawdzony\">[V]</a> ", "[V] ");
        QTest::newRow("no badge link, no skip")
            << badgeWithoutLink << Slots{{1, film}, {2, album}, {3, iso}};

        QByteArray withoutRegion = page;
        withoutRegion.replace("class = \"main_table\"", "class = \"table\"");
        QTest::newRow("without the region marker the whole page is cut")
            << withoutRegion << Slots{{1, film}, {2, album}, {3, iso}};

        // Doubling the row's opening leaves nothing between two markers. The film in slot 1 comes
        // before that empty piece and is kept.
        QByteArray adjacent = page;
        adjacent.replace("<tr bgcolor=\"#EEF2F7\">", "<tr bgcolor=\"<tr bgcolor=\"#EEF2F7\">");
        QTest::newRow("an empty piece hides the rows after it") << adjacent << Slots{{1, film}};
    }

    void parse() { checkParse(kEngine); }

    void description_data()
    {
        addDescriptionColumns();
        const QByteArray page = fixture(QStringLiteral("engine20_details.html"));
        QTest::newRow("link in the row before the category")
            << page << kSite + "torrent/13/Debian_4_0_i386_ISO.torrent";
        // QByteArray() and not "" is streamed as the expected value, because Qt Test stores a bare
        // literal as a QString, which would not fit the column.
        QByteArray withoutLink = page;
        withoutLink.replace("<td class=\"underline\">", "<td>");
        QTest::newRow("no link cell") << withoutLink << QByteArray();
        // Puts a Category row ahead of the link, which is then no longer found although it is
        // still on the page.
        QByteArray categoryFirst = page;
        categoryFirst.replace("<h1>", "<table><tr><td>Category</td></tr></table><h1>");
        QTest::newRow("category row before the link") << categoryFirst << QByteArray();
        // The limit covers the whole address. The site takes 29 characters and "torrent/13/" 11,
        // so 215 of the 300 x remain, and the cut falls before the file name.
        QByteArray longLink = page;
        longLink.replace("torrent/13/", "torrent/13/" + QByteArray(300, 'x') + "/");
        QTest::newRow("cut to 255 characters")
            << longLink << (kSite + "torrent/13/" + QByteArray(300, 'x')).left(255);
        QTest::newRow("empty page") << QByteArray() << QByteArray();
    }

    void description() { checkDescription(kEngine); }

    // The date is switched off in what should be shown, as the fifth field of the expected lines
    // above is blank too.
    void roundTripThroughItsSite()
    {
        checkRoundTrip(m_sites, kEngine, QStringLiteral("pink floyd"),
                       {.shown = shownBy({.added = false})});
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc include has to follow
// the class, since Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TestEngine20)
#include "tst_engine20.moc"
