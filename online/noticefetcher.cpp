#include "noticefetcher.h"

#include "fileio.h"
#include "httpgetter.h"
#include "makerserver.h"
#include "programconfig.h"
#include "textcodec.h"

#include <algorithm>

namespace zembrax {

namespace {

QString asSaved(const QString &line)
{
    return decodeCp1250(encodeCp1250(line));
}

} // namespace

NoticeFetcher::NoticeFetcher(QNetworkAccessManager &network, const ProgramConfig &config,
                             QString savedNotice, QObject *parent)
    : QObject(parent), m_config(config), m_savedNotice(std::move(savedNotice)),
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

bool NoticeFetcher::isNewNotice(const QStringList &lines, const std::optional<QStringList> &saved)
{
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
