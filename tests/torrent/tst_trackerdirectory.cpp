// The tracker directory without its window: records of the list, country codes and names, and
// the three views with their header rows.
#include "countrynames.h"
#include "trackerdirectory.h"

#include <QTest>

using namespace zembrax::torrent;

namespace {

// Takes bare lines and ends each with CR LF, the last one too, so the views are tested through the
// parser rather than on hand-made records. {"a|0|", "b|1|"} becomes "a|0|\r\nb|1|\r\n".
QList<TrackerRecord> records(const QStringList &lines)
{
    return parseTrackerList(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// A view as text: headers in brackets.
QStringList shown(const QList<TrackerRow> &rows)
{
    QStringList out;
    // A header with no text comes out as "[]" and a record with no address as "", so the two stay
    // apart in the expected lists.
    for (const TrackerRow &row : rows)
        out.append(row.isHeader ? u'[' + row.text + u']' : row.text);
    return out;
}

} // namespace

class TestTrackerDirectory : public QObject
{
    Q_OBJECT

private slots:
    void linesGiveRecords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("flag");
        // A field counts when a bar closes it. The rows take the bars away one at a time: two bars
        // give address and flag, one bar gives the address alone, and with none even the address
        // stays empty.
        QTest::newRow("full") << "http://t.example.pl:2710/announce|1|Polski"
                              << "http://t.example.pl:2710/announce"
                              << "1";
        QTest::newRow("empty text") << "http://t.example.de/announce|0|"
                                    << "http://t.example.de/announce"
                                    << "0";
        QTest::newRow("one bar") << "http://t.example.de/announce|0"
                                 << "http://t.example.de/announce"
                                 << "";
        QTest::newRow("no bar") << "http://t.example.de/announce"
                                << ""
                                << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }

    void linesGiveRecords()
    {
        QFETCH(QString, line);
        QFETCH(QString, address);
        QFETCH(QString, flag);
        // The flag is kept as text, so a value such as "x" survives parsing and is sorted out
        // later by the registration view.
        const TrackerRecord record = trackerRecord(line);
        QCOMPARE(record.address, address);
        QCOMPARE(record.flag, flag);
    }

    void everyLineIsARecord()
    {
        // The four records are a, the empty line, b and c. CR LF and a bare LF both end a line, an
        // empty line still counts, and the last line needs no line end.
        QCOMPARE(parseTrackerList(QStringLiteral("a|0|\r\n\r\nb|1|\nc|x|")).size(), 4);
        QCOMPARE(parseTrackerList(QString()).size(), 0);
    }

    void countryCodeIsTheTopLevelDomain_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("code");
        // The code stops at the port's colon, so "pl:2710" gives "pl".
        QTest::newRow("port") << "http://tracker.example.pl:2710/announce"
                              << "pl";
        // The dot in "announce.php" must not be taken for the last dot of the host; a search from
        // the end of the address would give "php".
        QTest::newRow("php") << "http://tracker.example.se/announce.php"
                             << "se";
        QTest::newRow("php and query") << "http://tracker.example.fr/announce.php?passkey="
                                       << "fr";
        QTest::newRow("generic") << "http://announce.example.com:80/announce"
                                 << "com";
        // The code comes back as written. countryName() knows upper-case codes and refuses "pl",
        // so a caller has to convert the code before looking it up.
        QTest::newRow("case kept") << "http://Tracker.Example.DE/announce"
                                   << "DE";
        QTest::newRow("no dot in the host") << "http://localhost/announce"
                                            << "";
        // A host with no slash after it gives no code, though it ends in ".pl".
        QTest::newRow("no path") << "http://tracker.example.pl"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void countryCodeIsTheTopLevelDomain()
    {
        QFETCH(QString, address);
        QFETCH(QString, code);
        QCOMPARE(countryCodeOf(address), code);
    }

    void upperCaseCountryCodesGiveTheirNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("name");
        QTest::newRow("PL") << "PL" << true << "Poland";
        QTest::newRow("US") << "US" << true << "United States";
        QTest::newRow("GB") << "GB" << true << "United Kingdom";
        QTest::newRow("AD, first") << "AD" << true << "Andorra";
        QTest::newRow("ZW, last") << "ZW" << true << "Zimbabwe";
        QTest::newRow("KP") << "KP" << true << "Korea, Democratic People's Republic of";
        QTest::newRow("TM") << "TM" << true << "Turkmenistan";
        QTest::newRow("EU") << "EU" << true << "Europe";
        QTest::newRow("COM") << "COM" << true << "";
        QTest::newRow("ORG") << "ORG" << true << "";
        QTest::newRow("unknown") << "XX" << false << "";
        QTest::newRow("lower case") << "pl" << false << "";
    }

    void upperCaseCountryCodesGiveTheirNames()
    {
        QFETCH(QString, code);
        QFETCH(bool, known);
        QFETCH(QString, name);
        const CountryLookup lookup = countryName(code);
        QCOMPARE(lookup.known, known);
        QCOMPARE(lookup.name, name);
    }

    void eachViewStartsAHeaderRowWhereItsKeyChanges_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("view");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("alphabetical, letter case")
            << QStringList{"http://b.example.pl/a|0|", "http://a.example.de/a|0|",
                           "http://B.example.pl/b|0|", "http://b.example.pl/c|0|"}
            << int(TrackerView::Alphabetical)
            << QStringList{"[A]", "http://a.example.de/a", "[B]", "http://b.example.pl/a",
                           "[B]", "http://B.example.pl/b", "[B]", "http://b.example.pl/c"};
        QTest::newRow("registration")
            << QStringList{"http://one.example.pl/a|1|", "http://two.example.pl/a|0|",
                           "http://three.example.pl/a|0|", "http://four.example.pl/a|x|"}
            << int(TrackerView::Registration)
            << QStringList{"[Nie wymagające rejestracji]", "http://two.example.pl/a",
                           "http://three.example.pl/a",    "[Wymagające rejestracji lub uploadu]",
                           "http://one.example.pl/a",      "[Brak danych]",
                           "http://four.example.pl/a"};
        QTest::newRow("country") << QStringList{"http://t.example.pl/a|0|",
                                                "http://t.example.com/a|0|",
                                                "http://t.example.PL:80/b|0|",
                                                "http://t.example.qq/a|0|"}
                                 << int(TrackerView::Country)
                                 << QStringList{"[]",       "http://t.example.com/a",
                                                "[Poland]", "http://t.example.pl/a",
                                                "[Poland]", "http://t.example.PL:80/b",
                                                "[QQ]",     "http://t.example.qq/a"};
        // Before the first record the key counts as empty: a first group without a flag has no
        // header.
        QTest::newRow("first group empty")
            << QStringList{"http://t.example.pl/a|1|", "http://t.example.de/a"}
            << int(TrackerView::Registration)
            << QStringList{"", "[Wymagające rejestracji lub uploadu]", "http://t.example.pl/a"};
    }

    void eachViewStartsAHeaderRowWhereItsKeyChanges()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, view);
        QFETCH(QStringList, rows);
        QCOMPARE(shown(trackerView(records(lines), static_cast<TrackerView>(view))), rows);
    }
};

// No window is opened, so the test runs on a plain core application and needs no display. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTrackerDirectory)
#include "tst_trackerdirectory.moc"
