#include "siteroundtrip.h"

#include "bytestream.h"
#include "httpgetter.h"
#include "searchaddress.h"
#include "metainfobuilder.h"
#include "pluginlibrary.h"
#include "pluginrun.h"
#include "searchfilters.h"
#include "standinserver.h"
#include "textcodec.h"
#include "torrentfile.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>
#include <memory>

namespace zembrax::testing {

const standin::Site &siteOf(const QString &engine)
{
    // Built once and kept to the program's end, so callers may hold the returned reference.
    static const std::vector<std::unique_ptr<standin::Site>> sites = standin::makeSites();
    const std::string host = engine.toStdString() + ".zembrax.test";
    for (const auto &site : sites) {
        if (site->host() == host)
            return *site;
    }
    qFatal("no stand-in site for %s", qPrintable(engine));
}

QByteArray writtenPage(const QString &engine, std::string_view phrase,
                       const std::vector<const standin::CatalogueEntry *> &entries)
{
    return QByteArray::fromStdString(siteOf(engine).resultsPage(phrase, entries));
}

QByteArray sentPage(const QString &engine, std::string_view phrase,
                    const std::vector<const standin::CatalogueEntry *> &entries)
{
    const standin::Site &site = siteOf(engine);
    // The page is rendered first and then encoded as a whole, so its bytes can differ from
    // writtenPage's for the same entries.
    return QByteArray::fromStdString(
        standin::encodeForCharset(site.resultsPage(phrase, entries), site.charset()));
}

std::vector<const standin::CatalogueEntry *> firstEntries(const standin::Catalogue &catalogue,
                                                          std::size_t count)
{
    std::vector<const standin::CatalogueEntry *> entries;
    // Stops at the catalogue's end, so a count of 100 over 40 entries gives 40. The pointers refer
    // to the catalogue's own entries, so it must outlive them.
    for (std::size_t i = 0; i < count && i < catalogue.entries().size(); ++i)
        entries.push_back(&catalogue.entries()[i]);
    return entries;
}

bool EngineSites::start()
{
    // A running server is kept, so each check can call this first without starting another.
    return m_standin.isRunning() || m_standin.start();
}

std::optional<QByteArray> EngineSites::get(const QByteArray &url) const
{
    QNetworkAccessManager manager;
    // Requests go to the local server as an HTTP proxy, so the sites' host names need no DNS
    // entry.
    manager.setProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_standin.port()));
    QNetworkRequest request(QUrl::fromEncoded(url, QUrl::TolerantMode));
    // Ten seconds without progress abort the request, which also emits finished and so ends the
    // loop below.
    request.setTransferTimeout(10000);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const bool ok = reply->error() == QNetworkReply::NoError;
    // The body is copied out before the reply is released; an HTTP error such as a 404 counts as a
    // failure, and its body is dropped.
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return ok ? std::optional<QByteArray>(body) : std::nullopt;
}

QList<ResultRecord> EngineSites::search(const QString &engine, const QString &phrase) const
{
    PluginLibrary library(enginePath(engine));
    const QUrl address =
        searchAddress(library.constantText("SearchURL").value_or(QString()), phrase);
    const std::optional<QByteArray> page = get(address.toEncoded());
    QList<ResultRecord> records;
    if (!page)
        return records;
    for (const QByteArray &line : library.parse(*page).value_or(QList<QByteArray>())) {
        // Unused slots and lines the program drops leave no gap, so a record's index can be lower
        // than its slot's.
        if (line.isEmpty())
            continue;
        if (auto record = recordOf(line, *page))
            records.append(*record);
    }
    return records;
}

QByteArray EngineSites::torrentAddress(const QString &engine, const ResultRecord &record) const
{
    // A row with its own address costs no request; otherwise a details page that cannot be fetched
    // gives an empty address.
    if (!record[ResultRecord::TorrentURL].isEmpty())
        return record[ResultRecord::TorrentURL].toUtf8();
    const std::optional<QByteArray> details = get(record[ResultRecord::DetailsURL].toUtf8());
    return details ? describeWith(engine, *details) : QByteArray();
}

std::string EngineSites::infoHashAt(const QByteArray &address) const
{
    const std::optional<QByteArray> bytes = get(address);
    if (!bytes)
        return {};
    // The stream is given a view of the downloaded bytes, so bytes has to stay alive until Load is
    // done.
    torrent::MemoryStream stream(
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    torrent::TTorrentFile metainfo;
    return metainfo.Load(stream) ? metainfo.InfoHashHex : std::string();
}

namespace {

// A count as a site shows it: the number, or `unknown`.
QString shownCount(const std::optional<int> &count, const QString &unknown)
{
    // Tests the optional, not the number, so a count of 0 shows as "0".
    return count ? QString::number(*count) : unknown;
}

QString carriedSize(const standin::CatalogueEntry &entry, Carries::Size size)
{
    switch (size) {
    case Carries::Size::AsShown:
        return QString::fromStdString(entry.sizeText);
    case Carries::Size::Megabytes:
        // 1 << 20 is 1048576, so 2621440 bytes become "2.5 MB".
        return QString::asprintf("%.1f MB", static_cast<double>(entry.sizeBytes) / (1 << 20));
    case Carries::Size::None:
        break;
    }
    return {};
}

QString carriedCategory(const standin::CatalogueEntry &entry, Carries::Category category)
{
    const auto names = currentCategoryNames();
    switch (category) {
    case Carries::Category::AsShown:
        return names[entry.category - 1];
    case Carries::Category::Divx:
        return names[static_cast<int>(Category::Movies) - 1];
    case Carries::Category::Music:
        return names[static_cast<int>(Category::Music) - 1];
    case Carries::Category::None:
        break;
    }
    return names[static_cast<int>(Category::Other) - 1];
}

// The page at address as the program reads it: decoded by the charset it declares.
QString pageText(const EngineSites &sites, const QString &address)
{
    const std::optional<QByteArray> page = sites.get(address.toUtf8());
    // A failed request gives an empty text, in which the caller then finds no entry name.
    return page ? decodeCharset(*page, declaredCharset({}, *page)) : QString();
}

} // namespace

std::function<ShownRow(const standin::CatalogueEntry &)> shownBy(Carries carries)
{
    return [carries](const standin::CatalogueEntry &entry) {
        // A count no line carries comes out as the program's "-".
        const QString notCarried = QStringLiteral("-");
        return ShownRow{
            carriedSize(entry, carries.size), carriedCategory(entry, carries.category),
            carries.added ? QString::fromStdString(entry.added) : QString(),
            carries.counts ? shownCount(entry.seeders, carries.unknownCount) : notCarried,
            carries.counts ? shownCount(entry.leechers, carries.unknownCount) : notCarried};
    };
}

void checkRoundTrip(EngineSites &sites, const QString &engine, const QString &phrase,
                    const RoundTrip &trip)
{
    QVERIFY2(sites.start(), qPrintable(sites.error()));
    const QList<ResultRecord> records = sites.search(engine, phrase);
    std::vector<const standin::CatalogueEntry *> expected =
        sites.catalogue().search(phrase.toStdString());
    QVERIFY2(!expected.empty(), "the phrase finds nothing in the catalogue");
    // With 60 hits, a page size of 25 and a rowLimit of 449, 25 rows are expected; the hits beyond
    // them are not compared.
    expected.resize(std::min({expected.size(), siteOf(engine).pageSize(), trip.rowLimit}));
    QCOMPARE(records.size(), qsizetype(expected.size()));

    const QString home = QStringLiteral("http://%1.zembrax.test/").arg(engine);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const standin::CatalogueEntry &entry = *expected[std::size_t(i)];
        const ResultRecord &record = records[i];
        // trip.shown must be set, since calling an empty std::function throws.
        const ShownRow shown = trip.shown(entry);
        const QStringList got{record[ResultRecord::Name],    record[ResultRecord::Size],
                              record[ResultRecord::Source],  record[ResultRecord::Category],
                              record[ResultRecord::Added],   record[ResultRecord::Seeders],
                              record[ResultRecord::Leechers]};
        const QStringList want{QString::fromStdString(entry.name),
                               shown.size,
                               engine + QStringLiteral(".zembrax.test"),
                               shown.category,
                               shown.added,
                               shown.seeders,
                               shown.leechers};
        QVERIFY2(got == want, qPrintable(QStringLiteral("row %1:\n   got: %2\n  want: %3")
                                             .arg(i)
                                             .arg(got.join(u" | "), want.join(u" | "))));
        if (trip.detailsAreHome)
            QCOMPARE(record[ResultRecord::DetailsURL], home);
    }

    // Three samples are followed to their .torrent: of 10 rows, 0, 5 and 9. There must be at least
    // one row, or the last index would be -1.
    for (const qsizetype i : {qsizetype(0), records.size() / 2, records.size() - 1}) {
        const standin::CatalogueEntry &entry = *expected[std::size_t(i)];
        if (!trip.detailsAreHome) {
            QVERIFY2(pageText(sites, records[i][ResultRecord::DetailsURL])
                         .contains(QString::fromStdString(entry.name)),
                     qPrintable(records[i][ResultRecord::DetailsURL]));
        }
        const QByteArray address = sites.torrentAddress(engine, records[i]);
        QVERIFY2(!address.isEmpty(), qPrintable(records[i][ResultRecord::DetailsURL]));
        // infoHashAt gives an empty string when the download or the load fails, which then differs
        // from the entry's hash.
        QCOMPARE(sites.infoHashAt(address), standin::infoHashOf(entry));
    }
}

void checkSearchFindsNothing(EngineSites &sites, const QString &engine, const QString &phrase)
{
    QVERIFY2(sites.start(), qPrintable(sites.error()));
    // Confirms the phrase first, so that a record found below cannot be a genuine catalogue hit.
    QVERIFY2(sites.catalogue().search(phrase.toStdString()).empty(),
             "the phrase finds entries in the catalogue");
    QCOMPARE(sites.search(engine, phrase).size(), 0);
}

} // namespace zembrax::testing
