// The main window's way into the torrent details window: the window gets the program's folder
// and network, and its tracker texts reach the message panel through the program.
#pragma once

#include <Qt>

class QString;
class QWidget;

namespace zembrax {

class Program;

namespace torrent {
class TorrentDetailsWindow;
}

// The details window on the file at path; nullptr when the file holds no torrent (the user was
// told).
torrent::TorrentDetailsWindow *showTorrentDetails(Program &program, const QString &path,
                                                  Qt::WindowModality modality, QWidget *parent);

} // namespace zembrax
