// engine31: its cut of hand-made pages (no size, seeders and leechers from one "s/l" cell, a "/"
// before the "<b>"), Description over a details page whose link ends at the page's first "\">",
// and a search through its stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine31");
const QByteArray kName = "engine31.zembrax.test";
const QByteArray kSite = "http://engine31.zembrax.test/";

} // namespace

class TestEngine31 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine31_results.html"));
        QTest::newRow("rows")
            << page
            << Slots{{1, line({"Iron Valley 2006 DVDRip XviD-NOiR", "", kName, "", "04.02.2007",
                               "87", "</b>9", kSite + "torrent/details.php?id=121", ""})},
                     {2, line({"Night Train 2004 BRRip x264-KiNGS", "", kName, "", "2006-12-24",
                               "-", "</b>-", kSite + "torrent/details.php?id=122", ""})},
                     // The first "/" is in "n/a": no seeders, and the leechers run on from there.
                     {3, line({"Ubik (ebook PDF)", "", kName, "", "8 Aug 2008", "", "a <b>5/</b>2",
                               kSite + "torrent/details.php?id=123", ""})}};
    }

    void parse() { checkParse(kEngine); }

    void description_data()
    {
        addDescriptionColumns();
        const QByteArray page = fixture(QStringLiteral("engine31_details.html"));
        QTest::newRow("link relative to the details page")
            << page << kSite + "torrent/121/Iron_Valley.torrent";
        QByteArray quotedMeta = page;
        quotedMeta.replace("<meta charset=utf-8>", "<meta charset=\"utf-8\">");
        QTest::newRow("a quoted attribute before the link") << quotedMeta << QByteArray();
        QByteArray absolute = page;
        absolute.replace("href=\"./", "href=\"/torrent/");
        QTest::newRow("a link not relative to the page") << absolute << QByteArray();
    }

    void description() { checkDescription(kEngine); }

    void roundTripThroughItsSite()
    {
        checkRoundTrip(
            m_sites, kEngine, QStringLiteral("night train"),
            {.shown = shownBy({.category = Carries::Category::None, .size = Carries::Size::None})});
    }
};

QTEST_GUILESS_MAIN(TestEngine31)
#include "tst_engine31.moc"
