// engine24: its cut of hand-made pages (the category cut as the leechers are, the name left
// behind the download link's markup, the page without a table, more than 256 rows) and a search
// through its stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine24");
const QByteArray kName = "engine24.zembrax.test";
const QByteArray kSite = "http://engine24.zembrax.test/";

const QByteArray kWiedzmin = line(
    {"nofollow\"><img src=\"/img/dl.gif\" border=\"0\"></a> <a title=\"Wiedzmin PC DVD-RELOADED",
     "6,1 GB", kName, "305", "2008-01-15", "2210", "305", kSite + "details/51",
     kSite + "torrent/51/Wiedzmin.torrent"});

} // namespace

class TestEngine24 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine24_results.html"));
        const QByteArray crysis = line(
            {"nofollow\"><img src=\"/img/dl.gif\" border=\"0\"></a> <a title=\"Crysis Multi5-FXG",
             "5.71 GiB", kName, "-", "9 Sep 2008", "-", "-", kSite + "details/52",
             kSite + "torrent/52/Crysis.torrent"});
        QTest::newRow("rows") << page << Slots{{1, kWiedzmin}, {2, crysis}};

        QByteArray withoutTable = page;
        withoutTable.replace(">Added</td>", ">Dodano</td>");
        QTest::newRow("no table") << withoutTable << Slots{{0, emptyLine(kName)}};

        // 300 rows: a piece array of 256 would hide the last 45.
        const qsizetype rowStart = page.indexOf("<tr bgcolor=\"#c7c5cf\">");
        const QByteArray row = page.mid(rowStart, page.indexOf("\n", rowStart) + 1 - rowStart);
        Slots many;
        for (int i = 1; i <= 300; ++i)
            many.insert(i, kWiedzmin);
        QTest::newRow("300 rows") << page.left(rowStart) + row.repeated(300) << many;
    }

    void parse() { checkParse(kEngine); }

    void roundTripThroughItsSite()
    {
        checkRoundTrip(m_sites, kEngine, QStringLiteral("crysis"),
                       {.shown = shownBy({.category = Carries::Category::None})});
    }
};

QTEST_GUILESS_MAIN(TestEngine24)
#include "tst_engine24.moc"
