#include "torrentdetailsopener.h"

#include "makerserver.h"
#include "program.h"
#include "programconfig.h"
#include "programfolder.h"
#include "torrentdetailswindow.h"

namespace zembrax {

torrent::TorrentWindowContext torrentWindowContext(Program &program)
{
    return {program.folder().path(), &program.network(),
            makerAddress(program.config().serverAddress, QStringLiteral("trackers.txt"))};
}

torrent::TorrentDetailsWindow *showTorrentDetails(Program &program, const QString &path,
                                                  Qt::WindowModality modality, QWidget *parent)
{
    torrent::TorrentDetailsWindow *window =
        torrent::openTorrentDetails(path, torrentWindowContext(program), modality, parent);
    if (window) {
        QObject::connect(window, &torrent::TorrentDetailsWindow::statusText, &program,
                         &Program::showStatus);
    }
    return window;
}

} // namespace zembrax
