// DownloadToFile over the program's network manager: every way a download ends (answered, HTTP
// error, an answer that is no file, over the size limit on either side, no server, time-out
// before and during the answer, an address that is no web address, a file that cannot be made,
// cancelled), and that a target file is replaced only by a complete answer.
#include "filedownload.h"
#include "loopbacksite.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using namespace zembrax;
using zembrax::testing::LoopbackSite;
using zembrax::testing::SitePage;
using Result = FileDownload::Result;

namespace {

// The limit is taken from the class under test, so the pages made at and just over it follow if it
// changes; the row names that say 64 MiB do not.
constexpr std::size_t kLimit = FileDownload::kMaxBytes;

// A file that cannot be opened reads as empty, which never equals "earlier", so a target that has
// been lost fails the comparison too.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFileDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_site = std::make_unique<LoopbackSite>();
        m_site->serveAsProxy();
        m_site->setPage("ok.test", {"d8:announce0:e", "application/x-bittorrent"});
        SitePage declared;
        declared.declaredLength = kLimit + 1;
        m_site->setPage("declared-over.test", declared);
        declared.declaredLength = kLimit;
        m_site->setPage("declared-limit.test", declared);
        SitePage streamed{"x"};
        streamed.streamedBytes = kLimit;
        m_site->setPage("streamed-over.test", streamed);
        SitePage late{"late"};
        late.delay = 2s;
        m_site->setPage("late.test", late);
        SitePage trickling(std::string(100, 't'));
        trickling.trickle = 50ms;
        m_site->setPage("trickle.test", trickling);
        m_site->setPage("no-content.test", {"", "application/x-bittorrent", 204});
        m_site->setPage("empty.test", {"", "application/x-bittorrent"});
        m_site->setPage("choices.test", {"choose one", "text/html", 300});
    }

    // However a download ends, the network layer has nothing to complain of (an abort at the
    // wrong moment makes Qt warn of an error reported twice).
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }

    void everyEndLeavesTheTargetRight_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QString>("lastStatus");
        QTest::addColumn<qint64>("savedSize"); // -1: the earlier file stays
        const QString failed = QStringLiteral("Błąd: nie można ściągnąć pliku");
        const QString noConnection = QStringLiteral("Błąd: nie można się połączyć z serwerem");
        QTest::newRow("answered") << "http://ok.test/a.torrent" << 5000 << Result::Done << ""
                                  << qint64(14);
        QTest::newRow("HTTP 404") << "http://nothing.test/a.torrent" << 5000
                                  << Result::TransferFailed << failed << qint64(-1);
        QTest::newRow("declared 64 MiB")
            << "http://declared-limit.test/" << 30000 << Result::Done << "" << qint64(kLimit);
        QTest::newRow("declared 64 MiB + 1") << "http://declared-over.test/" << 5000
                                             << Result::TransferFailed << failed << qint64(-1);
        QTest::newRow("streamed past 64 MiB") << "http://streamed-over.test/" << 30000
                                              << Result::TransferFailed << failed << qint64(-1);
        QTest::newRow("no server") << "http://127.0.0.1:1/a.torrent" << 5000 << Result::NoConnection
                                   << noConnection << qint64(-1);
        QTest::newRow("time-out before the answer")
            << "http://late.test/" << 300 << Result::NoConnection << noConnection << qint64(-1);
        QTest::newRow("time-out during the answer")
            << "http://trickle.test/" << 2000 << Result::TransferFailed << failed << qint64(-1);
        QTest::newRow("HTTP 204") << "http://no-content.test/a.torrent" << 5000
                                  << Result::TransferFailed << failed << qint64(-1);
        QTest::newRow("empty answer") << "http://empty.test/a.torrent" << 5000
                                      << Result::TransferFailed << failed << qint64(-1);
        QTest::newRow("HTTP 300, not followed") << "http://choices.test/a.torrent" << 5000
                                                << Result::TransferFailed << failed << qint64(-1);
        QTest::newRow("a local file")
            << "file:///etc/hostname" << 5000 << Result::NoConnection << noConnection << qint64(-1);
    }

    void everyEndLeavesTheTargetRight()
    {
        QFETCH(QString, address);
        QFETCH(int, timeoutMs);
        QFETCH(Result, result);
        QFETCH(QString, lastStatus);
        QFETCH(qint64, savedSize);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("a.torrent"));
        {
            // The inner block closes the file, so "earlier" is on disk before the download starts.
            QFile earlier(target);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        QNetworkAccessManager network;
        FileDownload download(network);
        QSignalSpy status(&download, &FileDownload::statusText);
        QSignalSpy finished(&download, &FileDownload::finished);
        download.start(QUrl(address), target, std::chrono::milliseconds(timeoutMs));
        // Longer than the longest time-out of the rows, 30000 ms, so the download's own time-out
        // comes before the test gives up.
        QVERIFY(finished.wait(40000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().value<Result>(), result);
        // The first text announces the download in every row; the last is the error, or empty
        // after success, which clears the announcement.
        QCOMPARE(status.first().first().toString(), QStringLiteral("Pobieranie pliku ..."));
        QCOMPARE(status.last().first().toString(), lastStatus);
        // After a failure the old content must be there whole, so it is compared itself; after
        // success the size is enough and spares reading 64 MiB.
        if (savedSize < 0)
            QCOMPARE(readFile(target), QByteArray("earlier"));
        else
            QCOMPARE(QFileInfo(target).size(), savedSize);
        // No temporary file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.torrent"});
    }

    void aFileThatCannotBeMadeEndsQuietlyAndLater()
    {
        QNetworkAccessManager network;
        FileDownload download(network);
        QSignalSpy status(&download, &FileDownload::statusText);
        QSignalSpy finished(&download, &FileDownload::finished);
        download.start(QUrl(QStringLiteral("http://ok.test/a.torrent")),
                       QStringLiteral("/nonexistent/folder/a.torrent"), 5s);
        // Never from within start: the caller may still be setting up.
        QCOMPARE(finished.size(), 0);
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().value<Result>(), Result::FileNotCreated);
        // The last text is empty: this end is told by its result alone, without an error text.
        QCOMPARE(status.last().first().toString(), QString());
    }

    void aRestartDropsWhatTheEarlierStartWouldHaveSaid()
    {
        QTemporaryDir dir;
        QNetworkAccessManager network;
        FileDownload download(network);
        QSignalSpy finished(&download, &FileDownload::finished);
        // This start is bound to fail with FileNotCreated, but reports it only later, from the
        // event loop. The second start comes before that and must cancel the report.
        download.start(QUrl(QStringLiteral("http://ok.test/a.torrent")),
                       QStringLiteral("/nonexistent/folder/a.torrent"), 5s);
        download.start(QUrl(QStringLiteral("http://ok.test/a.torrent")),
                       dir.filePath(QStringLiteral("a.torrent")), 5s);
        QVERIFY(finished.wait());
        // Gives a leftover report from the first start time to arrive; without the wait the count
        // of 1 would prove little.
        QTest::qWait(100);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().value<Result>(), Result::Done);
    }

    void aDownloadDestroyedMidwaySaysNothingAndLeavesNothing()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("b.torrent"));
        QNetworkAccessManager network;
        auto download = std::make_unique<FileDownload>(network);
        QSignalSpy finished(download.get(), &FileDownload::finished);
        // The 10 s are far more than the test takes, so a time-out cannot be what ends this
        // download.
        download->start(QUrl(QStringLiteral("http://trickle.test/")), target, 10s);
        QTest::qWait(300);
        // Destroyed while the answer is still coming in. The network manager was made earlier and
        // lives on, so it goes through the end of the transfer without its owner.
        download.reset();
        QTest::qWait(300);
        QCOMPARE(finished.size(), 0);
        // The target did not exist before, so the folder must be empty: neither b.torrent nor a
        // temporary file, hidden ones included.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

private:
    // Made once in initTestCase and kept until the test object goes, since the proxy variables
    // point to it throughout.
    std::unique_ptr<LoopbackSite> m_site;
};

QTEST_GUILESS_MAIN(TestFileDownload)
#include "tst_filedownload.moc"
