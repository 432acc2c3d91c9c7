// The folder picker other windows use (torrent creation, the folder browser, the settings).
#pragma once

#include <QString>

class QWidget;

namespace zembrax {

// Flag for file-system folders only.
inline constexpr int kBrowseFileSystemOnly = 1;

// The chosen folder's path, or an empty text when the user cancels.
[[nodiscard]] QString BrowseForFolder(const QString &title, int flags, QWidget *parent = nullptr);

} // namespace zembrax
