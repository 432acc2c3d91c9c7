// Tracker answers and addresses: ParseAnswer, EscapeInfoHash, SplitHostPort, the scrape address.
#include "trackeraddress.h"
#include "trackerscrape.h"

#include <QTest>

using namespace zembrax::torrent;

namespace {

namespace msg = scrape_messages;

// Turns the core's strings into a QStringList, which QCOMPARE can compare and print item by item
// when a test fails. The bytes are read as UTF-8.
QStringList toQt(const std::vector<std::string> &items)
{
    QStringList out;
    for (const std::string &item : items)
        out << QString::fromStdString(item);
    return out;
}

} // namespace

class TestTrackerScrape : public QObject
{
    Q_OBJECT

private slots:
    void aScrapeAnswerGivesItsFilesOrItsErrors_data();
    void aScrapeAnswerGivesItsFilesOrItsErrors();
    void parseClearsThePreviousAnswer();
    void escapesInfoHash_data();
    void escapesInfoHash();
    void splitsHostAndPort_data();
    void splitsHostAndPort();
    void buildsScrapeAddress_data();
    void buildsScrapeAddress();
};

void TestTrackerScrape::aScrapeAnswerGivesItsFilesOrItsErrors_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QStringList>("errors");
    // "hex:complete:incomplete:name" for each record, sorted
    QTest::addColumn<QStringList>("files");
    QTest::newRow("two torrents") << QByteArray("d5:filesd2:\x01\xab"
                                                "d8:completei5e10:downloadedi9e10:incompletei3e"
                                                "4:name1:ne1:zd8:completei0eeee")
                                  << true << QStringList() << QStringList{"01ab:5:3:n", "7a:0:-1:"};
    QTest::newRow("complete without incomplete")
        << QByteArray("d5:filesd1:ad8:completei7eeee") << true << QStringList()
        << QStringList{"61:7:-1:"};
    QTest::newRow("no torrents") << QByteArray("d5:filesdee") << true << QStringList()
                                 << QStringList();
    QTest::newRow("not bencoded") << QByteArray("<title>Invalid Request</title>") << false
                                  << QStringList{msg::kNotBencoded} << QStringList();
    QTest::newRow("empty answer") << QByteArray() << false << QStringList{msg::kNotBencoded}
                                  << QStringList();
    QTest::newRow("a list") << QByteArray("li1ee") << false << QStringList{msg::kNotDictionary}
                            << QStringList();
    QTest::newRow("no files") << QByteArray("d14:failure reason3:badee") << false
                              << QStringList{msg::kMissingFiles} << QStringList();
    QTest::newRow("files is a list") << QByteArray("d5:fileslee") << false
                                     << QStringList{msg::kFilesNotDictionary} << QStringList();
    QTest::newRow("entry that is not a dictionary")
        << QByteArray("d5:filesd1:ai5e1:bd8:completei1eeee") << true
        << QStringList{"Invalid Tracker Response; info for torrent[61] should be a dictionary"}
        << QStringList{"62:1:-1:"};
    QTest::newRow("count that is a list") << QByteArray("d5:filesd1:ad8:completeli1eeeee") << false
                                          << QStringList{msg::kParseFailed} << QStringList();
    QTest::newRow("count wraps to 32 bits") << QByteArray("d5:filesd1:ad8:completei4294967297eeee")
                                            << true << QStringList() << QStringList{"61:1:-1:"};
}

void TestTrackerScrape::aScrapeAnswerGivesItsFilesOrItsErrors()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, parsed);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, files);
    TTrackerScrape scrape;
    MemoryStream stream(std::string_view(answer.constData(), size_t(answer.size())));
    QCOMPARE(scrape.ParseAnswer(stream), parsed);
    QCOMPARE(toQt(scrape.Errors), errors);
    QStringList got;
    for (const auto &[hex, file] : scrape.Files) {
        QCOMPARE(file.InfoHashHex, hex);
        got << QString::fromStdString(hex + ":" + std::to_string(file.CompleteCount) + ":" +
                                      std::to_string(file.IncompleteCount) + ":" + file.Name);
    }
    QCOMPARE(got, files);
}

void TestTrackerScrape::parseClearsThePreviousAnswer()
{
    TTrackerScrape scrape;
    // Both answers go through the same object. The torrents differ (61, then 62), so a record left
    // over from the first answer would show both in the size and in find().
    MemoryStream first("d5:filesd1:ad8:completei1eeee");
    QVERIFY(scrape.ParseAnswer(first));
    MemoryStream second("d5:filesd1:bd8:completei2eeee");
    QVERIFY(scrape.ParseAnswer(second));
    QCOMPARE(scrape.Files.size(), size_t(1));
    QVERIFY(scrape.find("62") != nullptr);
    QVERIFY(scrape.find("61") == nullptr);
}

void TestTrackerScrape::escapesInfoHash_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("slash stays") << QByteArray("/") << "/";
    QTest::newRow("space") << QByteArray(" ") << "%20";
    // The hex digits of an escape are lower case, "%ab" rather than "%AB".
    QTest::newRow("high byte in lower case") << QByteArray("\xab") << "%ab";
    // This set passes unchanged, slash, colon and comma included, while the next row shows "~"
    // escaped. A general percent-encoder draws the line elsewhere and cannot simply take its
    // place.
    QTest::newRow("plain set") << QByteArray("09AZaz-_;:,./") << "09AZaz-_;:,./";
    // The length 7 is given because the text ends in a zero byte, at which the constructor would
    // otherwise stop.
    QTest::newRow("others") << QByteArray("~%?&=+\x00", 7) << "%7e%25%3f%26%3d%2b%00";
}

void TestTrackerScrape::escapesInfoHash()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, escaped);
    QCOMPARE(QString::fromStdString(
                 EscapeInfoHash(std::string_view(bytes.constData(), size_t(bytes.size())))),
             escaped);
}

void TestTrackerScrape::splitsHostAndPort_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::newRow("port and path") << "http://tracker.example:6969/announce"
                                   << "tracker.example"
                                   << "6969";
    QTest::newRow("port without path") << "http://tracker.example:2710"
                                       << "tracker.example"
                                       << "2710";
    // With no port in the address the HTTP default, 80, is filled in as text.
    QTest::newRow("no port") << "http://tracker.example/announce"
                             << "tracker.example"
                             << "80";
    // The scheme is recognized in any letter case, or "HTTP" would be taken for the host.
    QTest::newRow("upper-case scheme") << "HTTP://t:81/a"
                                       << "t"
                                       << "81";
    QTest::newRow("no scheme") << "t.example:99/x"
                               << "t.example"
                               << "99";
    QTest::newRow("udp") << "udp://t.example:6969/announce"
                         << "udp"
                         << "";
    QTest::newRow("https") << "https://t.example/announce"
                           << "https"
                           << "";
}

void TestTrackerScrape::splitsHostAndPort()
{
    QFETCH(QString, address);
    QFETCH(QString, host);
    QFETCH(QString, port);
    const HostPort split = SplitHostPort(address.toStdString());
    QCOMPARE(QString::fromStdString(split.host), host);
    QCOMPARE(QString::fromStdString(split.port), port);
    QCOMPARE(bool(portNumber(split.port)), !port.isEmpty());
}

void TestTrackerScrape::buildsScrapeAddress_data()
{
    QTest::addColumn<QString>("announce");
    QTest::addColumn<QString>("scrape"); // "" when refused
    // The word announce in the last part of the path becomes scrape, and the hash is added in
    // escaped form: the bytes 01 2f 61 give "%01/a", as the slash stays.
    QTest::newRow("announce") << "http://t/announce"
                              << "http://t/scrape?info_hash=%01/a";
    QTest::newRow("announce.php") << "http://t/announce.php"
                                  << "http://t/scrape.php?info_hash=%01/a";
    // The address already has a query, so the hash is joined with "&" instead of "?".
    QTest::newRow("query kept") << "http://t/x/announce?uid=5"
                                << "http://t/x/scrape?uid=5&info_hash=%01/a";
    // An info_hash already in the query is kept and no second one is added, even though it differs
    // from the hash passed in.
    QTest::newRow("info_hash already there") << "http://t/announce?info_hash=abc"
                                             << "http://t/scrape?info_hash=abc";
    // The last part of the path has to begin with "announce" in lower case; this row and the next
    // are refused for that reason.
    QTest::newRow("tracker.php refused") << "http://t/tracker.php"
                                         << "";
    QTest::newRow("Announce refused") << "http://t/Announce"
                                      << "";
}

void TestTrackerScrape::buildsScrapeAddress()
{
    QFETCH(QString, announce);
    QFETCH(QString, scrape);
    const ScrapeAddress address = scrapeAddressOf(announce.toStdString(), "\x01/a");
    if (scrape.isEmpty()) {
        QVERIFY(address.error == ScrapeAddressError::NotAnnounce);
    } else {
        QVERIFY(!address.error);
        QCOMPARE(QString::fromStdString(address.address), scrape);
    }
    QVERIFY(scrapeAddressOf("no-slash", "x").error == ScrapeAddressError::NoSlash);
}

// Text goes in and comes out, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestTrackerScrape)
#include "tst_trackerscrape.moc"
