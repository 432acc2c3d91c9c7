// The online services against the real stand-in of the maker's server and feed host: phrase hints
// and the phrases sent, the notice and when it counts as new, its pictures, and the RSS feeds with
// every way a feed can fail to arrive.
#include "feedfetcher.h"
#include "hintservice.h"
#include "makerserver.h"
#include "noticefetcher.h"
#include "noticeimages.h"
#include "programconfig.h"
#include "programfolder.h"
#include "serverprocesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using namespace zembrax;
using zembrax::testing::StandinProcess;

namespace {

constexpr int kSlowFeedMs = 400;
const QString kNewsFeed = QStringLiteral("http://rss.zembrax.test/nowosci.xml");
const QString kPolishFeed = QStringLiteral("http://rss.zembrax.test/polskie.xml");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestOnlineServices final : public QObject
{
    Q_OBJECT

    QString dataFile(const QString &name) const
    {
        return QDir(m_standin.dataFolder()).filePath(name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_standin.start({}, {"--slow", "rss.zembrax.test=" + QString::number(kSlowFeedMs)},
                                 m_data.path()),
                 qPrintable(m_standin.error()));
        qputenv("http_proxy", m_standin.proxyUrl().toUtf8());
        qputenv("no_proxy", "127.0.0.1,localhost");
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        m_network = std::make_unique<QNetworkAccessManager>();
    }

    void cleanupTestCase() { m_network.reset(); }

    void init()
    {
        m_config = ProgramConfig();
        m_config.requestTimeout = 10s;
        QFile::remove(m_folder.filePath("info.nfo"));
        QFile::remove(m_folder.filePath("wyrazy.dat"));
        // Requests refused, cut short or dropped leave the network layer nothing to warn of.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    }

    // Phrases searched here reach the server once each, whatever the letter case later, and
    // come back as hints for what they begin with.
    void phrasesSentComeBackAsHints()
    {
        HintService hints(*m_network, m_config, m_folder.filePath("wyrazy.dat"));
        QSignalSpy arrived(&hints, &HintService::hintsArrived);
        hints.rememberPhrase(QStringLiteral("Zbxhint alfa"));
        hints.rememberPhrase(QStringLiteral("zbxhint beta & gamma #2"));
        hints.rememberPhrase(QStringLiteral("ZBXHINT ALFA"));
        QTRY_COMPARE(m_standin.timesPhraseSent("zbxhint beta & gamma #2"), 1);
        QTRY_COMPARE(m_standin.timesPhraseSent("Zbxhint alfa"), 1);
        QCOMPARE(readFile(m_folder.filePath("wyrazy.dat")),
                 QByteArray("Zbxhint alfa\r\nzbxhint beta & gamma #2\r\n"));

        // Two changes of the text before the first answer: the second request is dropped, and
        // the answer for the shorter text is what comes.
        hints.requestHints(QStringLiteral("zbxhint"));
        QVERIFY(hints.isRequesting());
        hints.requestHints(QStringLiteral("zbxhint b"));
        QTRY_COMPARE(arrived.size(), 1);
        QStringList shown = arrived.takeFirst().first().toStringList();
        shown.sort();
        // The stand-in ends every hint with "<BR>", so the last line is empty and dropped.
        QCOMPARE(shown, QStringList({"Zbxhint alfa", "zbxhint beta & gamma #2"}));
        QTest::qWait(200);
        QCOMPARE(arrived.size(), 0);

        // The count asked for goes with the request.
        m_config.hintCount = QStringLiteral("1");
        hints.requestHints(QStringLiteral("zbxhint"));
        QTRY_COMPARE(arrived.size(), 1);
        QCOMPARE(arrived.takeFirst().first().toStringList().size(), 1);
    }

    void noHintsAreAskedForEmptyTextThePlaceholderOrWithHintsOff_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("useHints");
        QTest::newRow("empty text") << QString() << true;
        QTest::newRow("the placeholder")
            << QStringLiteral("<Podaj wyrazy do wyszukania na stronach torrent>") << true;
        QTest::newRow("hints off") << QStringLiteral("zbxhint") << false;
    }
    void noHintsAreAskedForEmptyTextThePlaceholderOrWithHintsOff()
    {
        QFETCH(QString, typed);
        QFETCH(bool, useHints);
        m_config.useHints = useHints;
        HintService hints(*m_network, m_config, m_folder.filePath("wyrazy.dat"));
        hints.requestHints(typed);
        QVERIFY(!hints.isRequesting());
    }

    // With hints off the phrase still goes to the server once.
    void hintsOffStillSendThePhrase()
    {
        m_config.useHints = false;
        HintService hints(*m_network, m_config, m_folder.filePath("wyrazy.dat"));
        hints.rememberPhrase(QStringLiteral("zbxoff"));
        QTRY_COMPARE(m_standin.timesPhraseSent("zbxoff"), 1);
        hints.rememberPhrase(QStringLiteral("ZbxOff"));
        QTest::qWait(300);
        QCOMPARE(m_standin.timesPhraseSent("zbxoff"), 1);
    }

    // An error page is never a list of hints.
    void anErrorPageIsNoHints()
    {
        m_config.serverAddress = QStringLiteral("http://zembrax.test/missing/");
        HintService hints(*m_network, m_config, m_folder.filePath("wyrazy.dat"));
        QSignalSpy arrived(&hints, &HintService::hintsArrived);
        hints.requestHints(QStringLiteral("a"));
        QTRY_VERIFY(!hints.isRequesting());
        QCOMPARE(arrived.size(), 0);
    }

    // A hint answer of more than 64 KiB is no list of hints.
    void aHintAnswerOverItsLimitIsNoHints_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("listed");
        QByteArray limit(64 * 1024, 'x');
        limit.replace(0, 8, "zbxa<BR>");
        QTest::newRow("64 KiB") << limit << QStringList({"zbxa", QString(limit.size() - 8, u'x')});
        QTest::newRow("64 KiB + 1") << limit + 'x' << QStringList();
    }
    void aHintAnswerOverItsLimitIsNoHints()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, listed);
        QVERIFY(writeFile(dataFile("www/hintfile/wyrazy.php"), answer));
        m_config.serverAddress = QStringLiteral("http://www.zembrax.test/hintfile/");
        HintService hints(*m_network, m_config, m_folder.filePath("wyrazy.dat"));
        QSignalSpy arrived(&hints, &HintService::hintsArrived);
        hints.requestHints(QStringLiteral("zbx"));
        QTRY_VERIFY(!hints.isRequesting());
        QCOMPARE(arrived.size(), listed.isEmpty() ? 0 : 1);
        if (!listed.isEmpty())
            QCOMPARE(arrived.first().first().toStringList(), listed);
    }

    // However many lines the server sends, no more than the count asked for are listed; a count
    // that is no whole number of zero or more lists as many as the default count.
    void atMostTheCountAskedForIsListed_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("listed");
        QTest::newRow("3 of 3") << QStringLiteral("3") << 3 << 3;
        QTest::newRow("3 of 4") << QStringLiteral("3") << 4 << 3;
        QTest::newRow("0 of 2") << QStringLiteral("0") << 2 << 0;
        QTest::newRow("the default, 15 of 15") << QStringLiteral("15") << 15 << 15;
        QTest::newRow("the default, 15 of 16") << QStringLiteral("15") << 16 << 15;
        QTest::newRow("no number") << QStringLiteral("many") << 16 << 15;
        QTest::newRow("below zero") << QStringLiteral("-1") << 16 << 15;
    }
    void atMostTheCountAskedForIsListed()
    {
        QFETCH(QString, count);
        QFETCH(int, sent);
        QFETCH(int, listed);
        QByteArray answer;
        QStringList first;
        for (int n = 1; n <= sent; ++n) {
            answer += "zbxline" + QByteArray::number(n) + "\r\n";
            if (n <= listed)
                first.append(QStringLiteral("zbxline%1").arg(n));
        }
        QVERIFY(writeFile(dataFile("www/hintlines/wyrazy.php"), answer));
        m_config.serverAddress = QStringLiteral("http://www.zembrax.test/hintlines/");
        m_config.hintCount = count;
        HintService hints(*m_network, m_config, m_folder.filePath("wyrazy.dat"));
        QSignalSpy arrived(&hints, &HintService::hintsArrived);
        hints.requestHints(QStringLiteral("zbxline"));
        QTRY_COMPARE(arrived.size(), 1);
        QCOMPARE(arrived.first().first().toStringList(), first);
    }

    void aNoticeIsShownOnce()
    {
        const QString saved = m_folder.filePath("info.nfo");
        NoticeFetcher notices(*m_network, m_config, ProgramFolder(m_folder.path()));
        QSignalSpy arrived(&notices, &NoticeFetcher::noticeArrived);
        QSignalSpy failed(&notices, &NoticeFetcher::fetchFailed);
        const auto fetched = [&notices] {
            notices.fetch();
            return QTest::qWaitFor([&notices] { return !notices.isFetching(); }, 10000);
        };

        // The built-in notice, Windows-1250 on the wire, kept as the file it was.
        QVERIFY(fetched());
        QCOMPARE(arrived.size(), 1);
        const QString html = arrived.takeFirst().first().toString();
        QVERIFY(html.contains(QStringLiteral("media/logo.png")));
        QVERIFY(html.contains(QStringLiteral("Życzymy udanych poszukiwań!")));
        QVERIFY(readFile(saved).contains("\r\n"));
        QVERIFY(fetched());
        QCOMPARE(arrived.size(), 0);

        // A notice of the server's own with LF line ends: new once, and the same text with
        // CR LF is no new notice.
        QVERIFY(writeFile(dataFile("htmlinfo.nfo"), "<p>Nowa wersja \xB3\xF3\x9F</p>\n<p>x</p>\n"));
        QVERIFY(fetched());
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(readFile(saved), QByteArray("<p>Nowa wersja \xB3\xF3\x9F</p>\r\n<p>x</p>\r\n"));
        QVERIFY(writeFile(dataFile("htmlinfo.nfo"), "<p>Nowa wersja \xB3\xF3\x9F</p>\r\n<p>x</p>"));
        QVERIFY(fetched());
        QCOMPARE(arrived.size(), 1);

        // Deleting "info.nfo" brings the same notice back.
        QVERIFY(QFile::remove(saved));
        QVERIFY(fetched());
        QCOMPARE(arrived.size(), 2);
        QCOMPARE(failed.size(), 0);
        QVERIFY(QFile::remove(dataFile("htmlinfo.nfo")));
    }

    // What is no notice: an error page, an empty answer, more than 8 MiB. Nothing is saved.
    void anErrorEmptyOrOversizedNoticeIsNotShownNorSaved_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QByteArray>("notice");
        QTest::addColumn<bool>("shown");
        const QString server = QStringLiteral("http://zembrax.test/");
        QTest::newRow("HTTP 404") << QStringLiteral("http://zembrax.test/missing/") << QByteArray()
                                  << false;
        QTest::newRow("empty") << server << QByteArray("") << false;
        QByteArray limit(makerRequest(MakerRequest::Notice).maxBytes, 'x');
        limit.replace(0, 3, "<p>");
        QTest::newRow("8 MiB") << server << limit << true;
        QTest::newRow("8 MiB + 1") << server << limit + 'x' << false;
    }
    void anErrorEmptyOrOversizedNoticeIsNotShownNorSaved()
    {
        QFETCH(QString, server);
        QFETCH(QByteArray, notice);
        QFETCH(bool, shown);
        if (!notice.isNull())
            QVERIFY(writeFile(dataFile("htmlinfo.nfo"), notice));
        m_config.serverAddress = server;
        NoticeFetcher notices(*m_network, m_config, ProgramFolder(m_folder.path()));
        QSignalSpy arrived(&notices, &NoticeFetcher::noticeArrived);
        QSignalSpy failed(&notices, &NoticeFetcher::fetchFailed);
        notices.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!notices.isFetching(), 20000);
        QCOMPARE(arrived.size(), shown ? 1 : 0);
        QCOMPARE(failed.size(), shown ? 0 : 1);
        QCOMPARE(QFile::exists(m_folder.filePath("info.nfo")), shown);
        QFile::remove(dataFile("htmlinfo.nfo"));
    }

    // The server's address names a folder, with or without its final "/".
    void aServerAddressWithoutItsSlashIsAFolder()
    {
        m_config.serverAddress = QStringLiteral("http://zembrax.test");
        NoticeFetcher notices(*m_network, m_config, ProgramFolder(m_folder.path()));
        QSignalSpy arrived(&notices, &NoticeFetcher::noticeArrived);
        notices.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!notices.isFetching(), 20000);
        QCOMPARE(arrived.size(), 1);
    }

    // Pictures below "media/" land in the program folder; nothing else is fetched.
    void noticePicturesLandBelowMedia()
    {
        QTemporaryDir folder;
        QVERIFY(writeFile(dataFile("www/config.ini"), "[Serwer]\r\nAdres=http://evil.test/\r\n"));
        QVERIFY(writeFile(dataFile("www/media/deeper/p.png"), "PNG bytes"));
        NoticeImages images(*m_network, m_config.webSite, folder.path(), 10s);
        QSignalSpy arrived(&images, &NoticeImages::imageArrived);
        images.fetch({"media/logo.png", "media/../config.ini", "media/%2e%2e/config.ini",
                      "http://www.zembrax.test/config.ini", "media/missing.png",
                      "media/deeper/p.png", "media/nowosci.png"});
        QTRY_COMPARE(arrived.size(), 3);
        QStringList paths;
        for (const QList<QVariant> &signal : arrived)
            paths.append(signal.first().toString());
        paths.sort();
        QCOMPARE(paths, QStringList({"media/deeper/p.png", "media/logo.png", "media/nowosci.png"}));
        QVERIFY(readFile(folder.filePath("media/logo.png")).startsWith("\x89PNG"));
        QTest::qWait(300);
        QCOMPARE(arrived.size(), 3);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"media"}));
        QVERIFY(!QFile::exists(folder.filePath("media/missing.png")));
    }

    // The stand-in's two feeds and one of this test's own: they come in the order of their
    // answers, and what fails leaves no trace.
    void feedsComeInTheOrderOfTheirAnswers()
    {
        const QByteArray own = "<rss><channel><title>Own &amp; fast</title>"
                               "<item><title>one</title><link>http://x/1.torrent</link></item>"
                               "</channel></rss>";
        QVERIFY(writeFile(dataFile("www/own.xml"), own));
        QByteArray big = "<rss><channel><title>Big</title>" +
                         QByteArray(FeedFetcher::kMaxBytes, ' ') + "</channel></rss>";
        QVERIFY(writeFile(dataFile("www/big.xml"), big));
        FeedFetcher feeds(*m_network);
        QSignalSpy arrived(&feeds, &FeedFetcher::feedArrived);
        feeds.fetchAll({kNewsFeed, QString(), QStringLiteral("not an address"),
                        QStringLiteral("http://rss.zembrax.test/missing.xml"),
                        QStringLiteral("http://www.zembrax.test/big.xml"), kPolishFeed,
                        QStringLiteral("http://www.zembrax.test/own.xml")},
                       10s);
        QTRY_COMPARE(arrived.size(), 3);
        QTest::qWait(kSlowFeedMs);
        QCOMPARE(arrived.size(), 3);

        // The fast one first, then the two slow ones in either order.
        const auto feed = [&arrived](int i) { return arrived.at(i).first().value<Feed>(); };
        QCOMPARE(feed(0).caption(), QStringLiteral("Own &amp; fast"));
        const bool newsFirst = feed(1).link == u"http://www.zembrax.test/";
        const Feed news = feed(newsFirst ? 1 : 2);
        const Feed polish = feed(newsFirst ? 2 : 1);

        // Taken as they stand: the CDATA section and the entities stay.
        QCOMPARE(news.caption(), QStringLiteral("<![CDATA[Nowości & hity — Zembrax]]>"));
        QCOMPARE(news.items.size(), 12);
        QVERIFY(std::any_of(news.items.cbegin(), news.items.cend(),
                            [](const FeedItem &item) { return item.title.contains(u"&amp;"); }));
        for (const FeedItem &item : news.items)
            QCOMPARE(feedLinkAction(item.link), FeedLinkAction::DownloadTorrent);

        // Windows-1250 named only by the declaration; no title, so the copyright names it.
        QCOMPARE(polish.caption(), QStringLiteral("Copyright © Polskie Torrenty"));
        QCOMPARE(polish.items.size(), 8);
        QVERIFY(polish.items.first().title.startsWith(QStringLiteral("Nowość! Film")));
        int pages = 0;
        int capitals = 0;
        for (const FeedItem &item : polish.items) {
            pages += feedLinkAction(item.link) == FeedLinkAction::OpenInBrowser ? 1 : 0;
            capitals += item.link.endsWith(QStringLiteral(".TORRENT")) ? 1 : 0;
        }
        QCOMPARE(pages, 1);
        QCOMPARE(capitals, 1);
    }

    // A feed may be as large as the limit, and not a byte larger.
    void aFeedOfTheSizeLimitArrivesAndNotOneByteMore_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("8 MiB") << FeedFetcher::kMaxBytes << true;
        QTest::newRow("8 MiB + 1") << FeedFetcher::kMaxBytes + 1 << false;
    }
    void aFeedOfTheSizeLimitArrivesAndNotOneByteMore()
    {
        QFETCH(qint64, size);
        QFETCH(bool, arrives);
        QByteArray feed = "<rss><channel><title>Limit</title>";
        const QByteArray end = "<item><title>last</title></item></channel></rss>";
        feed += QByteArray(size - feed.size() - end.size(), ' ') + end;
        QVERIFY(writeFile(dataFile("www/limit.xml"), feed));
        FeedFetcher feeds(*m_network);
        QSignalSpy arrived(&feeds, &FeedFetcher::feedArrived);
        // The slow feed answers last, whatever becomes of the large one.
        feeds.fetchAll({QStringLiteral("http://www.zembrax.test/limit.xml"), kNewsFeed}, 10s);
        const int expected = arrives ? 2 : 1;
        QTRY_COMPARE(arrived.size(), expected);
        QTest::qWait(kSlowFeedMs);
        QCOMPARE(arrived.size(), expected);
        QStringList captions;
        for (const QList<QVariant> &signal : arrived)
            captions.append(signal.first().value<Feed>().caption());
        QCOMPARE(captions.contains(QStringLiteral("Limit")), arrives);
        QFile::remove(dataFile("www/limit.xml"));
    }

    // A new round before the last one answered: the late answers of the old round are dropped.
    // Every round says that it began, an empty one too, before anything of it arrives.
    void aNewRoundDropsTheOldOne()
    {
        FeedFetcher feeds(*m_network);
        QSignalSpy rounds(&feeds, &FeedFetcher::roundStarted);
        QSignalSpy arrived(&feeds, &FeedFetcher::feedArrived);
        feeds.fetchAll({kNewsFeed, kPolishFeed}, 10s);
        QCOMPARE(rounds.size(), 1);
        QTest::qWait(kSlowFeedMs / 4);
        feeds.fetchAll({kPolishFeed}, 10s);
        QCOMPARE(rounds.size(), 2);
        QTRY_COMPARE(arrived.size(), 1);
        QTest::qWait(kSlowFeedMs * 2);
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(arrived.first().first().value<Feed>().items.size(), 8);
        feeds.fetchAll({}, 10s);
        QCOMPARE(rounds.size(), 3);
        QTest::qWait(kSlowFeedMs / 2);
        QCOMPARE(arrived.size(), 1);
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_folderDir;
    QDir m_folder{m_folderDir.path()};
    StandinProcess m_standin;
    std::unique_ptr<QNetworkAccessManager> m_network;
    ProgramConfig m_config;
};

QTEST_GUILESS_MAIN(TestOnlineServices)
#include "tst_onlineservices.moc"
