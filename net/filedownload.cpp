/*
 * Runs one transfer at a time, driven by the reply's signals. start resets the state, opens the
 * file and sends the request; onReadyRead writes the bytes as they come, and onFinished writes the
 * rest and commits. Each reported ending passes through end, which tears the transfer down with
 * cancel before it signals, so a slot on finished can start the next download. m_answered and
 * m_refused, set from the answer's head, steer how later bytes and endings are judged.
 */
#include "filedownload.h"

#include "fixedtexts.h"
#include "languagetexts.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace zembrax {

FileDownload::FileDownload(QNetworkAccessManager &network, QObject *parent)
    : QObject(parent), m_network(network)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &FileDownload::onTimeout);
}

FileDownload::~FileDownload()
{
    cancel();
}

bool FileDownload::isFetchable(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && !address.host().isEmpty() &&
           (scheme == u"http" || scheme == u"https");
}

// Tolerant parsing repairs small slips such as a blank inside the path, but adds no scheme:
// "example.com/a.torrent" gives an empty address.
QUrl FileDownload::webAddress(const QString &text)
{
    const QUrl address(text.trimmed(), QUrl::TolerantMode);
    return isFetchable(address) ? address : QUrl();
}

QString FileDownload::failureMessage(Result result)
{
    switch (result) {
    case Result::TransferFailed:
        return text(Text::file_cannot_download);
    case Result::NoConnection:
        return text(Text::file_cannot_connect);
    case Result::Done:
    case Result::FileNotCreated:
        break;
    }
    return {};
}

void FileDownload::start(const QUrl &address, const QString &path,
                         std::chrono::milliseconds timeout)
{
    cancel();
    m_path = path;
    m_received = 0;
    m_announced = -1;
    m_answered = false;
    m_refused = false;
    emit statusText(kDownloadRunning);
    if (!m_file.open(QFile::encodeName(path).toStdString())) {
        endSoon(Result::FileNotCreated);
        return;
    }
    // Checked after the file is opened, so a path that cannot be created is reported first. The
    // temporary file opened above is discarded when the queued ending runs.
    if (!isFetchable(address)) {
        endSoon(Result::NoConnection);
        return;
    }
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    request.setRawHeader("Accept", "*/*");
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &FileDownload::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &FileDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownload::onFinished);
    // Not restarted when data arrives, so it limits the whole transfer and not the pause between
    // two reads.
    m_deadline.start(timeout);
}

void FileDownload::endSoon(Result result)
{
    // Only if this start is still the current one when the event loop comes back.
    QTimer::singleShot(0, this, [this, result, start = m_start] {
        if (start == m_start)
            end(result);
    });
}

void FileDownload::cancel()
{
    // Outdates an ending queued by endSoon: one queued at count 5 finds 6 here and does nothing.
    ++m_start;
    m_deadline.stop();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        // Cleared and disconnected before abort, which emits finished at once and would otherwise
        // re-enter onFinished. deleteLater is needed because cancel can run inside one of the
        // reply's own signals.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    // Also reached after a successful commit, so discard must leave a committed target alone.
    m_file.discard();
}

void FileDownload::onMetaData()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || (status >= 300 && status < 400))
        return; // a redirect: its target answers next
    m_answered = true;
    const QVariant declared = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (declared.isValid())
        m_announced = declared.toLongLong();
    // A refusal ends with the reply's own error; aborting ahead of it makes Qt report it twice.
    m_refused = status >= 400;
    // Without a Content-Length m_announced stays -1 and passes; writeAvailable then counts the
    // real bytes.
    if (!m_refused && m_announced > kMaxBytes)
        end(Result::TransferFailed);
}

void FileDownload::onReadyRead()
{
    if (m_refused) {
        (void)m_reply->readAll(); // the error page, never the file
        return;
    }
    if (!writeAvailable())
        end(Result::TransferFailed);
}

bool FileDownload::writeAvailable()
{
    const QByteArray bytes = m_reply->readAll();
    m_received += bytes.size();
    // Exactly kMaxBytes still passes; one byte more fails before that chunk is written.
    if (m_received > kMaxBytes ||
        !m_file.write(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))))
        return false;
    if (!bytes.isEmpty())
        emit progress(m_received, m_announced);
    return true;
}

void FileDownload::onFinished()
{
    if (!m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        // An answer that never began is a server out of reach; one cut short is a failed
        // transfer.
        const bool began =
            m_answered || m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        end(began ? Result::TransferFailed : Result::NoConnection);
        return;
    }
    // An error status has left through the branch above, so what is still buffered belongs to the
    // file and must be written before the commit.
    if (!writeAvailable() || !m_file.commit()) {
        end(Result::TransferFailed);
        return;
    }
    end(Result::Done);
}

void FileDownload::onTimeout()
{
    end(m_answered ? Result::TransferFailed : Result::NoConnection);
}

void FileDownload::end(Result result)
{
    cancel();
    switch (result) {
    case Result::Done:
    case Result::FileNotCreated:
        emit statusText(QString());
        break;
    case Result::TransferFailed:
        emit statusText(kDownloadFailed);
        break;
    case Result::NoConnection:
        emit statusText(kDownloadNoConnection);
        break;
    }
    emit finished(result);
}

} // namespace zembrax
