// engine21: its cut of hand-made pages (the rating cell skipped only when the row holds a
// rating, the size cell's markup left to the host) and a search through its stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine21");
const QByteArray kName = "engine21.zembrax.test";
const QByteArray kSite = "http://engine21.zembrax.test/";

QByteArray lost(const QByteArray &size)
{
    return line({"Lost S02E05 HDTV XviD-NOiR", size, kName, "TV Shows", "", "812", "95",
                 kSite + "details/21/Lost.html", kSite + "torrent/21/Lost.torrent"});
}

} // namespace

class TestEngine21 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine21_results.html"));
        const QByteArray gimp =
            line({"GIMP 2.04 Portable", "alt2 c\">15 MB", kName, "Software", "", "40", "-",
                  kSite + "details/22/Gimp.html", kSite + "torrent/22/Gimp.torrent"});
        QTest::newRow("rated and unrated rows")
            << page << Slots{{1, lost("alt2 c\">350.2 MB")}, {2, gimp}};

        // Without "alt="rating:" the rating cell is taken for the size.
        QByteArray otherAlt = page;
        otherAlt.replace("alt=\"rating: 4/5\"", "alt=\"stars: 4/5\"");
        QTest::newRow("a rating cell without a rating text is not skipped")
            << otherAlt
            << Slots{{1, lost("alt1 c\" nowrap><img src=\"/img/stars4.gif\" alt=\"stars: 4/5\">")},
                     {2, gimp}};

        QByteArray withoutRows = page;
        withoutRows.truncate(withoutRows.indexOf("<tr><td class=\"alt1 c\">"));
        QTest::newRow("header only") << withoutRows << Slots{};
    }

    void parse() { checkParse(kEngine); }

    void roundTripThroughItsSite()
    {
        checkRoundTrip(m_sites, kEngine, QStringLiteral("ubuntu"),
                       {.shown = shownBy({.added = false})});
    }
};

QTEST_GUILESS_MAIN(TestEngine21)
#include "tst_engine21.moc"
