#include "torrentdetailsopener.h"

#include "program.h"
#include "torrentdetailswindow.h"

namespace zembrax {

torrent::TorrentDetailsWindow *showTorrentDetails(Program &program, const QString &path,
                                                  Qt::WindowModality modality, QWidget *parent)
{
    torrent::TorrentDetailsWindow *window = torrent::openTorrentDetails(
        path, {program.folder().path(), &program.network()}, modality, parent);
    if (window) {
        QObject::connect(window, &torrent::TorrentDetailsWindow::statusText, &program,
                         &Program::showStatus);
    }
    return window;
}

} // namespace zembrax
