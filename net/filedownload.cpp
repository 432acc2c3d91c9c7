#include "filedownload.h"

#include "downloadtexts.h"
#include "languagetexts.h"

#include <QFile>
#include <QTimer>

namespace zembrax {

namespace {

HttpOptions strict(HttpOptions options)
{
    options.errorStatusFails = true;
    return options;
}

} // namespace

FileDownload::FileDownload(QNetworkAccessManager &network, QObject *parent)
    : FileDownload(network, HttpOptions{.userAgent = kUserAgent}, parent)
{
}

FileDownload::FileDownload(QNetworkAccessManager &network, const HttpOptions &options,
                           QObject *parent)
    : QObject(parent), m_request(network, strict(options))
{
    connect(&m_request, &HttpRequest::received, this, &FileDownload::onReceived);
    connect(&m_request, &HttpRequest::ended, this, &FileDownload::onEnded);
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
    emit statusText(kDownloadRunning);
    if (!m_file.open(QFile::encodeName(path).toStdString())) {
        endSoon(Result::FileNotCreated);
        return;
    }
    if (!isFetchable(address)) {
        endSoon(Result::NoConnection);
        return;
    }
    m_request.start(address, timeout);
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
    ++m_start;
    m_request.cancel();
    m_file.discard();
}

void FileDownload::onReceived(const QByteArray &bytes)
{
    if (!m_file.write(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
        end(Result::TransferFailed);
        return;
    }
    emit progress(m_request.receivedBytes(), m_request.declaredLength());
}

bool FileDownload::isWholeFile() const
{
    const int status = m_request.status();
    return status >= 200 && status < 300 && m_request.receivedBytes() > 0;
}

void FileDownload::onEnded(HttpRequest::End end)
{
    switch (end) {
    case HttpRequest::End::Answered:
        this->end(isWholeFile() && m_file.commit() ? Result::Done : Result::TransferFailed);
        break;
    case HttpRequest::End::Refused:
    case HttpRequest::End::TooLarge:
        this->end(Result::TransferFailed);
        break;
    case HttpRequest::End::TimedOut:
    case HttpRequest::End::Failed:
        // An answer that never began is a server out of reach; one cut short is a failed
        // transfer.
        this->end(m_request.began() ? Result::TransferFailed : Result::NoConnection);
        break;
    }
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
