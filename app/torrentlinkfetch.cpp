#include "torrentlinkfetch.h"

#include "enginelist.h"
#include "filedownload.h"
#include "httpgetter.h"
#include "pluginlibrary.h"
#include "programconfig.h"
#include "programfolder.h"
#include "resulttab.h"

namespace zembrax {

QString torrentLinkOnPage(const ProgramFolder &folder, const QString &libraryFile,
                          const QByteArray &page)
{
    PluginLibrary library(folder.engineLibrary(libraryFile));
    const std::optional<QByteArray> found = library.description(page);
    return found ? pluginText(found->constData()) : QString();
}

TorrentLinkFetch::TorrentLinkFetch(const TorrentLinkSources &sources, QObject *parent)
    : QObject(parent), m_sources(sources),
      m_getter(new HttpGetter(sources.network, QStringLiteral("szczegoly"), this))
{
    m_getter->setUserAgent(kUserAgent);
    connect(m_getter, &HttpGetter::answered, this, &TorrentLinkFetch::onPage);
    connect(m_getter, &HttpGetter::failed, this, &TorrentLinkFetch::failed);
}

TorrentLinkFetch::~TorrentLinkFetch() = default;

bool TorrentLinkFetch::start(ResultTab &tab, int row)
{
    m_getter->cancel();
    m_tab = nullptr;
    if (row < 0 || row >= tab.model().rowCount())
        return false;
    const ResultRecord &record = tab.model().record(row);
    const QUrl page = FileDownload::webAddress(record[ResultRecord::DetailsURL]);
    if (page.isEmpty())
        return false;
    const EngineEntry *engine = m_sources.engines.findByCaption(record[ResultRecord::Source]);
    m_libraryFile = engine ? engine->libraryFile : QString();
    m_tab = &tab;
    m_row = QPersistentModelIndex(tab.model().index(row, 0));
    m_getter->start(page, m_sources.config.requestTimeout);
    return true;
}

void TorrentLinkFetch::onPage(const QByteArray &page)
{
    // The row's tab may have been closed, or its rows replaced, while the page came.
    if (m_libraryFile.isEmpty() || !m_tab || !m_row.isValid()) {
        emit failed();
        return;
    }
    const QString address = torrentLinkOnPage(m_sources.folder, m_libraryFile, page);
    if (address.isEmpty()) {
        emit failed();
        return;
    }
    m_tab->foundTorrentAddress(m_row.row(), address);
    emit found(address);
}

} // namespace zembrax
