// engine03 loaded as the host loads it: its constants, its cut of real-looking pages, and its
// behaviour on pages it was never meant to see.
#include "metainfobuilder.h"
#include "pagecheck.h"
#include "pluginlibrary.h"
#include "pluginrun.h"
#include "siteroundtrip.h"

#include <QRandomGenerator>
#include <QTest>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

// Each test below except the round trip loads its own copy of the library object from this path.
const QString kLibrary = enginePath(QStringLiteral("engine03"));
const QByteArray kSite = "http://engine03.zembrax.test/";

// A results page with rows of the site's layout; row i is named "Row i".
QByteArray pageWithRows(int rows)
{
    // The heading row opens with the same marker as a result row, so it takes a piece of its own.
    // The text before it is piece 0, the heading piece 1, and row i lands in slot i + 2. The slot
    // numbers in the tests below rest on this.
    QByteArray page =
        "<table cellpadding=\"1\" cellspacing=\"0\" width=\"100%\" class=\"tab_results\">"
        "<tr bgcolor=\"#DDDDDD\"><th>head</th></tr>";
    for (int i = 0; i < rows; ++i) {
        const QByteArray n = QByteArray::number(i);
        page += "<tr bgcolor=\"#FFFFFF\"><th><a href=\"torrent/" + n +
                ".torrent\"><img src=\"i.gif\"></a>"
                " <a href=\"c/" +
                n + "\">0</a></th><th><a href=\"details/" + n + "\" class=\"BlckUnd\">Row " + n +
                "</a></th><th><b>Music</b></th><th><font style=\"a;\">1 MB</font></th>"
                "<th><font style=\"a;\">today</font></th><th><font style=\"a;\">5</font></th>"
                "<th><font style=\"a;\">6</font></th></tr>";
    }
    return page;
}

} // namespace

// The parsing tests hand pages straight to the plug-in and look at the raw slots, while the round
// trip goes through m_sites and sees finished records. A failure in the round trip alone therefore
// points away from the cutting of rows.
class TestEngine03 : public QObject
{
    Q_OBJECT

    EngineSites m_sites;

private slots:
    void constants()
    {
        PluginLibrary library(kLibrary);
        // This check must come first: the constants below are dereferenced without a test, which
        // is valid only if the library loaded and has them. A failed load is reported here with
        // its reason.
        QVERIFY2(library.isLoaded(), qPrintable(library.errorString()));
        QCOMPARE(*library.constantText("EngineName"), QStringLiteral("engine03.zembrax.test"));
        QCOMPARE(*library.constantText("SearchURL"),
                 QStringLiteral("http://engine03.zembrax.test/search?q=#%szukany_wyraz%#"));
        QCOMPARE(*library.constantText("EngineURL"), QString::fromLatin1(kSite));
        // The dereference needs the constant to be present, so this expects an address that exists
        // but is blank, not one that is missing.
        QCOMPARE(*library.constantText("LoginURL"), QString());
        QCOMPARE(*library.constantText("RegisterURL"), QString());
        QCOMPARE(*library.constantText("Wersja"), QStringLiteral("1.1"));
        QCOMPARE(*library.constantText("About"),
                 QStringLiteral(
                     "Strona www :  http://www.zembrax.test/\rW razie problemów pisz na forum"));
        QCOMPARE(*library.constantText("Params"), QString());
        QCOMPARE(library.resolve<contract::SearchMethodFn>("SearchMethod")(), 1);
    }

    void cutsEveryRowOfAResultsPage()
    {
        PluginLibrary library(kLibrary);
        const QList<QByteArray> lines = *library.parse(fixture("engine03_results.html"));
        QCOMPARE(lines.size(), 450);
        // Slots not filled in below stay empty and are compared too, so a stray line in slot 0, 1
        // or 4, or after slot 5, fails the test.
        QList<QByteArray> expected(450);
        expected[2] = line({"Ubuntu 8.04 Desktop ISO", "699.8 MB", "engine03.zembrax.test",
                            "Apps - Linux", "2008-04-24", "1,234", "56", kSite + "details/1001",
                            kSite + "torrent/1001/Ubuntu_8.04.torrent"});
        // Fields come through as the page's text: entities are not decoded, the date may be a
        // word, and the counts "-" and "-12" are not turned into numbers.
        expected[3] = line({"Movie &amp; Music&nbsp;2008", "4,7 GB", "engine03.zembrax.test",
                            "Movies / DVD", "wczoraj", "-", "-12", kSite + "details/1002",
                            kSite + "torrent/1002/Movie.torrent"});
        // Slot 4 is the site's own advertisement row, dropped by name.
        expected[5] =
            line({"Album FLAC", "350 KiB", "engine03.zembrax.test", "Music", "2009-01-02", "7", "0",
                  kSite + "details/1003", kSite + "torrent/1003/Album.torrent"});
        for (int i = 0; i < 450; ++i)
            QVERIFY2(
                lines[i] == expected[i],
                qPrintable(QStringLiteral("slot %1: %2").arg(i).arg(QString::fromUtf8(lines[i]))));
    }

    void pageWithoutResultsGivesTheEmptyLineInSlotZero()
    {
        PluginLibrary library(kLibrary);
        const QList<QByteArray> lines = *library.parse(fixture("engine03_noresults.html"));
        // Only the host field is filled. Two separators stand before it and six after it, which
        // makes 6 and 18 carets.
        QCOMPARE(lines[0], QByteArray("^^^^^^engine03.zembrax.test^^^^^^^^^^^^^^^^^^"));
        QCOMPARE(lines.count(QByteArray()), 449);
    }

    void pageWithoutRegionMarkerIsParsedWhole()
    {
        PluginLibrary library(kLibrary);
        QByteArray page = pageWithRows(2);
        page.replace("class=\"tab_results\"", "class=\"other\"");
        const QList<QByteArray> lines = *library.parse(page);
        // The carets after the name and size show that each field ends where it should; a name
        // with leftover markup behind it would not match.
        QVERIFY(lines[2].startsWith("Row 0^^^1 MB^^^"));
        QVERIFY(lines[3].startsWith("Row 1^^^"));
    }

    void adjacentRowMarkersHideTheRowsAfterThem()
    {
        PluginLibrary library(kLibrary);
        QByteArray page = pageWithRows(4);
        // All result rows open alike, so the third is found by its torrent link. The marker put in
        // front of it leaves an empty piece between two markers, and nothing from there on is
        // stored: rows 0 and 1 stay, and 450 - 2 = 448 slots are empty.
        const qsizetype third = page.indexOf("<tr bgcolor=\"#FFFFFF\"><th><a href=\"torrent/2.");
        page.insert(third, "<tr bgcolor=\"");
        const QList<QByteArray> lines = *library.parse(page);
        QVERIFY(lines[2].startsWith("Row 0"));
        QVERIFY(lines[3].startsWith("Row 1"));
        QCOMPARE(lines.count(QByteArray()), 448);
    }

    void readsNoMoreThan256Pieces()
    {
        PluginLibrary library(kLibrary);
        const QList<QByteArray> lines = *library.parse(pageWithRows(1000));
        // Pieces 0 to 255 are read. The first two are the text before the table rows and the
        // heading, so the last slot in use holds row 255 - 2 = 253.
        QVERIFY(lines[255].startsWith("Row 253^^^"));
        for (int i = 256; i < 450; ++i)
            QVERIFY(lines[i].isEmpty());
    }

    void roundTripThroughItsSite()
    {
        QVERIFY2(m_sites.start(), qPrintable(m_sites.error()));
        const QList<ResultRecord> records =
            m_sites.search(QStringLiteral("engine03"), QStringLiteral("house md"));
        const auto expected = m_sites.catalogue().search("house md");
        // A failed check leaves the test at once, so front() and first() below are never called on
        // an empty list.
        QVERIFY(!expected.empty());
        // At most 100 records are expected: 30 matches give 30 records, 300 matches give 100.
        QCOMPARE(records.size(), qsizetype(std::min<std::size_t>(expected.size(), 100)));
        for (qsizetype i = 0; i < records.size(); ++i)
            QCOMPARE(records[i][ResultRecord::Name],
                     QString::fromStdString(expected[std::size_t(i)]->name));
        const QByteArray address =
            m_sites.torrentAddress(QStringLiteral("engine03"), records.first());
        QCOMPARE(m_sites.infoHashAt(address), zembrax::standin::infoHashOf(*expected.front()));
    }

    // Pages it was never meant to see: each must end without reading outside the page (the
    // sanitizer build checks that) and without lines that have no name.
    void hostilePages_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("nul bytes") << QByteArray(100000, '\0');
        // Markers that run into each other and never form a row, so a search for the end of one
        // can meet the start of the next.
        QTest::newRow("markers only")
            << QByteArray("<tr bgcolor=\"</tr><tr bgcolor=\"#FFFFFF\"<tr bgcolor=\"");
        QByteArray noise(1 << 16, Qt::Uninitialized);
        QRandomGenerator generator(3);
        for (char &c : noise)
            c = static_cast<char>(generator.bounded(256));
        QTest::newRow("random bytes") << noise;
        // 150 copies of a 300-row table make 45000 rows, far more than there are pieces or slots.
        QTest::newRow("huge") << pageWithRows(300).repeated(150);
        const QByteArray page = fixture("engine03_results.html");
        // Cuts fall at 1, 38, 75 and so on, inside tags and text alike. Starting at 1 avoids
        // repeating the empty page above.
        for (qsizetype cut = 1; cut < page.size(); cut += 37)
            QTest::addRow("truncated at %lld", static_cast<long long>(cut)) << page.left(cut);
    }

    void hostilePages()
    {
        QFETCH(QByteArray, page);
        PluginLibrary library(kLibrary);
        const QList<QByteArray> lines = *library.parse(page);
        // The number of slots does not depend on the page; even an empty one gives 450 lines.
        QCOMPARE(lines.size(), 450);
        for (const QByteArray &l : lines)
            QVERIFY(l.isEmpty() || l.startsWith("^^^") || l.split('^').size() >= 9);
    }
};

// The test class is defined in a .cpp file, so the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestEngine03)
#include "tst_engine03.moc"
