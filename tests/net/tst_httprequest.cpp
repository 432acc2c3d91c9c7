// The request core under the body getter and the file download, against a loopback site: both
// kinds of deadline, the size limit on both sides, the rule on error statuses, the user agent
// and cancelling, each seen from the core and from the sink that shows it.
#include "filedownload.h"
#include "httpgetter.h"
#include "httprequest.h"
#include "languagetexts.h"
#include "loopbacksite.h"
#include "sitenetwork.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using namespace zembrax;
using zembrax::testing::LoopbackSite;
using zembrax::testing::networkThrough;
using zembrax::testing::SitePage;
using End = HttpRequest::End;

namespace {

constexpr qint64 kLimit = 1000;
// A page that takes at least two seconds to arrive, yet is never silent for more than a tenth.
constexpr std::size_t kTrickledBytes = 40;
constexpr auto kTricklePause = 50ms;
// Not a text type, so the site sends it uncompressed and every byte counts.
const std::string kBinary = "application/octet-stream";

QString nameOf(End end)
{
    return QString::fromLatin1(QMetaEnum::fromType<End>().valueToKey(static_cast<int>(end)));
}

QUrl siteAddress(const char *host)
{
    return QUrl(QStringLiteral("http://%1/").arg(QLatin1String(host)));
}

} // namespace

class TestHttpRequest final : public QObject
{
    Q_OBJECT

    // Runs one request to its end and names how it ended.
    QString endOf(HttpRequest &request, const char *host, std::chrono::milliseconds timeout)
    {
        QSignalSpy ended(&request, &HttpRequest::ended);
        request.start(siteAddress(host), timeout);
        if (!ended.wait(20000))
            return QStringLiteral("no end");
        return ended.size() == 1 ? nameOf(ended.first().first().value<End>())
                                 : QStringLiteral("more than one end");
    }

private slots:
    void initTestCase()
    {
        m_network = networkThrough(m_site);
        SitePage trickling(std::string(kTrickledBytes, 't'), kBinary);
        trickling.trickle = kTricklePause;
        m_site.setPage("trickle.test", trickling);
        SitePage late("late", kBinary);
        late.delay = 2s;
        m_site.setPage("late.test", late);
        SitePage stalled("s", kBinary);
        stalled.trickle = 2s;
        m_site.setPage("stalled.test", stalled);
        m_site.setPage("declared-limit.test", {std::string(kLimit, 'd'), kBinary});
        m_site.setPage("declared-over.test", {std::string(kLimit + 1, 'd'), kBinary});
        SitePage streamed("s", kBinary);
        streamed.streamedBytes = kLimit - 1;
        m_site.setPage("streamed-limit.test", streamed);
        streamed.streamedBytes = kLimit;
        m_site.setPage("streamed-over.test", streamed);
        m_site.setPage("missing.test", {"an error page", kBinary, 404});
        m_site.setPage("missing-empty.test", {"", kBinary, 404});
        m_site.setPage("broken.test", {"a server error", kBinary, 500});
        m_site.setPage("ok.test", {"the answer", kBinary});
        SitePage endless("e", kBinary, 404);
        endless.streamedBytes = 1024 * 1024 * 1024;
        m_site.setPage("endless.test", endless);
    }

    // However a request ends, the network layer has nothing to complain of.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }

    void aTrickleOutlastsOnlyTheSilenceDeadline_data()
    {
        QTest::addColumn<Deadline>("deadline");
        QTest::addColumn<End>("end");
        QTest::newRow("whole request") << Deadline::WholeRequest << End::TimedOut;
        QTest::newRow("silence") << Deadline::Silence << End::Answered;
    }
    void aTrickleOutlastsOnlyTheSilenceDeadline()
    {
        QFETCH(Deadline, deadline);
        QFETCH(End, end);
        HttpRequest request(*m_network, {.deadline = deadline});
        QCOMPARE(endOf(request, "trickle.test", 1s), nameOf(end));
        if (end == End::Answered)
            QCOMPARE(request.receivedBytes(), qint64(kTrickledBytes));
    }

    // The sink for large files: a steady trickle that takes longer than the time-out arrives.
    void aFileTrickledPastTheTimeoutArrivesWithTheSilenceDeadline()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("slow.bin"));
        FileDownload download(*m_network, {.deadline = Deadline::Silence});
        QSignalSpy finished(&download, &FileDownload::finished);
        download.start(siteAddress("trickle.test"), target, 1s);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().value<FileDownload::Result>(),
                 FileDownload::Result::Done);
        QCOMPARE(QFileInfo(target).size(), qint64(kTrickledBytes));
    }

    void aSilentServerTimesOut_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<Deadline>("deadline");
        QTest::addColumn<bool>("began");
        QTest::addColumn<FileDownload::Result>("result");
        const auto noConnection = FileDownload::Result::NoConnection;
        const auto transferFailed = FileDownload::Result::TransferFailed;
        QTest::newRow("whole request, before the head")
            << QByteArray("late.test") << Deadline::WholeRequest << false << noConnection;
        QTest::newRow("silence, before the head")
            << QByteArray("late.test") << Deadline::Silence << false << noConnection;
        QTest::newRow("whole request, after the head")
            << QByteArray("stalled.test") << Deadline::WholeRequest << true << transferFailed;
        QTest::newRow("silence, after the head")
            << QByteArray("stalled.test") << Deadline::Silence << true << transferFailed;
    }
    void aSilentServerTimesOut()
    {
        QFETCH(QByteArray, host);
        QFETCH(Deadline, deadline);
        QFETCH(bool, began);
        QFETCH(FileDownload::Result, result);
        HttpRequest request(*m_network, {.deadline = deadline});
        QCOMPARE(endOf(request, host.constData(), 300ms), nameOf(End::TimedOut));
        QCOMPARE(request.began(), began);

        HttpGetter getter(*m_network, QStringLiteral("silent"), {.deadline = deadline});
        QSignalSpy failed(&getter, &HttpGetter::failed);
        getter.start(siteAddress(host.constData()), 300ms);
        QVERIFY(failed.wait(20000));
        QCOMPARE(failed.first().first().toString(), text(Text::str_timeout));

        QTemporaryDir dir;
        FileDownload download(*m_network, {.deadline = deadline});
        QSignalSpy finished(&download, &FileDownload::finished);
        download.start(siteAddress(host.constData()), dir.filePath(QStringLiteral("f")), 300ms);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().value<FileDownload::Result>(), result);
    }

    // The last size that passes and the first that fails, declared and streamed without a
    // length, for the core and both sinks.
    void theSizeLimitHoldsOnBothSides_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("declared at the limit") << QByteArray("declared-limit.test") << true;
        QTest::newRow("declared one over") << QByteArray("declared-over.test") << false;
        QTest::newRow("streamed to the limit") << QByteArray("streamed-limit.test") << true;
        QTest::newRow("streamed one over") << QByteArray("streamed-over.test") << false;
    }
    void theSizeLimitHoldsOnBothSides()
    {
        QFETCH(QByteArray, host);
        QFETCH(bool, accepted);
        const HttpOptions options{.maxBytes = kLimit};
        HttpRequest request(*m_network, options);
        QCOMPARE(endOf(request, host.constData(), 10s),
                 nameOf(accepted ? End::Answered : End::TooLarge));

        HttpGetter getter(*m_network, QStringLiteral("limited"), options);
        QSignalSpy answered(&getter, &HttpGetter::answered);
        QSignalSpy failed(&getter, &HttpGetter::failed);
        getter.start(siteAddress(host.constData()), 10s);
        QTRY_COMPARE_WITH_TIMEOUT(answered.size() + failed.size(), 1, 20000);
        if (accepted)
            QCOMPARE(answered.first().first().toByteArray().size(), kLimit);
        else
            QCOMPARE(failed.first().first().toString(), text(Text::str_page_too_large));

        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("limited.bin"));
        FileDownload download(*m_network, options);
        QSignalSpy finished(&download, &FileDownload::finished);
        download.start(siteAddress(host.constData()), target, 10s);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().value<FileDownload::Result>(),
                 accepted ? FileDownload::Result::Done : FileDownload::Result::TransferFailed);
        QCOMPARE(QFileInfo::exists(target), accepted);
    }

    // Where error statuses fail, an error page is refused and none of it reaches the sink;
    // elsewhere it is the answer (a site may say "nothing found" with an error status).
    void errorStatusesFailOnlyWhereTheOptionsSaySo_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<bool>("errorStatusFails");
        QTest::addColumn<End>("end");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("200") << QByteArray("ok.test") << true << End::Answered << 200
                             << QByteArray("the answer");
        QTest::newRow("404, a page") << QByteArray("missing.test") << false << End::Answered << 404
                                     << QByteArray("an error page");
        QTest::newRow("404, refused")
            << QByteArray("missing.test") << true << End::Refused << 404 << QByteArray();
        QTest::newRow("500, a page") << QByteArray("broken.test") << false << End::Answered << 500
                                     << QByteArray("a server error");
        QTest::newRow("500, refused")
            << QByteArray("broken.test") << true << End::Refused << 500 << QByteArray();
    }
    void errorStatusesFailOnlyWhereTheOptionsSaySo()
    {
        QFETCH(QByteArray, host);
        QFETCH(bool, errorStatusFails);
        QFETCH(End, end);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        HttpRequest request(*m_network, {.errorStatusFails = errorStatusFails});
        QByteArray received;
        connect(&request, &HttpRequest::received, this,
                [&received](const QByteArray &bytes) { received += bytes; });
        QCOMPARE(endOf(request, host.constData(), 10s), nameOf(end));
        QCOMPARE(request.status(), status);
        QCOMPARE(received, body);
        QCOMPARE(request.errorString().isEmpty(), status < 400);
    }

    // An empty error page is no page even where error statuses do not fail; the getter tells
    // the network layer's reason.
    void anEmptyErrorPageFailsWithTheNetworksReason()
    {
        HttpGetter getter(*m_network, QStringLiteral("empty"));
        QSignalSpy failed(&getter, &HttpGetter::failed);
        getter.start(siteAddress("missing-empty.test"), 10s);
        QVERIFY(failed.wait(20000));
        QVERIFY2(failed.first().first().toString().contains(u"missing-empty.test"),
                 qPrintable(failed.first().first().toString()));
    }

    // A refused page counts against the limit too, although none of it is kept: under the
    // silence deadline nothing else would end a server that never stops sending one.
    void anEndlessErrorPageIsCutShort()
    {
        HttpRequest request(
            *m_network,
            {.errorStatusFails = true, .maxBytes = kLimit, .deadline = Deadline::Silence});
        QCOMPARE(endOf(request, "endless.test", 10s), nameOf(End::TooLarge));
        QCOMPARE(request.status(), 404);
    }

    void theUserAgentGoesWithTheRequest()
    {
        m_site.clearRequests();
        HttpRequest plain(*m_network);
        QCOMPARE(endOf(plain, "ok.test", 10s), nameOf(End::Answered));
        HttpRequest named(*m_network, {.userAgent = "Zembrax properties"});
        QCOMPARE(endOf(named, "ok.test", 10s), nameOf(End::Answered));
        const auto requests = m_site.requests();
        QCOMPARE(requests.size(), 2u);
        QCOMPARE(requests[0].userAgent, std::string("Zembrax"));
        QCOMPARE(requests[1].userAgent, std::string("Zembrax properties"));
    }

    // A cancel midway ends the transfer at once and no end is reported; a file download leaves
    // no file behind.
    void aCancelledRequestSaysNothing()
    {
        HttpRequest request(*m_network);
        QSignalSpy received(&request, &HttpRequest::received);
        QSignalSpy ended(&request, &HttpRequest::ended);
        request.start(siteAddress("trickle.test"), 10s);
        QVERIFY(received.wait(10000));
        request.cancel();
        QVERIFY(!request.isRunning());
        QTest::qWait(300);
        QCOMPARE(ended.size(), 0);

        QTemporaryDir dir;
        FileDownload download(*m_network);
        QSignalSpy progress(&download, &FileDownload::progress);
        QSignalSpy finished(&download, &FileDownload::finished);
        download.start(siteAddress("trickle.test"), dir.filePath(QStringLiteral("c")), 10s);
        QVERIFY(progress.wait(10000));
        download.cancel();
        QTest::qWait(300);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

private:
    LoopbackSite m_site;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

QTEST_GUILESS_MAIN(TestHttpRequest)
#include "tst_httprequest.moc"
