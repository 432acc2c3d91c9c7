// Captions of the windows that no language file replaces: they stay as they are in every
// language. Everything a language file can change lives in the language texts.
#pragma once

#include "programversion.h"

#include <QString>

namespace zembrax {

// The main window's caption, which is also the title of the message windows.
inline const QString kProgramName = QStringLiteral("Zembrax");
inline const QString kProgramVersion = QStringLiteral(ZEMBRAX_VERSION);
inline const QString kProgramTitle = kProgramName + QStringLiteral(" v.") + kProgramVersion;

inline const QString kSplashStarting = QStringLiteral("Uruchamianie programu . . .");
inline const QString kSplashWelcome = QStringLiteral("Witaj w programie !");

inline const QString kEnginePanelCaption = QStringLiteral("Wyszukiwanie");
inline const QString kEngineColumnPlugin = QStringLiteral("Wtyczka");
inline const QString kEngineColumnStatus = QStringLiteral("Status");
inline const QString kEngineColumnRows = QStringLiteral("Wyniki");

inline const QString kPageSearch = QStringLiteral("Wyszukiwanie");
inline const QString kPageChat = QStringLiteral("Rozmowa");

inline const QString kMenuActiveEngines = QStringLiteral("Aktywne wyszukiwarki");
inline const QString kMenuTorrentBrowser = QStringLiteral("Przeglądarka plików torrent");
inline const QString kMenuRss = QStringLiteral("RSS");
inline const QString kUsersOnline = QStringLiteral("Użytkowników on - line : 0");

inline const QString kButtonOk = QStringLiteral("OK");
inline const QString kButtonYes = QStringLiteral("Tak");
inline const QString kButtonNo = QStringLiteral("Nie");

// The torrent details window.
inline const QString kPieceSizeLabel = QStringLiteral("Piece size :");
inline const QString kTrackerStatusHint = QStringLiteral("Status trackera");
inline const QString kSeedsPeersHint =
    QStringLiteral("Kliknij, aby sprawdzić aktualiną liczbę seedów i peerów");
inline const QString kTorrentColumnFile = QStringLiteral("Plik");
inline const QString kTorrentColumnFolder = QStringLiteral("Folder");
inline const QString kTorrentColumnSize = QStringLiteral("Rozmiar");

// The file dialogs of .torrent files: opening one, saving a download, saving a copy.
inline const QString kTorrentOpenFilter = QStringLiteral("Pliki *.torrent (*.torrent)");
inline const QString kTorrentSaveFilter = QStringLiteral("Torrent File (*.torrent)");
inline const QString kTorrentCopyFilter = QStringLiteral("*.torrent (*.torrent)");

// The history window's two lists.
inline const QString kHistorySearches = QStringLiteral("Wyszukiwania");
inline const QString kHistoryLinks = QStringLiteral("Linki");

// Saved result lists: the two load errors (with the file's name), the file dialogs' filter.
inline const QString kListMissing = QStringLiteral("Plik \"%s\" nie istnieje!");
inline const QString kListNotAList = QStringLiteral("\"%s\" nie jest prawidłowym plikiem wyników!");
inline const QString kListFilter = QStringLiteral("Wyszukiwania Zembrax (*.zbr)");
inline const QString kListSuffix = QStringLiteral(".zbr");

// Downloads of .torrent files: the message panel of the status bar.
inline const QString kDownloadRunning = QStringLiteral("Pobieranie pliku ...");
inline const QString kDownloadNoConnection =
    QStringLiteral("Błąd: nie można się połączyć z serwerem");
inline const QString kDownloadFailed = QStringLiteral("Błąd: nie można ściągnąć pliku");

} // namespace zembrax
