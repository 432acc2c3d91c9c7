// The stand-in web, used for real: engine03's site cut by the engine03 plug-in, .torrent files
// that announce to the local tracker, the maker's server and its phrase store, bad requests.
#include "enginefolder.h"
#include "bytestream.h"
#include "catalogue.h"
#include "metainfobuilder.h"
#include "phrasestore.h"
#include "pluginlibrary.h"
#include "requesttarget.h"
#include "resultrecord.h"
#include "serverprocesses.h"
#include "torrentfile.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

// What get() learned from one exchange. With no HTTP answer at all the status attribute is invalid
// and converts to 0, so error is what tells a timeout from a real status.
struct Reply
{
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// A GET through the stand-in as proxy (proxyPort 0: directly).
Reply get(quint16 proxyPort, const QByteArray &url, int timeoutMs = 10000)
{
    QNetworkAccessManager manager;
    manager.setProxy(
        proxyPort ? QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxyPort)
                  : QNetworkProxy(QNetworkProxy::NoProxy));
    // The bytes are taken as already percent-encoded: %20 in a query goes out as %20 and is not
    // escaped a second time.
    QNetworkRequest request(QUrl::fromEncoded(url));
    // The transfer timeout also bounds the event loop below: a silent server ends the reply with
    // OperationCanceledError, which still emits finished and so quits the loop.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // The values are copied out here because the reply is a child of manager and cannot outlive it
    // past the return.
    Reply result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                 reply->readAll(), reply->error()};
    reply->deleteLater();
    return result;
}

// Keeps a missing count apart from a count of none: nullopt becomes "-", while 0 becomes "0", the
// two forms a result record uses.
QString countShown(const std::optional<int> &count)
{
    return count ? QString::number(*count) : QStringLiteral("-");
}

} // namespace

class TestStandin : public QObject
{
    Q_OBJECT

    TrackerProcess m_tracker;
    StandinProcess m_standin;
    const standin::Catalogue m_catalogue;

    // Sends the head of a request as it stands, without a client tidying it up first.
    QByteArray rawRequest(const QByteArray &head)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_standin.port());
        // An empty answer fails the callers' startsWith checks, so a refused connection cannot
        // pass for a reply.
        if (!socket.waitForConnected(5000))
            return {};
        // The caller ends each of its lines with CRLF; this adds the last header and the empty
        // line that closes the head. Asking for the connection to be closed lets the read loop end
        // when the server hangs up, not only after five silent seconds.
        socket.write(head + "Connection: close\r\n\r\n");
        QByteArray answer;
        while (socket.waitForReadyRead(5000))
            answer += socket.readAll();
        return answer;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_tracker.start(), qPrintable(m_tracker.error()));
        QVERIFY2(m_standin.start(m_tracker.announceUrl()), qPrintable(m_standin.error()));
    }

    void catalogueCoversEveryCategoryAndSizeStyle()
    {
        QCOMPARE(m_catalogue.entries().size(), std::size_t(standin::Catalogue::kEntryCount));
        const auto names = currentCategoryNames();
        QSet<int> categories;
        QSet<QString> units;
        bool comma = false, point = false, noSeeds = false, zeroSeeds = false;
        for (const auto &entry : m_catalogue.entries()) {
            categories.insert(entry.category);
            // The site's own category text maps back to the entry's category in the program.
            QCOMPARE(MapCategory(QString::fromStdString(entry.siteCategory), names),
                     names[entry.category - 1]);
            const QString size = QString::fromStdString(entry.sizeText);
            units.insert(size.section(u' ', 1));
            comma = comma || size.contains(u',');
            point = point || size.contains(u'.');
            noSeeds = noSeeds || !entry.seeders;
            zeroSeeds = zeroSeeds || entry.seeders == 0;
            QVERIFY2(MakeSizeKey(size), qPrintable(size));
        }
        QCOMPARE(categories.size(), 11);
        QCOMPARE(units, QSet<QString>({"KB", "MB", "GB", "KiB", "MiB", "GiB"}));
        QVERIFY(comma && point && noSeeds && zeroSeeds);
    }

    // Each row gives the same search twice: percent-encoded for the address and plain for the
    // catalogue, so "PINK%20floyd" has to decode to "PINK floyd". The last row matches nothing and
    // leads to the check that closes the test.
    void engine03CutsExactlyTheCatalogueEntries_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("one word") << QByteArray("lost") << "lost";
        QTest::newRow("two words, any case") << QByteArray("PINK%20floyd") << "PINK floyd";
        QTest::newRow("polish letters") << QByteArray("ogniem%20mieczem") << "ogniem mieczem";
        QTest::newRow("nothing") << QByteArray("no%20such%20release") << "no such release";
    }

    void engine03CutsExactlyTheCatalogueEntries()
    {
        QFETCH(QByteArray, query);
        QFETCH(QString, phrase);
        const Reply page = get(m_standin.port(), "http://engine03.zembrax.test/search?q=" + query);
        QCOMPARE(page.status, 200);

        PluginLibrary engine03(QStringLiteral(ZEMBRAX_BIN_DIR "/engines/engine03.so"));
        const QList<QByteArray> lines = *engine03.parse(page.body);
        QList<ResultRecord> records;
        for (const QByteArray &line : lines) {
            if (const auto record = recordFromLine(QString::fromUtf8(line), currentCategoryNames()))
                records.append(*record);
        }
        auto expected = m_catalogue.search(phrase.toStdString());
        if (expected.size() > 100)
            expected.resize(100);
        QCOMPARE(records.size(), qsizetype(expected.size()));
        const QString site = QStringLiteral("http://engine03.zembrax.test/");
        for (qsizetype i = 0; i < records.size(); ++i) {
            const standin::CatalogueEntry &entry = *expected[std::size_t(i)];
            const ResultRecord &record = records[i];
            const QString id = QString::number(entry.id);
            QCOMPARE(record[ResultRecord::Name], QString::fromStdString(entry.name));
            QCOMPARE(record[ResultRecord::Size], QString::fromStdString(entry.sizeText));
            QCOMPARE(record[ResultRecord::Source], QStringLiteral("engine03.zembrax.test"));
            QCOMPARE(record[ResultRecord::Category], currentCategoryNames()[entry.category - 1]);
            QCOMPARE(record[ResultRecord::Added], QString::fromStdString(entry.added));
            QCOMPARE(record[ResultRecord::Seeders], countShown(entry.seeders));
            QCOMPARE(record[ResultRecord::Leechers], countShown(entry.leechers));
            QCOMPARE(record[ResultRecord::DetailsURL], site + QStringLiteral("details/") + id);
            QCOMPARE(record[ResultRecord::TorrentURL],
                     site + QStringLiteral("torrent/") + id + u'/' +
                         QString::fromStdString(standin::slugOf(entry.name)) +
                         QStringLiteral(".torrent"));
        }
        if (expected.empty())
            QCOMPARE(lines[0], QByteArray("^^^^^^engine03.zembrax.test^^^^^^^^^^^^^^^^^^"));
    }

    void torrentLoadsAndAnnouncesToTheLocalTracker()
    {
        // Needs at least one match in the catalogue, since front() has no meaning on an empty
        // list.
        const standin::CatalogueEntry &entry = *m_catalogue.search("pink floyd").front();
        // The file name after the id is not the entry's slug, so the test also shows that the id
        // alone selects the torrent.
        const Reply download =
            get(m_standin.port(), "http://engine03.zembrax.test/torrent/" +
                                      QByteArray::number(entry.id) + "/x.torrent");
        QCOMPARE(download.status, 200);
        torrent::MemoryStream stream(
            std::string_view(download.body.constData(), std::size_t(download.body.size())));
        torrent::TTorrentFile metainfo;
        QVERIFY(metainfo.Load(stream));
        QVERIFY(metainfo.Errors.empty());
        QCOMPARE(QString::fromStdString(metainfo.Announce), m_tracker.announceUrl());
        QCOMPARE(metainfo.TotalLength, entry.sizeBytes);
        QCOMPARE(metainfo.IsMultiFile, entry.files.size() > 1);
        // The piece count is rounded up, because the last piece may be short: 1000000 bytes in
        // pieces of 262144 make (1000000 + 262143) / 262144 = 4, three full pieces and a
        // remainder.
        QCOMPARE(qint64(metainfo.Pieces.size()),
                 (entry.sizeBytes + entry.pieceLength - 1) / entry.pieceLength);
        // The hex form is compared here; the announce below takes the raw bytes of InfoHash, which
        // announceSeed() percent-encodes itself.
        QCOMPARE(metainfo.InfoHashHex, standin::infoHashOf(entry));

        // The tracker serves it: an announce is answered with counts, not refused.
        QVERIFY(m_tracker.announceSeed(QByteArray::fromStdString(metainfo.InfoHash), 6881));
    }

    void hintsFindStoredPhrasesByPrefixAcrossARestart()
    {
        const QByteArray hostile = "Zembraxowy test \"'; DROP TABLE phrases; --";
        QCOMPARE(get(m_standin.port(),
                     "http://zembrax.test/wyraz.php?wyraz=" + hostile.toPercentEncoding())
                     .status,
                 200);
        QCOMPARE(m_standin.timesPhraseSent(QString::fromUtf8(hostile)), 1);
        QCOMPARE(
            get(m_standin.port(), "http://zembrax.test/wyraz.php?wyraz=zembraxowa%20druga").status,
            200);
        for (const QByteArray &percent : {QByteArray("%"), QByteArray("%25")}) {
            const Reply hints =
                get(m_standin.port(),
                    "http://zembrax.test/wyrazy.php?wyraz=ZEMBRAXOW" + percent + "&start=0&stop=5");
            QCOMPARE(hints.body, "zembraxowa druga<BR>" + hostile + "<BR>");
        }
        QCOMPARE(
            get(m_standin.port(), "http://zembrax.test/wyrazy.php?wyraz=zembraxow%&start=0&stop=1")
                .body,
            QByteArray("zembraxowa druga<BR>"));

        m_standin.stop();
        QVERIFY2(m_standin.start(m_tracker.announceUrl(), {}, m_standin.dataFolder()),
                 qPrintable(m_standin.error()));
        QCOMPARE(
            get(m_standin.port(), "http://zembrax.test/wyrazy.php?wyraz=zembraxowy%&start=0&stop=5")
                .body,
            hostile + "<BR>");
    }

    // A reader counts what the server stored, and where there is no store it creates none.
    void phraseStoreReadOnlyCountsWithoutCreating()
    {
        const QTemporaryDir dir;
        const std::string path = standin::PhraseStore::pathIn(dir.path().toStdString());
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error, standin::PhraseStore(path, standin::PhraseStore::Access::ReadOnly));
        QVERIFY(!QFile::exists(QString::fromStdString(path)));

        standin::PhraseStore writer(path);
        writer.add("zembraxowy licznik");
        writer.add("zembraxowy licznik");
        standin::PhraseStore reader(path, standin::PhraseStore::Access::ReadOnly);
        QCOMPARE(reader.timesAdded("zembraxowy licznik"), 2);
        QCOMPARE(reader.timesAdded("ZEMBRAXOWY LICZNIK"), 0);
        QCOMPARE(reader.timesAdded("zembraxowy"), 0);
    }

    void makerServerServesItsFiles()
    {
        QFile config(m_standin.dataFolder() + QStringLiteral("/config.cfg"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("[zembrax]\r\nmd5=0123\r\n[informacje]\r\n");
        config.close();
        QCOMPARE(get(m_standin.port(), "http://zembrax.test/config.cfg").body,
                 QByteArray("[zembrax]\r\nmd5=0123\r\n[informacje]\r\n"));
        // Without a notice of the data folder's own, the built-in one with its two pictures.
        const Reply notice = get(m_standin.port(), "http://zembrax.test/htmlinfo.nfo");
        QCOMPARE(notice.status, 200);
        for (const char *picture : {"media/logo.png", "media/nowosci.png"}) {
            QVERIFY(notice.body.contains(picture));
            // A PNG file opens with the byte 0x89 and the letters PNG, so this tells a picture
            // from an error page.
            QVERIFY(get(m_standin.port(), "http://www.zembrax.test/" + QByteArray(picture))
                        .body.startsWith("\x89PNG"));
        }
        QFile own(m_standin.dataFolder() + QStringLiteral("/htmlinfo.nfo"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("<p>Nowa wersja</p>\r\n");
        own.close();
        QCOMPARE(get(m_standin.port(), "http://zembrax.test/htmlinfo.nfo").body,
                 QByteArray("<p>Nowa wersja</p>\r\n"));
        // With the folder's own notice gone, later requests are not answered from it.
        QVERIFY(own.remove());
        QVERIFY(rawRequest("GET http://www.zembrax.test/../phrases.sqlite HTTP/1.1\r\n")
                    .startsWith("HTTP/1.1 404"));
        // The file exists and was served under its plain name above, so the 404 here comes from
        // the ".." in the path.
        QVERIFY(rawRequest("GET http://zembrax.test/beta/../config.cfg HTTP/1.1\r\n")
                    .startsWith("HTTP/1.1 404"));
        const QByteArray trackers = get(m_standin.port(), "http://zembrax.test/trackers.txt").body;
        // The local tracker has to head the list, with fields parted by "|" and 0 in the second
        // one.
        QVERIFY(trackers.startsWith(m_tracker.announceUrl().toLatin1() + "|0|"));
        QVERIFY(trackers.count("\r\n") >= 10);
    }

    void badRequestsAreAnsweredAndNothingBreaks()
    {
        QCOMPARE(get(m_standin.port(), "http://unknown.test/").status, 404);
        QCOMPARE(get(m_standin.port(), "http://engine03.zembrax.test/no/such/path").status, 404);
        QCOMPARE(get(m_standin.port(), "http://engine03.zembrax.test/details/999999").status, 404);
        QVERIFY(rawRequest("NONSENSE\r\n").startsWith("HTTP/1.1 400"));
        // The explicit length keeps the zero byte inside the request; taken as a C string, it
        // would end after "GET /". Any 4xx status will do.
        QVERIFY(rawRequest(QByteArray("GET /\0x HTTP/1.1\r\n", 18)).startsWith("HTTP/1.1 4"));
        // Origin form with a Host header, as a site is asked directly.
        const QByteArray answer =
            rawRequest("GET /details/1 HTTP/1.1\r\nHost: engine03.zembrax.test\r\n");
        QVERIFY(answer.startsWith("HTTP/1.1 200"));
        // The page holds the name escaped for HTML, so the expected text is escaped in the same
        // way before the search.
        QVERIFY(answer.contains(
            QByteArray::fromStdString(standin::htmlEscape(m_catalogue.find(1)->name))));
        QVERIFY(m_standin.isRunning());
    }

    void sitesCanBeMadeSlowFailingOrEmpty()
    {
        StandinProcess standin;
        QVERIFY2(standin.start({}, {"--slow", "engine03.zembrax.test=3000", "--fail",
                                    "a.zembrax.test", "--empty", "b.zembrax.test"}),
                 qPrintable(standin.error()));
        // The client gives up after 300 ms, well inside the site's 3000 ms delay, so the error is
        // the client's own timeout and not a status from the server.
        QCOMPARE(get(standin.port(), "http://engine03.zembrax.test/search?q=x", 300).error,
                 QNetworkReply::OperationCanceledError);
        const Reply failed = get(standin.port(), "http://a.zembrax.test/search?q=x");
        QCOMPARE(failed.status, 502);
        QVERIFY(failed.body.isEmpty());
        // A failing and an empty site both send no body; the status, 502 or 200, tells them apart.
        const Reply empty = get(standin.port(), "http://b.zembrax.test/");
        QCOMPARE(empty.status, 200);
        QVERIFY(empty.body.isEmpty());
    }

    void chatServerWelcomesAClientOnLoopback()
    {
        ChatServerProcess chat;
        QVERIFY2(chat.start(), qPrintable(chat.error()));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, chat.port());
        QVERIFY(client.waitForConnected(5000));
        client.write("NICK tester\r\nUSER tester 0 * :Tester\r\nJOIN #zembrax\r\n");
        QByteArray traffic;
        // In IRC, 366 closes the member list sent after a JOIN, so the loop can stop there. It
        // also ends after five silent seconds, and the checks below then show what did arrive.
        while (!traffic.contains(" 366 ") && client.waitForReadyRead(5000))
            traffic += client.readAll();
        QVERIFY2(traffic.contains(" 001 tester "), traffic.constData());
        QVERIFY2(traffic.contains("Czat programu Zembrax"),
                 traffic.constData()); // the channel's topic
    }

    void commandLineSearchThroughTheStandin()
    {
        EngineFolder folder;
        QVERIFY(folder.addEngine(QStringLiteral("engine03.so")));
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("http_proxy"), m_standin.proxyUrl());
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-cli"),
                  {"search", "--dir", folder.path(), "lost"});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        // Output that ends in a line break leaves one empty piece at the end: "a\nb\n" splits into
        // "a", "b" and "", so two rows are rows.size() - 1.
        const QList<QByteArray> rows = cli.readAllStandardOutput().split('\n');
        QCOMPARE(rows.count(QByteArray()), 1); // the final line break
        QCOMPARE(qsizetype(rows.size() - 1),
                 qsizetype(std::min<std::size_t>(100, m_catalogue.search("lost").size())));
        QVERIFY(rows.first().startsWith("Lost S"));
        // Standard error holds one line for the engine, with its file name, state and row count
        // parted by tabs. The count has to agree with the rows printed.
        QCOMPARE(cli.readAllStandardError().trimmed(),
                 "engine03.so\tok\t" + QByteArray::number(rows.size() - 1));
    }
};

// Sets up a QCoreApplication, which the event loops in get() and the child processes rely on, and
// needs no display.
QTEST_GUILESS_MAIN(TestStandin)
#include "tst_standin.moc"
