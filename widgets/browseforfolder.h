// The folder picker other windows use (torrent creation, the folder browser, the settings). It
// is shown modal to its window without waiting for it (no nested event loop) and frees itself
// once closed; the chosen folder goes to `chosen`, called in `context`. Cancelling calls nothing.
#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QObject;
class QWidget;

namespace zembrax {

// Flag for file-system folders only.
inline constexpr int kBrowseFileSystemOnly = 1;

QFileDialog *BrowseForFolder(const QString &title, int flags, QWidget *parent, QObject *context,
                             std::function<void(const QString &)> chosen);

} // namespace zembrax
