// A .torrent from the web fetched into "~temp.torrent" of the program folder, where the details
// window reads it: a result's contents, an address of the link history again, an RSS item. The
// caller says whether the address counts in the link history. Progress and errors go to the
// message panel. One download at a time: a newer one replaces the one still running, which would
// write the same file.
#pragma once

#include "filedownload.h"

#include <QObject>

namespace zembrax {

class Program;

class TempTorrentDownload final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TempTorrentDownload)

public:
    enum class LinkHistory {
        Count, // the address is counted in "historylink.zb" before the download starts
        Leave,
    };

    TempTorrentDownload(Program &program, LinkHistory history, QObject *parent = nullptr);
    ~TempTorrentDownload() override;

    // address as a page or a file gave it; one that is not an http or https address fails as a
    // server out of reach.
    void start(const QString &address);

signals:
    // path ("~temp.torrent") holds the whole .torrent.
    void downloaded(const QString &path);
    // What the user is told of the failure. A file that cannot be made ends the download without
    // a word, and without either signal.
    void failed(const QString &message);

private:
    Program &m_program;
    LinkHistory m_history;
    FileDownload m_download;
};

} // namespace zembrax
