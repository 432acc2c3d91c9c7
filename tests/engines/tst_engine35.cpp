// engine35: its open walk over hand-made pages (rows from slot 1, "index.html" to
// "download.html" in any letter case, a footer that reads as one more row, the last slot) and a
// search through its stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine35");
const QByteArray kName = "engine35.zembrax.test";
const QByteArray kFolder = "http://engine35.zembrax.test/torrent/";

} // namespace

class TestEngine35 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine35_results.html"));
        const QByteArray book =
            line({"Frank Herbert - Dune (EPUB)", "1,2 MiB", kName, "Ebooks", "", "44", "2",
                  kFolder + "161/Dune/index.html", kFolder + "161/Dune/download.html"});
        const QByteArray film =
            line({"Dune 2000 DVDRip XviD-aXXo", "700 MB", kName, "Movies", "", "-", "-",
                  kFolder + "162/Dune_2000/Index.HTML", kFolder + "162/Dune_2000/download.html"});
        QTest::newRow("rows from slot 1") << page << Slots{{1, book}, {2, film}};

        // The walk reads on after the last row: a block with a quoted attribute gives a name.
        QByteArray quotedFooter = page;
        quotedFooter.replace("<div id=footer>", "<div class=\"footer\">");
        QTest::newRow("a quoted footer reads as a row")
            << quotedFooter
            << Slots{{1, book},
                     {2, film},
                     {3, line({"lass=\"footer", "", kName, "", "", "", "", "ass=\"footer",
                               "ass=\"footer"})}};

        const qsizetype first = page.indexOf("<div class=\"row\">");
        const qsizetype second = page.indexOf("<div class=\"row\">", first + 1);
        const QByteArray row = page.mid(first, second - first);
        Slots full;
        for (int i = 1; i <= 449; ++i)
            full.insert(i, book);
        QTest::newRow("460 rows fill the slots up to the last")
            << page.left(first) + row.repeated(460) +
                   page.mid(page.indexOf("</div>\n<div id=footer>"))
            << full;
    }

    void parse() { checkParse(kEngine); }

    void roundTripThroughItsSite()
    {
        checkRoundTrip(m_sites, kEngine, QStringLiteral("dune"),
                       {.shown = shownBy({.added = false})});
    }
};

QTEST_GUILESS_MAIN(TestEngine35)
#include "tst_engine35.moc"
