// A .torrent fetched into "~temp.torrent" for the details window, without any window: the file it
// leaves, the link history counted or left as the caller said (also when the download fails),
// what the user is told of each failure, and a newer download replacing one still running.
#include "loopbacksite.h"
#include "program.h"
#include "programfolder.h"
#include "temptorrentdownload.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax;
using zembrax::testing::LoopbackSite;
using zembrax::testing::SitePage;
using LinkHistory = TempTorrentDownload::LinkHistory;

namespace {

const QByteArray kTorrent = "d8:announce0:e";
const QByteArray kSlowTorrent = "d8:announce4:slowe";

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray historyLine(const QString &address, int count)
{
    return (address + QStringLiteral("^^||^^") +
            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) +
            QStringLiteral("^^||^^") + QString::number(count) + QStringLiteral("\r\n"))
        .toLatin1();
}

} // namespace

class TestTempTorrentDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_site = std::make_unique<LoopbackSite>();
        m_site->serveAsProxy();
        m_site->setPage("ok.test", {kTorrent.toStdString(), "application/x-bittorrent"});
        m_site->setPage("slow.test", {kSlowTorrent.toStdString(), "application/x-bittorrent", 200,
                                      std::chrono::milliseconds(800)});
    }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_program = std::make_unique<Program>(m_folder->path());
    }

    void cleanup()
    {
        m_program.reset();
        m_folder.reset();
    }

    void theTorrentLandsInTheTemporaryFileAndIsCounted()
    {
        TempTorrentDownload download(*m_program, LinkHistory::Count);
        QSignalSpy downloaded(&download, &TempTorrentDownload::downloaded);
        QSignalSpy failed(&download, &TempTorrentDownload::failed);
        QSignalSpy status(m_program.get(), &Program::statusMessage);
        const QString address = QStringLiteral("http://ok.test/a.torrent");
        download.start(address);
        QVERIFY(downloaded.wait());
        const QString temp = m_program->folder().tempTorrentFile();
        QCOMPARE(downloaded.first().first().toString(), temp);
        QCOMPARE(readFile(temp), kTorrent);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(status.first().first().toString(), QStringLiteral("Pobieranie pliku ..."));
        QCOMPARE(status.last().first().toString(), QString());
        QCOMPARE(readFile(m_program->folder().linkHistoryFile()), historyLine(address, 1));
    }

    void anRssItemIsNotCounted()
    {
        TempTorrentDownload download(*m_program, LinkHistory::Leave);
        QSignalSpy downloaded(&download, &TempTorrentDownload::downloaded);
        download.start(QStringLiteral("http://ok.test/a.torrent"));
        QVERIFY(downloaded.wait());
        QVERIFY(!QFile::exists(m_program->folder().linkHistoryFile()));
    }

    void aFailureSaysWhyAndTheAddressIsCountedAllTheSame_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        const QString cannotDownload = QStringLiteral("Nie można ściągnąć pliku");
        const QString cannotConnect = QStringLiteral("Nie można się połączyć z serwerem");
        QTest::newRow("HTTP 404") << "http://missing.test/a.torrent" << cannotDownload;
        QTest::newRow("no server") << "http://127.0.0.1:1/a.torrent" << cannotConnect;
        QTest::newRow("no web address") << "ftp://ok.test/a.torrent" << cannotConnect;
    }

    void aFailureSaysWhyAndTheAddressIsCountedAllTheSame()
    {
        QFETCH(QString, address);
        QFETCH(QString, message);
        TempTorrentDownload download(*m_program, LinkHistory::Count);
        QSignalSpy downloaded(&download, &TempTorrentDownload::downloaded);
        QSignalSpy failed(&download, &TempTorrentDownload::failed);
        download.start(address);
        QVERIFY(failed.wait());
        QCOMPARE(failed.first().first().toString(), message);
        QCOMPARE(downloaded.size(), 0);
        QVERIFY(!QFile::exists(m_program->folder().tempTorrentFile()));
        QCOMPARE(readFile(m_program->folder().linkHistoryFile()), historyLine(address, 1));
    }

    // Both would write "~temp.torrent": the slow one never arrives.
    void aNewerDownloadReplacesTheRunningOne()
    {
        TempTorrentDownload download(*m_program, LinkHistory::Leave);
        QSignalSpy downloaded(&download, &TempTorrentDownload::downloaded);
        QSignalSpy failed(&download, &TempTorrentDownload::failed);
        download.start(QStringLiteral("http://slow.test/a.torrent"));
        QTest::qWait(100);
        download.start(QStringLiteral("http://ok.test/a.torrent"));
        QVERIFY(downloaded.wait());
        QTest::qWait(1200);
        QCOMPARE(downloaded.size(), 1);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(readFile(m_program->folder().tempTorrentFile()), kTorrent);
    }

    // Its window gone, a download still running ends with it: no file, nothing said.
    void aDownloadEndsWithItsOwner()
    {
        auto download = std::make_unique<TempTorrentDownload>(*m_program, LinkHistory::Leave);
        QSignalSpy status(m_program.get(), &Program::statusMessage);
        download->start(QStringLiteral("http://slow.test/a.torrent"));
        QTest::qWait(100);
        download.reset();
        QTest::qWait(1200);
        QVERIFY(!QFile::exists(m_program->folder().tempTorrentFile()));
        QCOMPARE(status.size(), 1);
    }

    // A temporary file that cannot be made ends the download without a word.
    void aFileThatCannotBeMadeSaysNothing()
    {
        Program gone(m_folder->filePath(QStringLiteral("no/such/folder")));
        TempTorrentDownload download(gone, LinkHistory::Count);
        QSignalSpy downloaded(&download, &TempTorrentDownload::downloaded);
        QSignalSpy failed(&download, &TempTorrentDownload::failed);
        download.start(QStringLiteral("http://ok.test/a.torrent"));
        QTest::qWait(300);
        QCOMPARE(downloaded.size(), 0);
        QCOMPARE(failed.size(), 0);
    }

private:
    std::unique_ptr<LoopbackSite> m_site;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<Program> m_program;
};

QTEST_GUILESS_MAIN(TestTempTorrentDownload)
#include "tst_temptorrentdownload.moc"
