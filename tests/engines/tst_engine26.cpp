// engine26: its cut of hand-made pages (both links taken as they stand, cells found by their
// class, a row whose date cell is named otherwise) and a search through its stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine26");
const QByteArray kName = "engine26.zembrax.test";

} // namespace

class TestEngine26 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine26_results.html"));
        const QByteArray nokia =
            line({"Nokia N95 themes collection", "4,2 MiB", kName, "", "2008-02-11", "19", "1",
                  "http://engine26.zembrax.test/details/71",
                  "http://engine26.zembrax.test/torrent/71/Nokia.torrent"});
        // Without its date cell the row is read from its start: the date's cut begins a marker's
        // length in and keeps the end of the cell's own markup, which the host drops.
        const QByteArray solaris =
            line({"Stanislaw Lem - Solaris (EPUB)", "812 KB", kName, "", "_date\">1 Jan 2008", "-",
                  "-", "http://mirror.example/72", "http://mirror.example/get/72.torrent"});
        QTest::newRow("rows") << page << Slots{{1, nokia}, {2, solaris}};
    }

    void parse() { checkParse(kEngine); }

    void roundTripThroughItsSite()
    {
        checkRoundTrip(m_sites, kEngine, QStringLiteral("nokia"),
                       {.shown = shownBy({.category = Carries::Category::None})});
    }
};

QTEST_GUILESS_MAIN(TestEngine26)
#include "tst_engine26.moc"
