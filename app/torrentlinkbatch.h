// The .torrent addresses of several rows of a result tab, for actions on many rows at once: the
// addresses the rows hold, and those read from the rows' details pages first, a few pages at a
// time. One report once every address is known or has failed.
#pragma once

#include "torrentlinkfetch.h"

#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QStringList>

#include <vector>

namespace zembrax {

class TorrentLinkBatch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TorrentLinkBatch)

public:
    // Details pages read at the same time; the sites are asked by one user, not a crawler.
    static constexpr int kFetchesAtOnce = 4;

    // rows of tab, in the order the report keeps.
    TorrentLinkBatch(const TorrentLinkSources &sources, ResultTab &tab, const QList<int> &rows,
                     QObject *parent = nullptr);
    ~TorrentLinkBatch() override;

    // Whether some row had no address, so that pages are read.
    [[nodiscard]] bool needsPages() const { return m_needsPages; }
    // Starts reading the pages; without any to read, finished comes from within.
    void start();

signals:
    // addresses[i] is that of the i-th row, empty where none was found; failed counts those.
    void finished(const QStringList &addresses, int failed);

private:
    void fetchNext(TorrentLinkFetch *fetch);
    void onFetchEnded(TorrentLinkFetch *fetch, const QString &address);
    void finishWhenDone();

    TorrentLinkSources m_sources;
    QPointer<ResultTab> m_tab;
    QList<QPersistentModelIndex> m_rows;
    QStringList m_addresses;
    // Positions of the rows whose page is still to be read.
    QList<int> m_waiting;
    // The position each running fetch reads for.
    std::vector<std::pair<TorrentLinkFetch *, int>> m_running;
    bool m_needsPages = false;
    bool m_finished = false;
};

} // namespace zembrax
