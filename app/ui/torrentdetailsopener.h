// The main window's way into the torrent windows: they get the program's folder, network and
// the maker's tracker list, and the details window's tracker texts reach the message panel
// through the program.
#pragma once

#include "torrentwindowcontext.h"

#include <Qt>

class QString;
class QWidget;

namespace zembrax {

class Program;

namespace torrent {
class TorrentDetailsWindow;
}

[[nodiscard]] torrent::TorrentWindowContext torrentWindowContext(Program &program);

// The details window on the file at path; nullptr when the file holds no torrent (the user was
// told).
torrent::TorrentDetailsWindow *showTorrentDetails(Program &program, const QString &path,
                                                  Qt::WindowModality modality, QWidget *parent);

} // namespace zembrax
