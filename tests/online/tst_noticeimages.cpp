// A notice's pictures against a real HTTP server on loopback, which sees every request: each
// address asked for once, at most 32 pictures of at most 2 MiB each, at most four downloads at a
// time, all announced as the HTTP component; a picture that fails makes room for the next.
#include "noticeimages.h"

#include "loopbacksite.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace std::chrono_literals;
using namespace zembrax;
using zembrax::testing::LoopbackSite;
using zembrax::testing::SitePage;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
// Long enough that downloads started together overlap at the server.
constexpr auto kPictureDelay = 150ms;

QStringList pictures(int from, int count)
{
    QStringList paths;
    for (int n = from; n < from + count; ++n)
        paths.append(QStringLiteral("media/p%1.png").arg(n));
    return paths;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList arrivedPaths(const QSignalSpy &arrived)
{
    QStringList paths;
    for (const QList<QVariant> &signal : arrived)
        paths.append(signal.first().toString());
    return paths;
}

} // namespace

class TestNoticeImages final : public QObject
{
    Q_OBJECT

    QString webSite() const
    {
        return QStringLiteral("http://127.0.0.1:%1/www/").arg(m_site.port());
    }

    // The files the pictures' folder holds, below "media/".
    QStringList mediaFiles() const
    {
        QStringList files;
        const QDir media(m_folder->filePath(QStringLiteral("media")));
        for (const QString &name : media.entryList(QDir::Files))
            files.append(QStringLiteral("media/") + name);
        return sorted(files);
    }

private slots:
    void initTestCase() { m_network = std::make_unique<QNetworkAccessManager>(); }
    void cleanupTestCase() { m_network.reset(); }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_site.setPage("127.0.0.1", {"picture", "image/png", 200, kPictureDelay});
        m_site.clearRequests();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    }

    void picturesComeOnceEachAtMost32FourAtATime_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("fetched");
        QTest::newRow("one") << pictures(0, 1) << pictures(0, 1);
        QTest::newRow("four") << pictures(0, 4) << pictures(0, 4);
        QTest::newRow("five") << pictures(0, 5) << pictures(0, 5);
        QTest::newRow("32") << pictures(0, 32) << pictures(0, 32);
        QTest::newRow("33: the last left out") << pictures(0, 33) << pictures(0, 32);
        QStringList twice;
        for (const QString &path : pictures(0, 33))
            twice << path << path;
        QTest::newRow("33, each twice: a repeat is not one more") << twice << pictures(0, 32);
        QStringList refusedFirst(40, QStringLiteral("media/../p0.png"));
        refusedFirst += pictures(0, 32);
        QTest::newRow("refused sources are not counted") << refusedFirst << pictures(0, 32);
        // The same address written both ways, among sources that are refused.
        QStringList many;
        for (int n = 0; many.size() < 5000; ++n) {
            many.append(QStringLiteral("media/p%1.png").arg(n % 40));
            many.append(QStringLiteral("media\\p%1.png").arg(n % 40));
            many.append(QStringLiteral("http://evil.test/p%1.png").arg(n));
        }
        many.resize(5000);
        QTest::newRow("5000 of 40 addresses") << many << pictures(0, 32);
    }
    void picturesComeOnceEachAtMost32FourAtATime()
    {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, fetched);
        NoticeImages images(*m_network, webSite(), m_folder->path(), 10s);
        QSignalSpy arrived(&images, &NoticeImages::imageArrived);
        images.fetch(sources);
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), fetched.size(), 20000);
        QTest::qWait(2 * kPictureDelay.count());
        QCOMPARE(sorted(arrivedPaths(arrived)), sorted(fetched));
        QCOMPARE(mediaFiles(), sorted(fetched));

        QStringList asked;
        for (const auto &request : m_site.requests()) {
            QCOMPARE(QString::fromStdString(request.userAgent), QStringLiteral("UtilMind HTTPGet"));
            asked.append(QString::fromStdString(request.target));
        }
        QStringList expected;
        for (const QString &path : fetched)
            expected.append(QStringLiteral("/www/") + path);
        QCOMPARE(sorted(asked), sorted(expected));
        QCOMPARE(m_site.mostAtOnce(), std::min<int>(int(fetched.size()), 4));
    }

    // The limit counts the bytes, whether the server declares their number or not.
    void aPictureOverTwoMiBIsLeftOut_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("declared");
        QTest::addColumn<bool>("kept");
        QTest::newRow("2 MiB, declared") << 2 * kMiB << true << true;
        QTest::newRow("2 MiB and a byte, declared") << 2 * kMiB + 1 << true << false;
        QTest::newRow("2 MiB, streamed") << 2 * kMiB << false << true;
        QTest::newRow("2 MiB and a byte, streamed") << 2 * kMiB + 1 << false << false;
    }
    void aPictureOverTwoMiBIsLeftOut()
    {
        QFETCH(qint64, size);
        QFETCH(bool, declared);
        QFETCH(bool, kept);
        SitePage big{declared ? std::string(std::size_t(size), 'x') : std::string(), "image/png"};
        if (!declared)
            big.streamedBytes = std::size_t(size);
        m_site.setPage("127.0.0.1/www/media/big.png", big);
        NoticeImages images(*m_network, webSite(), m_folder->path(), 10s);
        QSignalSpy arrived(&images, &NoticeImages::imageArrived);
        images.fetch({"media/big.png", "media/next.png"});

        const QStringList files =
            kept ? QStringList({"media/big.png", "media/next.png"}) : QStringList("media/next.png");
        // No temporary file stays behind either.
        QTRY_COMPARE_WITH_TIMEOUT(mediaFiles(), files, 20000);
        QTest::qWait(2 * kPictureDelay.count());
        QCOMPARE(mediaFiles(), files);
        QCOMPARE(sorted(arrivedPaths(arrived)), files);
        if (kept)
            QCOMPARE(QFileInfo(m_folder->filePath(QStringLiteral("media/big.png"))).size(), size);
        QCOMPARE(m_site.requests().size(), 2u);
    }

    // Four pictures that fail first, each in its own way: the four after them still come.
    void failedPicturesMakeRoomForTheNext()
    {
        m_site.setPage("127.0.0.1/www/media/f1.png", {"gone", "text/plain", 404});
        m_site.setPage("127.0.0.1/www/media/f2.png", {"", "image/png", 200, {}, {}, 0, 3 * kMiB});
        m_site.setPage("127.0.0.1/www/media/f3.png", {"", "image/png", 200, {}, {}, 3 * kMiB});
        m_site.setPage("127.0.0.1/www/media/f4.png", {"", "image/png", 204});
        NoticeImages images(*m_network, webSite(), m_folder->path(), 10s);
        QSignalSpy arrived(&images, &NoticeImages::imageArrived);
        images.fetch(QStringList({"media/f1.png", "media/f2.png", "media/f3.png", "media/f4.png"}) +
                     pictures(0, 4));
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 4, 20000);
        QCOMPARE(sorted(arrivedPaths(arrived)), pictures(0, 4));
        QTRY_COMPARE(mediaFiles(), pictures(0, 4));
        QCOMPARE(m_site.requests().size(), 8u);
    }

private:
    LoopbackSite m_site;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

QTEST_GUILESS_MAIN(TestNoticeImages)
#include "tst_noticeimages.moc"
