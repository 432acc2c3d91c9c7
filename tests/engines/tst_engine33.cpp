// engine33: its cut of hand-made pages (name, category and size only, links as absolute paths
// after a site address without its closing "/"), Description over the details page's "../"
// link, and a search through its stand-in site.
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QTest>

using namespace zembrax::testing;

namespace {

const QString kEngine = QStringLiteral("engine33");
const QByteArray kName = "engine33.zembrax.test";
const QByteArray kSite = "http://engine33.zembrax.test";

} // namespace

class TestEngine33 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void parse_data()
    {
        addParseColumns();
        const QByteArray page = fixture(QStringLiteral("engine33_results.html"));
        // Date, seeders, leechers and torrent address are all empty, but their places must be kept
        // so that the details address stays the eighth field.
        const QByteArray fedora = line({"Fedora 8.01 i386 ISO", "3,4 GiB", kName, "Linux", "", "",
                                        "", kSite + "/details/141", ""});
        const QByteArray gothic = line({"Gothic 3 PC DVD-DiAMOND", "4.2 GB", kName, "PC Games", "",
                                        "", "", kSite + "/details/142", ""});
        QTest::newRow("rows") << page << Slots{{1, fedora}, {2, gothic}};

        // The two blanks after tr are part of the marker. With one removed, Gothic is no longer a
        // row of its own, while Fedora keeps slot 1.
        QByteArray oneBlank = page;
        oneBlank.replace("<tr  bgcolor=\"#DDDDDD\">", "<tr bgcolor=\"#DDDDDD\">");
        QTest::newRow("a row marker with one blank is no row marker")
            << oneBlank << Slots{{1, fedora}};
    }

    void parse() { checkParse(kEngine); }

    void description_data()
    {
        addDescriptionColumns();
        const QByteArray page = fixture(QStringLiteral("engine33_details.html"));
        // The link's leading ../ does not reach the result; the rest is joined to the site address
        // with one slash.
        QTest::newRow("link one folder up") << page << kSite + "/torrent/141/Fedora.torrent";
        // The link is recognised by its class, so another class gives an empty address, not some
        // other link.
        QByteArray otherClass = page;
        otherClass.replace("class=\"log\"", "class=\"dl\"");
        QTest::newRow("link of another class") << otherClass << QByteArray();
        // Only the opening tag changes, and that alone is enough to leave the address empty.
        QByteArray notStrong = page;
        notStrong.replace("<strong>", "<b>");
        QTest::newRow("file name not in strong type") << notStrong << QByteArray();
    }

    void description() { checkDescription(kEngine); }

    void roundTripThroughItsSite()
    {
        // Date and both counts are switched off to match the empty fields of the parsed rows;
        // category and size are still compared.
        checkRoundTrip(m_sites, kEngine, QStringLiteral("fedora"),
                       {.shown = shownBy({.added = false, .counts = false})});
    }
};

QTEST_GUILESS_MAIN(TestEngine33)
#include "tst_engine33.moc"
