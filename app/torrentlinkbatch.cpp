#include "torrentlinkbatch.h"

#include "resulttab.h"

#include <algorithm>

namespace zembrax {

TorrentLinkBatch::TorrentLinkBatch(const TorrentLinkSources &sources, ResultTab &tab,
                                   const QList<int> &rows, QObject *parent)
    : QObject(parent), m_sources(sources), m_tab(&tab)
{
    const ResultListModel &model = tab.model();
    for (const int row : rows) {
        const bool inList = row >= 0 && row < model.rowCount();
        const QString address = inList ? model.record(row)[ResultRecord::TorrentURL] : QString();
        if (address.isEmpty())
            m_waiting.append(static_cast<int>(m_rows.size()));
        m_rows.append(inList ? QPersistentModelIndex(model.index(row, 0))
                             : QPersistentModelIndex());
        m_addresses.append(address);
    }
    m_needsPages = !m_waiting.isEmpty();
}

TorrentLinkBatch::~TorrentLinkBatch() = default;

void TorrentLinkBatch::start()
{
    const qsizetype fetches = std::min<qsizetype>(kFetchesAtOnce, m_waiting.size());
    for (qsizetype i = 0; i < fetches; ++i) {
        auto *fetch = new TorrentLinkFetch(m_sources, this);
        connect(fetch, &TorrentLinkFetch::found, this,
                [this, fetch](const QString &address) { onFetchEnded(fetch, address); });
        connect(fetch, &TorrentLinkFetch::failed, this,
                [this, fetch] { onFetchEnded(fetch, QString()); });
        fetchNext(fetch);
    }
    finishWhenDone();
}

void TorrentLinkBatch::fetchNext(TorrentLinkFetch *fetch)
{
    while (!m_waiting.isEmpty()) {
        const int position = m_waiting.takeFirst();
        // A row without a details page, or gone with its tab, stays without an address.
        const QPersistentModelIndex &row = m_rows[position];
        if (m_tab && row.isValid() && fetch->start(*m_tab, row.row())) {
            m_running.emplace_back(fetch, position);
            return;
        }
    }
    fetch->deleteLater();
}

void TorrentLinkBatch::onFetchEnded(TorrentLinkFetch *fetch, const QString &address)
{
    const auto running = std::find_if(m_running.begin(), m_running.end(),
                                      [fetch](const auto &entry) { return entry.first == fetch; });
    if (running == m_running.end())
        return;
    m_addresses[running->second] = address;
    m_running.erase(running);
    fetchNext(fetch);
    finishWhenDone();
}

void TorrentLinkBatch::finishWhenDone()
{
    if (m_finished || !m_running.empty() || !m_waiting.isEmpty())
        return;
    m_finished = true;
    const auto failed = std::count(m_addresses.begin(), m_addresses.end(), QString());
    emit finished(m_addresses, static_cast<int>(failed));
}

} // namespace zembrax
