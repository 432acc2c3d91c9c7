// What the torrent windows need of the program that opens them.
#pragma once

#include <QString>
#include <QUrl>

class QNetworkAccessManager;

namespace zembrax::torrent {

struct TorrentWindowContext
{
    QString programFolder; // where the pictures of the tracker status lie
    // The program's network manager, which knows the proxy; the scrape makes its own without.
    QNetworkAccessManager *network = nullptr;
    // "trackers.txt" of the maker's server, which the tracker directory lists.
    QUrl trackerList;
};

} // namespace zembrax::torrent
