#include "noticefetcher.h"

#include "fileio.h"
#include "httpgetter.h"
#include "makerserver.h"
#include "noticeimages.h"
#include "programconfig.h"
#include "programfolder.h"
#include "textcodec.h"

#include <algorithm>

namespace zembrax {

namespace {

QString asSaved(const QString &line)
{
    // Windows-1250 cannot hold every character. Without this round trip, a notice with such a
    // character would never equal its saved copy and would count as new at each fetch.
    return decodeCp1250(encodeCp1250(line));
}

} // namespace

NoticeFetcher::NoticeFetcher(QNetworkAccessManager &network, const ProgramConfig &config,
                             const ProgramFolder &folder, QObject *parent)
    : QObject(parent), m_network(network), m_config(config), m_programFolder(folder.path()),
      m_savedNotice(folder.shownNoticeFile()),
      m_getter(
          new HttpGetter(network, QStringLiteral("info"), makerRequest(MakerRequest::Notice), this))
{
    connect(m_getter, &HttpGetter::answered, this, &NoticeFetcher::handleAnswer);
    connect(m_getter, &HttpGetter::failed, this, &NoticeFetcher::fetchFailed);
}

void NoticeFetcher::fetch()
{
    if (m_getter->isRunning())
        return;
    m_getter->start(makerAddress(m_config.serverAddress, QStringLiteral("htmlinfo.nfo")),
                    m_config.requestTimeout);
}

bool NoticeFetcher::isFetching() const
{
    return m_getter->isRunning();
}

NoticeImages *NoticeFetcher::fetchImages(const QStringList &sources, QObject *owner)
{
    auto *images = new NoticeImages(m_network, m_config.webSite, m_programFolder,
                                    m_config.requestTimeout, owner);
    images->fetch(sources);
    return images;
}

bool NoticeFetcher::isNewNotice(const QStringList &lines, const std::optional<QStringList> &saved)
{
    // Equal sizes are also what std::equal needs below, as it is given no end for the saved lines.
    if (!saved || saved->size() != lines.size())
        return true;
    return !std::equal(
        lines.cbegin(), lines.cend(), saved->cbegin(),
        [](const QString &line, const QString &kept) { return asSaved(line) == kept; });
}

void NoticeFetcher::handleAnswer(const QByteArray &body, const QByteArray &contentType)
{
    const QString html = decodePage(body, contentType);
    const QStringList lines = splitTextLines(html);
    if (!isNewNotice(lines, readCp1250Lines(m_savedNotice)))
        return;
    (void)writeCp1250Lines(m_savedNotice, lines);
    emit noticeArrived(html);
}

} // namespace zembrax
