// engine37: its open walk over hand-made pages (the first row after the header, rows from slot
// 1, cells trimmed) and a search through its stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine37");
const QByteArray kName = "engine37.zembrax.test";
const QByteArray kSite = "http://engine37.zembrax.test/";

} // namespace

class TestEngine37 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine37_results.html"));
        const QByteArray mafia =
            line({"Mafia PC DVD-RELOADED", "2,3 GiB", kName, "", "", "512", "60",
                  kSite + "details/181", kSite + "torrent/181/Mafia.torrent"});
        // The dashes in place of the two counts are expected to come through as text.
        const QByteArray civ =
            line({"Civilization IV Multi5-FXG", "1.9 GB", kName, "", "", "-", "-",
                  kSite + "details/182", kSite + "torrent/182/Civ.torrent"});
        const QByteArray fifa = line({"FIFA 08 PC DVD-FXG", "3 GB", kName, "", "", "7", "1",
                                      kSite + "details/183", kSite + "torrent/183/FIFA.torrent"});
        QTest::newRow("rows from slot 1") << page << Slots{{1, mafia}, {2, civ}, {3, fifa}};

        QByteArray withoutHeader = page;
        // The header must match the fixture byte for byte, line break included; otherwise nothing
        // is removed and three rows come back. With it gone, the walk passes over mafia as if it
        // were the header, and civ lands in slot 1.
        withoutHeader.replace(
            "<tr><th></th><th>Name</th><th>Size</th><th>Seeds</th><th>Peers</th><th>Files</th>"
            "<th></th></tr>\n",
            "");
        QTest::newRow("the first row is taken for the header")
            << withoutHeader << Slots{{1, civ}, {2, fifa}};

        QByteArray headerOnly = page;
        // The header starts with "<tr><th>", so the first "<tr>" followed by a line break belongs
        // to a data row and the cut falls just before it. The closing table tag is put back below.
        headerOnly.truncate(headerOnly.indexOf("<tr>\n"));
        QTest::newRow("header only") << headerOnly + "</table>" << Slots{};
    }

    void parse() { checkParse(kEngine); }

    void roundTripThroughItsSite()
    {
        // The parse cases above likewise expect an empty category field.
        checkRoundTrip(m_sites, kEngine, QStringLiteral("civilization"),
                       {.shown = shownBy({.category = Carries::Category::None, .added = false})});
    }
};

QTEST_GUILESS_MAIN(TestEngine37)
#include "tst_engine37.moc"
