#include "enginesitetest.h"

#include "bytestream.h"
#include "httpgetter.h"
#include "pluginlibrary.h"
#include "textcodec.h"
#include "torrentfile.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace zembrax::testing {

QString enginePath(const QString &engine)
{
    return QStringLiteral(ZEMBRAX_BIN_DIR "/engines/") + engine + QStringLiteral(".so");
}

// A fixture that cannot be opened gives the same empty array as an empty one, so a test expecting
// no results would not notice a mistyped name.
QByteArray enginePage(const QString &fileName)
{
    QFile file(QStringLiteral(ZEMBRAX_ENGINE_FIXTURES "/") + fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// If the plug-in gives no result, the list has no entries at all, not a full set of empty slots;
// check its size before indexing.
QList<QByteArray> parseWith(const QString &engine, const QByteArray &page)
{
    PluginLibrary library(enginePath(engine));
    return library.parse(page).value_or(QList<QByteArray>());
}

QByteArray describeWith(const QString &engine, const QByteArray &page)
{
    PluginLibrary library(enginePath(engine));
    return library.description(page).value_or(QByteArray());
}

bool EngineSites::start()
{
    return m_standin.isRunning() || m_standin.start();
}

std::optional<QByteArray> EngineSites::get(const QByteArray &url) const
{
    QNetworkAccessManager manager;
    manager.setProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_standin.port()));
    // The address is already percent-encoded; fromEncoded() keeps its escapes instead of encoding
    // them again.
    QNetworkRequest request(QUrl::fromEncoded(url, QUrl::TolerantMode));
    // Only finished ends the loop below, so a stalled transfer would hang the test without this
    // limit.
    request.setTransferTimeout(10000);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const bool ok = reply->error() == QNetworkReply::NoError;
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return ok ? std::optional<QByteArray>(body) : std::nullopt;
}

// An empty list means either a failed fetch or no accepted row.
QList<ResultRecord> EngineSites::search(const QString &engine, const QString &phrase) const
{
    PluginLibrary library(enginePath(engine));
    const QUrl address =
        searchAddress(library.constantText("SearchURL").value_or(QString()), phrase);
    const std::optional<QByteArray> page = get(address.toEncoded());
    QList<ResultRecord> records;
    if (!page)
        return records;
    // Pages are decoded as the program decodes them: by the charset the page declares.
    const QByteArray charset = declaredCharset({}, *page);
    // The plug-in gets the raw bytes; decoding comes after the cut, line by line. Empty slots and
    // lines that make no record are skipped.
    for (const QByteArray &line : library.parse(*page).value_or(QList<QByteArray>())) {
        if (line.isEmpty())
            continue;
        if (auto record = RecordFromLine(decodeCharset(line, charset), currentCategoryNames()))
            records.append(*record);
    }
    return records;
}

// The row's own address wins; the details page is fetched only without one.
QByteArray EngineSites::torrentAddress(const QString &engine, const ResultRecord &record) const
{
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
    // The view points into bytes, which therefore has to outlive the stream.
    torrent::MemoryStream stream(
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    torrent::TTorrentFile metainfo;
    return metainfo.Load(stream) ? metainfo.InfoHashHex : std::string();
}

} // namespace zembrax::testing
