// engine23: its cut of hand-made pages (the fixed category "divx", sizes cut before their plural
// "s", the page without results), Description over the details page, and a search through its
// stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine23");
const QByteArray kName = "engine23.zembrax.test";
// Ends in a slash, so details/41 and torrent/41/Potop.torrent can be appended directly.
const QByteArray kSite = "http://engine23.zembrax.test/";

} // namespace

class TestEngine23 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine23_results.html"));
        // Real rows count from slot 1. The date field is empty in both, and a dash for the seeders
        // comes through as text, not as zero.
        const Slots rows{{1, line({"Potop 1999 DVDRip XviD-KiNGS", "700 MB", kName, "divx", "",
                                   "64", "8", kSite + "details/41", ""})},
                         {2, line({"Cold Mountain Road 2003 BRRip x264-TBS", "1,37 GiB", kName,
                                   "divx", "", "-", "3", kSite + "details/42", ""})}};
        QTest::newRow("rows") << page << rows;
        // A page without results fills slot 0 with a line that carries the site's name, which
        // keeps it apart from a page that yields no slots at all.
        QTest::newRow("no results")
            << fixture(QStringLiteral("engine23_noresults.html")) << Slots{{0, emptyLine(kName)}};
        // Both result rows are still in this page, yet only slot 0 is expected: the notice wins
        // over any rows that follow it.
        QByteArray noticeAbove = page;
        noticeAbove.replace("<body>", "<body><p>No torrent results found in the archive.</p>");
        QTest::newRow("the notice before the results")
            << noticeAbove << Slots{{0, emptyLine(kName)}};
    }

    void parse() { checkParse(kEngine); }

    void description_data()
    {
        addDescriptionColumns();
        const QByteArray page = fixture(QStringLiteral("engine23_details.html"));
        QTest::newRow("torrent row") << page << kSite + "torrent/41/Potop.torrent";
        // The torrent row is still there, but the link is recognised by its alt text, so another
        // wording gives an empty address.
        QByteArray otherAlt = page;
        otherAlt.replace("alt=\"Download Torrent\"", "alt=\"Pobierz\"");
        QTest::newRow("link without its alt text") << otherAlt << QByteArray();
        // The reverse case: the link keeps its alt text, but without the row's label it is not
        // found either.
        QByteArray noRow = page;
        noRow.replace("Torrent:", "Plik:");
        QTest::newRow("no torrent row") << noRow << QByteArray();
    }

    void description() { checkDescription(kEngine); }

    void roundTripThroughItsSite()
    {
        // The two settings mirror the parsed rows: the category is the fixed divx and there is no
        // date to show.
        checkRoundTrip(m_sites, kEngine, QStringLiteral("matrix"),
                       {.shown = shownBy({.category = Carries::Category::Divx, .added = false})});
    }

    void searchWithoutResultsGivesNoRows()
    {
        // An empty list would also come from a site that never ran, so the start is checked first;
        // on failure QVERIFY2 prints the error and leaves the method before the search.
        QVERIFY2(m_sites.start(), qPrintable(m_sites.error()));
        QVERIFY(m_sites.search(kEngine, QStringLiteral("nothing like this")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEngine23)
#include "tst_engine23.moc"
