// The .torrent address of a result row whose plug-in left it empty: the row's details page is
// fetched and handed to the plug-in's Description, and the address it finds is written into the
// row, so that later actions on the row need no fetch. The result actions use one for the row
// they act on; TorrentLinkBatch runs several for many rows.
#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

class QNetworkAccessManager;

namespace zembrax {

class EngineList;
class HttpGetter;
class ProgramFolder;
class ResultTab;
struct ProgramConfig;

// What reading an address needs of the program: the plug-ins, the request time-out of the
// configuration as it is at each start, the network.
struct TorrentLinkSources
{
    const ProgramFolder &folder;
    const EngineList &engines;
    const ProgramConfig &config;
    QNetworkAccessManager &network;
};

// The .torrent address that the plug-in libraryFile finds on a details page of its site; empty
// when it finds none.
[[nodiscard]] QString torrentLinkOnPage(const ProgramFolder &folder, const QString &libraryFile,
                                        const QByteArray &page);

class TorrentLinkFetch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TorrentLinkFetch)

public:
    // The user agent of details-page requests.
    inline static const QByteArray kUserAgent = "Zembrax properties";

    explicit TorrentLinkFetch(const TorrentLinkSources &sources, QObject *parent = nullptr);
    ~TorrentLinkFetch() override;

    // Reads the address of row of tab; a fetch still under way is dropped without a signal.
    // False, with no signal to follow, when the row has no web details page to read it from.
    bool start(ResultTab &tab, int row);

signals:
    // The address is in the row now.
    void found(const QString &address);
    // The page did not come, its plug-in found no address, or the row went meanwhile.
    void failed();

private:
    void onPage(const QByteArray &page);

    TorrentLinkSources m_sources;
    HttpGetter *m_getter;
    QString m_libraryFile;
    QPointer<ResultTab> m_tab;
    QPersistentModelIndex m_row;
};

} // namespace zembrax
