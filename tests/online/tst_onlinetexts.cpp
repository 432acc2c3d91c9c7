// What the online services make of the texts they send and receive, without a network: the
// addresses of hint requests, the split of answers, the RSS tag rules, feed decoding, which notice
// pictures may be fetched, and the files of phrases sent and of the notice shown last.
#include "hintservice.h"
#include "noticefetcher.h"
#include "noticeimages.h"
#include "phrasememory.h"
#include "rssfeed.h"
#include "textcodec.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;

// Each check hands fixed texts straight to a parsing or address function and compares the result,
// so no network manager and no waiting are involved. Most checks are pairs: Qt Test first runs the
// slot ending in "_data" to fill a table, then the slot of the same name once per row, where
// QFETCH reads the columns by name and type. No state passes from one check to another, and the
// last one keeps its files in a temporary directory of its own. The two declarations here make the
// enum and the optional list known to Qt's meta-type system, which table columns depend on.
Q_DECLARE_METATYPE(zembrax::FeedLinkAction)
Q_DECLARE_METATYPE(std::optional<QStringList>)

class TestOnlineTexts final : public QObject
{
    Q_OBJECT

private slots:
    void textSplitsAtEveryKindOfLineEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("one line, no end") << "a" << QStringList{"a"};
        QTest::newRow("final end adds nothing") << "a\r\n" << QStringList{"a"};
        QTest::newRow("all three ends") << "a\r\nb\rc\nd" << QStringList{"a", "b", "c", "d"};
        QTest::newRow("LF CR is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
        QTest::newRow("empty lines kept") << "\n\nx\n" << QStringList{"", "", "x"};
    }
    void textSplitsAtEveryKindOfLineEnd()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(splitTextLines(text), lines);
    }

    void hintsAreSplitAtBrTagsInAnyCaseAndAtLineEnds_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("hints");
        QTest::newRow("tags in both cases")
            << "linux<br>LINUX mint<BR>" << QStringList{"linux", "LINUX mint"};
        QTest::newRow("mixed case tag and line break")
            << "a<Br>b\r\nc" << QStringList{"a", "b", "c"};
        QTest::newRow("empty hints kept") << "a<BR><BR>b<BR>" << QStringList{"a", "", "b"};
        QTest::newRow("no hints") << "<BR>" << QStringList{""};
        QTest::newRow("other tags stay") << "<b>x</b><br/>" << QStringList{"<b>x</b><br/>"};
    }
    void hintsAreSplitAtBrTagsInAnyCaseAndAtLineEnds()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, hints);
        QCOMPARE(HintService::splitHints(answer), hints);
    }

    // A phrase with "&", "#", "%", a blank or Polish letters reaches the server whole.
    void hintAddressesCarryTheTextWhole()
    {
        // The address ends in a slash, and the page name follows directly after it.
        const QString server = QStringLiteral("http://zembrax.test/");
        const QUrl hints = HintService::hintAddress(server, QStringLiteral("tom & jerry #1 50%ż"),
                                                    QStringLiteral("15"));
        // The fully encoded form is compared because QUrl's default text form decodes some
        // characters and could hide a wrong one. The typed "%" becomes "%25" and "ż" its two UTF-8
        // bytes "%C5%BC"; the second "%25" is a "%" that hintAddress itself puts after the phrase.
        QCOMPARE(hints.toString(QUrl::FullyEncoded),
                 QStringLiteral("http://zembrax.test/wyrazy.php?wyraz=tom%20%26%20jerry%20%231%20"
                                "50%25%C5%BC%25&start=0&stop=15"));
        // A phrase being reported goes to another page, with no "%" added and no range. Left bare,
        // the "&" would end the value after "a" and make "b" a parameter of its own.
        QCOMPARE(HintService::phraseAddress(server, QStringLiteral("a&b=c"))
                     .toString(QUrl::FullyEncoded),
                 QStringLiteral("http://zembrax.test/wyraz.php?wyraz=a%26b%3Dc"));
    }

    void tagTextIsTheFirstCaseExactElementAsItStands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("expected");
        QTest::newRow("taken as it stands") << "<title> A &amp; B </title>"
                                            << "title"
                                            << " A &amp; B ";
        QTest::newRow("CDATA kept") << "<title><![CDATA[x]]></title>"
                                    << "title"
                                    << "<![CDATA[x]]>";
        QTest::newRow("first of each") << "<link>a</link><link>b</link>"
                                       << "link"
                                       << "a";
        QTest::newRow("upper case tag is another tag") << "<TITLE>x</TITLE>"
                                                       << "title"
                                                       << "";
        QTest::newRow("both missing") << "nothing"
                                      << "title"
                                      << "";
        QTest::newRow("only opening") << "<title>x"
                                      << "title"
                                      << "";
        QTest::newRow("only closing") << "x</title>"
                                      << "title"
                                      << "";
        QTest::newRow("closing first") << "</title>x<title>"
                                       << "title"
                                       << "";
        QTest::newRow("empty") << "<title></title>"
                               << "title"
                               << "";
        QTest::newRow("attributes make no tag") << "<title a=\"1\">x</title>"
                                                << "title"
                                                << "";
    }
    void tagTextIsTheFirstCaseExactElementAsItStands()
    {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QFETCH(QString, expected);
        QCOMPARE(tagText(text, tag), expected);
    }

    void aFeedGivesItsCaptionLinkAndItemsAsWritten()
    {
        const Feed feed = parseFeed(
            u"<rss><channel><title></title><link>http://site/</link>"
            "<copyright>(c) Site</copyright>"
            "<item><title>One &amp; two</title><link>http://site/1.TORRENT</link></item>"
            "<item><link>magnet:?xt=1</link></item>"
            "<item><title>Last</title><link>http://site/3</link></item>\n</channel></rss>");
        QCOMPARE(feed.caption(), QStringLiteral("(c) Site"));
        QCOMPARE(feed.link, QStringLiteral("http://site/"));
        QCOMPARE(feed.items.size(), 3);
        QCOMPARE(feed.items[0].title, QStringLiteral("One &amp; two"));
        QCOMPARE(feed.items[0].link, QStringLiteral("http://site/1.TORRENT"));
        QCOMPARE(feed.items[1].title, QString());
        QCOMPARE(feed.items[2].title, QStringLiteral("Last"));

        // The channel's tags are the first in the whole answer, so a channel without a title
        // takes its first item's.
        QCOMPARE(parseFeed(u"<item><title>x</title></item>").title, QStringLiteral("x"));
        QCOMPARE(parseFeed(u"<rss><title>T</title></rss>").items.size(), 0);
        // An "<item>" at the very end leaves an empty last piece, which is no entry; an
        // "<ITEM>" is not an item at all.
        QCOMPARE(parseFeed(u"<item>a<item>").items.size(), 1);
        QCOMPARE(parseFeed(u"<ITEM><title>x</title>").items.size(), 0);
        QCOMPARE(parseFeed(u"").caption(), QString());
    }

    // The first 200 entries are read, whatever follows them.
    void aFeedGivesAtMostItsFirst200Entries_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("read");
        QTest::newRow("200 entries") << 200 << 200;
        QTest::newRow("201 entries") << 201 << 200;
    }
    void aFeedGivesAtMostItsFirst200Entries()
    {
        QFETCH(int, written);
        QFETCH(int, read);
        QString answer = QStringLiteral("<rss><channel><title>Many</title>");
        for (int n = 1; n <= written; ++n)
            answer +=
                QStringLiteral("<item><title>e%1</title><link>http://site/%1</link></item>").arg(n);
        answer += QStringLiteral("<copyright>(c) at the end</copyright></channel></rss>");
        const Feed feed = parseFeed(answer);
        QCOMPARE(feed.items.size(), read);
        for (int n = 1; n <= read; ++n)
            QCOMPARE(feed.items[n - 1].title, QStringLiteral("e%1").arg(n));
        QCOMPARE(feed.caption(), QStringLiteral("Many"));
        QCOMPARE(feed.copyright, QStringLiteral("(c) at the end"));
    }

    void aFeedIsDecodedByItsDeclarationElseTheHeaderElseUtf8_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("expected");
        const QByteArray cp1250Title = "<title>\xB3\xF3\x9F</title>"; // "łóź"
        const QByteArray utf8Title = "<title>\xC5\x82\xC3\xB3\xC5\xBA</title>";
        QTest::newRow("declaration wins over header")
            << "<?xml version=\"1.0\" encoding=\"windows-1250\"?>" + cp1250Title
            << QByteArray("text/xml; charset=utf-8") << QStringLiteral("łóź");
        QTest::newRow("declaration in single quotes")
            << "<?xml version='1.0' encoding='WINDOWS-1250'?>" + cp1250Title << QByteArray()
            << QStringLiteral("łóź");
        QTest::newRow("header when no declaration")
            << cp1250Title << QByteArray("application/rss+xml; charset=windows-1250")
            << QStringLiteral("łóź");
        QTest::newRow("declaration without encoding")
            << "<?xml version=\"1.0\"?>" + utf8Title << QByteArray("text/xml")
            << QStringLiteral("łóź");
        QTest::newRow("UTF-8 when nothing is named")
            << utf8Title << QByteArray() << QStringLiteral("łóź");
        QTest::newRow("encoding word in the body is no declaration")
            << "<title>encoding=\"windows-1250\"</title>" + utf8Title << QByteArray()
            << QStringLiteral("łóź");
    }
    void aFeedIsDecodedByItsDeclarationElseTheHeaderElseUtf8()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, expected);
        const QString text = decodeFeed(body, contentType);
        QCOMPARE(tagText(text.mid(text.lastIndexOf(QStringLiteral("<title>"))), u"title"),
                 expected);
    }

    void whatAFeedLinkDoes_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<FeedLinkAction>("action");
        QTest::newRow("torrent") << "http://s/a.torrent" << FeedLinkAction::DownloadTorrent;
        QTest::newRow("capitals") << "http://s/a.TORRENT" << FeedLinkAction::DownloadTorrent;
        // The link ends in "?id=1", so a test of its ending alone would miss it.
        QTest::newRow("anywhere in the link")
            << "http://s/get.torrent?id=1" << FeedLinkAction::DownloadTorrent;
        QTest::newRow("page") << "http://s/details/1" << FeedLinkAction::OpenInBrowser;
        QTest::newRow("https page") << "HTTPS://s/" << FeedLinkAction::OpenInBrowser;
        QTest::newRow("magnet") << "magnet:?xt=urn:btih:00" << FeedLinkAction::Nothing;
        // Only http and https links go to the browser, so a feed cannot make the program open a
        // local file.
        QTest::newRow("file") << "file:///etc/passwd" << FeedLinkAction::Nothing;
        QTest::newRow("empty") << "" << FeedLinkAction::Nothing;
    }
    void whatAFeedLinkDoes()
    {
        QFETCH(QString, link);
        QFETCH(FeedLinkAction, action);
        QCOMPARE(feedLinkAction(link), action);
    }

    // The result is the path relative to the program folder, or an empty string for a source that
    // must not be fetched.
    void noticePicturesStayBelowMedia_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("path");
        QTest::newRow("below media") << "media/logo.png"
                                     << "media/logo.png";
        QTest::newRow("deeper") << "media/2026/a b.png"
                                << "media/2026/a b.png";
        // Backslashes become slashes in the result, and "media\..\config.ini" below is refused
        // just like its form with slashes.
        QTest::newRow("backslashes") << "media\\x.png"
                                     << "media/x.png";
        QTest::newRow("climbing") << "media/../engines/x.so"
                                  << "";
        QTest::newRow("climbing with backslashes") << "media\\..\\config.ini"
                                                   << "";
        QTest::newRow("dot part") << "media/./x.png"
                                  << "";
        // The encoded dots are refused as they stand, because decoding them later would give "..",
        // which leads out of "media".
        QTest::newRow("percent-encoded dots") << "media/%2e%2e/config.ini"
                                              << "";
        QTest::newRow("elsewhere in the folder") << "update/zembrax"
                                                 << "";
        QTest::newRow("the folder itself") << "media"
                                           << "";
        QTest::newRow("empty part") << "media//x.png"
                                    << "";
        QTest::newRow("absolute") << "/media/x.png"
                                  << "";
        QTest::newRow("scheme") << "http://evil.test/media/x.png"
                                << "";
        QTest::newRow("drive") << "c:media/x.png"
                               << "";
        // In an address "?" starts the query, so the file asked for and the file name saved would
        // differ.
        QTest::newRow("query") << "media/x.png?1"
                               << "";
        QTest::newRow("fragment") << "media/x.png#a"
                                  << "";
        QTest::newRow("control character") << "media/x\n.png"
                                           << "";
        QTest::newRow("other case") << "MEDIA/x.png"
                                    << "";
    }
    void noticePicturesStayBelowMedia()
    {
        QFETCH(QString, source);
        QFETCH(QString, path);
        QCOMPARE(noticeImagePath(source), path);
    }

    // The optional keeps two cases apart: no saved notice at all, and a saved notice without
    // lines.
    void aNoticeIsNewByItsLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<std::optional<QStringList>>("saved");
        QTest::addColumn<bool>("isNew");
        const QStringList notice{"<p>Nowa wersja</p>", "", "<p>żółw</p>"};
        QTest::newRow("nothing saved") << notice << std::optional<QStringList>() << true;
        QTest::newRow("same lines") << notice << std::optional<QStringList>(notice) << false;
        // mid(0, 2) leaves out the third line, so the saved text is a true beginning of the new
        // one and still counts as different.
        QTest::newRow("a line more")
            << notice << std::optional<QStringList>(notice.mid(0, 2)) << true;
        QTest::newRow("a letter's case")
            << notice
            << std::optional<QStringList>(QStringList{"<P>Nowa wersja</p>", "", "<p>żółw</p>"})
            << true;
        // Saved in Windows-1250, a character it lacks comes back as "?": still the same notice.
        QTest::newRow("characters Windows-1250 lacks")
            << QStringList{"€ and ☺"} << std::optional<QStringList>(QStringList{"€ and ?"})
            << false;
        // Equal lists are no news, even when both are empty.
        QTest::newRow("empty saved, empty answer")
            << QStringList() << std::optional<QStringList>(QStringList()) << false;
    }
    void aNoticeIsNewByItsLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(std::optional<QStringList>, saved);
        QFETCH(bool, isNew);
        QCOMPARE(NoticeFetcher::isNewNotice(lines, saved), isNew);
    }

    // The phrases lie in a file that the first append creates; until then nothing is contained.
    void phrasesSentAreRemembered()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wyrazy.dat"));
        const PhraseMemory memory(path);
        QVERIFY(!memory.contains(QStringLiteral("anything"))); // no file: empty
        QVERIFY(memory.append(QStringLiteral("Wakacje nad morzem")));
        QVERIFY(memory.append(QStringLiteral("Żółw")));
        QVERIFY(memory.contains(QStringLiteral("WAKACJE nad MORZEM")));
        QVERIFY(memory.contains(QStringLiteral("Żółw")));
        // Only A-Z fold; other letters compare exactly.
        QVERIFY(!memory.contains(QStringLiteral("żółw")));
        // Phrases are not trimmed, so a blank at the end makes another phrase.
        QVERIFY(!memory.contains(QStringLiteral("Wakacje nad morzem ")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // One phrase stands on each line, in the order of the calls, with CR LF and in
        // Windows-1250: "Żółw" is AF F3 B3 and a plain "w".
        QCOMPARE(file.readAll(), QByteArray("Wakacje nad morzem\r\n\xAF\xF3\xB3w\r\n"));

        // A file that cannot be written reports it, so the phrase goes again next time.
        const PhraseMemory unwritable(dir.filePath(QStringLiteral("missing/wyrazy.dat")));
        // The folder "missing" does not exist and append does not create it. The failed phrase
        // must not be remembered either, as the next check shows.
        QVERIFY(!unwritable.append(QStringLiteral("x")));
        QVERIFY(!unwritable.contains(QStringLiteral("x")));
    }
};

// This main sets up a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestOnlineTexts)
#include "tst_onlinetexts.moc"
