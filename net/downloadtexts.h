// What a download of a .torrent file tells the status bar's message panel: fixed texts, the same
// in every language.
#pragma once

#include <QString>

namespace zembrax {

inline const QString kDownloadRunning = QStringLiteral("Pobieranie pliku ...");
inline const QString kDownloadNoConnection =
    QStringLiteral("Błąd: nie można się połączyć z serwerem");
inline const QString kDownloadFailed = QStringLiteral("Błąd: nie można ściągnąć pliku");

} // namespace zembrax
