#include "noticeimages.h"

#include "filedownload.h"
#include "makerserver.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace zembrax {

namespace {

const QString kMediaFolder = QStringLiteral("media");

} // namespace

QString noticeImagePath(const QString &source)
{
    // "media/%2e%2e/x" has no ".." part as text but would gain one once decoded, so "%" is refused
    // outright.
    static const QString kRefused = QStringLiteral(":%?#");
    if (source.isEmpty() || std::any_of(source.cbegin(), source.cend(), [](QChar c) {
            return kRefused.contains(c) || c.unicode() < 0x20;
        }))
        return {};
    const QStringList parts = QString(source).replace(u'\\', u'/').split(u'/');
    if (parts.size() < 2 || parts.first() != kMediaFolder)
        return {};
    for (const QString &part : parts) {
        // Empty parts come from "media//a" or a closing "/"; "/media/a" already failed above, its
        // first part being empty.
        if (part.isEmpty() || part == u"." || part == u"..")
            return {};
    }
    return parts.join(u'/');
}

NoticeImages::NoticeImages(QNetworkAccessManager &network, QString webSite, QString programFolder,
                           std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent), m_network(network), m_webSite(std::move(webSite)),
      m_programFolder(std::move(programFolder)), m_timeout(timeout)
{
}

void NoticeImages::fetch(const QStringList &sources)
{
    QDir(m_programFolder).mkpath(kMediaFolder);
    for (const QString &source : sources) {
        if (m_taken.size() >= kMaxPictures)
            break;
        const QString path = noticeImagePath(source);
        if (path.isEmpty() || m_taken.contains(path))
            continue;
        m_taken.insert(path);
        m_waiting.push_back(path);
    }
    startWaiting();
}

void NoticeImages::startWaiting()
{
    const QDir folder(m_programFolder);
    while (m_running < kMaxRunning && !m_waiting.empty()) {
        const QString path = m_waiting.front();
        m_waiting.pop_front();
        const QString target = folder.filePath(path);
        folder.mkpath(QFileInfo(target).path());
        auto *download =
            new FileDownload(m_network, makerRequest(MakerRequest::NoticePicture), this);
        connect(download, &FileDownload::finished, this,
                [this, download, path](FileDownload::Result result) {
                    download->deleteLater();
                    --m_running;
                    startWaiting();
                    if (result == FileDownload::Result::Done)
                        emit imageArrived(path);
                });
        ++m_running;
        download->start(makerAddress(m_webSite, path), target, m_timeout);
    }
}

} // namespace zembrax
