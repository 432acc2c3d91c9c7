// engine34: its cut of hand-made pages (the name from the link's title between its blanks, the
// details link as it stands), Description over the second "&nbsp;" link of the details page, and
// a search through its stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine34");
const QByteArray kName = "engine34.zembrax.test";
const QByteArray kSite = "http://engine34.zembrax.test/";

} // namespace

class TestEngine34 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine34_results.html"));
        const QByteArray doctor = line({"Doctor Who S03E07 HDTV XviD-NOiR", "349.5 MB", kName,
                                        "Television", "", "", "", kSite + "details/151", ""});
        const QByteArray enya = line({"Enya - Discovery (2000) [MP3 320kbps]", "101 MB", kName,
                                      "Audio", "", "", "", kSite + "details/152", ""});
        QTest::newRow("rows") << page << Slots{{1, doctor}, {2, enya}};

        // The name's start marker missing, the cut starts a marker's length into the row.
        QByteArray oneBlank = page;
        oneBlank.replace("TITLE=\"  Doctor", "TITLE=\" Doctor");
        QTest::newRow("a title with one leading blank")
            << oneBlank
            << Slots{{1, line({"s=alt1><a TITLE=\" Doctor Who S03E07 HDTV XviD-NOiR", "349.5 MB",
                               kName, "Television", "", "", "", kSite + "details/151", ""})},
                     {2, enya}};
    }

    void parse() { checkParse(kEngine); }

    void description_data()
    {
        addDescriptionColumns();
        const QByteArray page = fixture(QStringLiteral("engine34_details.html"));
        QTest::newRow("second link") << page << kSite + "torrent/151/Doctor_Who.torrent";
        QByteArray oneLink = page;
        oneLink.replace("<td>&nbsp;<a href=browse.php?cat=2>Television</a></td>",
                        "<td>Television</td>");
        QTest::newRow("the download link as the only one") << oneLink << QByteArray();
        QByteArray followed = page;
        followed.replace(" REL='nofollow'", "");
        QTest::newRow("a link without nofollow") << followed << QByteArray();
    }

    void description() { checkDescription(kEngine); }

    void roundTripThroughItsSite()
    {
        checkRoundTrip(m_sites, kEngine, QStringLiteral("doctor who"),
                       {.shown = shownBy({.added = false, .counts = false})});
    }
};

QTEST_GUILESS_MAIN(TestEngine34)
#include "tst_engine34.moc"
