#include "noticeimages.h"

#include "filedownload.h"
#include "makerserver.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace zembrax {

namespace {

const QString kMediaFolder = QStringLiteral("media");

} // namespace

QString noticeImagePath(const QString &source)
{
    static const QString kRefused = QStringLiteral(":%?#");
    if (source.isEmpty() || std::any_of(source.cbegin(), source.cend(), [](QChar c) {
            return kRefused.contains(c) || c.unicode() < 0x20;
        }))
        return {};
    const QStringList parts = QString(source).replace(u'\\', u'/').split(u'/');
    if (parts.size() < 2 || parts.first() != kMediaFolder)
        return {};
    for (const QString &part : parts) {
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
    const QDir folder(m_programFolder);
    folder.mkpath(kMediaFolder);
    for (const QString &source : sources) {
        const QString path = noticeImagePath(source);
        if (path.isEmpty())
            continue;
        const QString target = folder.filePath(path);
        folder.mkpath(QFileInfo(target).path());
        auto *download =
            new FileDownload(m_network, makerRequest(MakerRequest::NoticePicture), this);
        connect(download, &FileDownload::finished, this,
                [this, download, path](FileDownload::Result result) {
                    download->deleteLater();
                    if (result == FileDownload::Result::Done)
                        emit imageArrived(path);
                });
        download->start(makerAddress(m_webSite, path), target, m_timeout);
    }
}

} // namespace zembrax
