// Fixed texts of the main window and the windows it opens itself (splash, history): they stay as
// they are in every language.
#pragma once

#include <QString>

namespace zembrax {

inline const QString kSplashStarting = QStringLiteral("Uruchamianie programu . . .");
inline const QString kSplashWelcome = QStringLiteral("Witaj w programie !");

inline const QString kEnginePanelCaption = QStringLiteral("Wyszukiwanie");
inline const QString kEngineColumnPlugin = QStringLiteral("Wtyczka");
inline const QString kEngineColumnStatus = QStringLiteral("Status");
inline const QString kEngineColumnRows = QStringLiteral("Wyniki");

inline const QString kPageSearch = QStringLiteral("Wyszukiwanie");
inline const QString kPageChat = QStringLiteral("Rozmowa");

inline const QString kMenuActiveEngines = QStringLiteral("Aktywne wyszukiwarki");
inline const QString kMenuRss = QStringLiteral("RSS");

// The file dialogs of .torrent files: opening one, saving a download.
inline const QString kTorrentOpenFilter = QStringLiteral("Pliki *.torrent (*.torrent)");
inline const QString kTorrentSaveFilter = QStringLiteral("Torrent File (*.torrent)");

// The history window's two lists.
inline const QString kHistorySearches = QStringLiteral("Wyszukiwania");
inline const QString kHistoryLinks = QStringLiteral("Linki");

} // namespace zembrax
