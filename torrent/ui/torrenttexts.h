// Fixed texts of the torrent windows: they stay as they are in every language.
#pragma once

#include <QString>

namespace zembrax {

// The torrent details window, and the file dialog of the copy it saves.
inline const QString kPieceSizeLabel = QStringLiteral("Piece size :");
inline const QString kTrackerStatusHint = QStringLiteral("Status trackera");
inline const QString kSeedsPeersHint =
    QStringLiteral("Kliknij, aby sprawdzić aktualiną liczbę seedów i peerów");
inline const QString kTorrentColumnFile = QStringLiteral("Plik");
inline const QString kTorrentColumnFolder = QStringLiteral("Folder");
inline const QString kTorrentColumnSize = QStringLiteral("Rozmiar");
inline const QString kTorrentCopyFilter = QStringLiteral("*.torrent (*.torrent)");

// The tracker directory.
inline const QString kTrackerDirectoryCaption = QStringLiteral("Wybierz tracker");
inline const QString kTrackerViewLabel = QStringLiteral("Sposób sortowania :");
inline const QString kTrackerViewAlphabetical = QStringLiteral("Alfabetycznie");
inline const QString kTrackerViewRegistration = QStringLiteral("Wg. rejestracji");
inline const QString kTrackerViewCountry = QStringLiteral("Wg. kraju");
inline const QString kTrackerCheckLabel = QStringLiteral("Sprawdź");
inline const QString kTrackerListDownloading = QStringLiteral("Pobieranie listy trackerów.");
inline const QString kTrackerListDownloaded =
    QStringLiteral("Lista trackerów została pomyślnie pobrana.");
inline const QString kTrackerListRead =
    QStringLiteral("Lista trackerów została pomyślnie wczytana.");
inline const QString kTrackerListFailed = QStringLiteral("Nie można pobrać listy trackerów.");

// The torrent creation wizard's pages and dialogs, and its progress window.
inline const QString kWizardFilesHeading = QStringLiteral("Wybór plików");
inline const QString kWizardFilesInfo =
    QStringLiteral("Wybierz plik(i), które chcesz dodać do pliku .torrent");
inline const QString kWizardOptionsHeading =
    QStringLiteral("Wybór trackera oraz pozostała konfiguracja");
inline const QString kWizardOptionsInfo = QStringLiteral(
    "Tutaj możesz wybrać trackera, z którym ma się łączyć plik .torrent, oraz możesz ustawić "
    "pozostałe opcje takie jak wybranie wielkości części pliku, czy napisanie komentarza. ");
inline const QString kWizardEndHeading = QStringLiteral("Zakończenie");
inline const QString kWizardEndInfo =
    QStringLiteral("Właśnie utworzyłeś swój nowy plik .torrent. Możesz go wystawić na dowolną "
                   "stronę z torrentami.");
inline const QString kWizardAnyFileFilter = QStringLiteral("Wszystkie pliki (*)");
inline const QString kWizardTorrentFilter = QStringLiteral("torrent files (*.torrent)");
inline const QString kProgressCaption = QStringLiteral("Postęp");
inline const QString kProgressHashing = QStringLiteral("Hashowanie :");
inline const QString kProgressOverall = QStringLiteral("Ogólny postęp :");

// The torrent folder browser; its caption is also the main window's menu item that opens it.
inline const QString kMenuTorrentBrowser = QStringLiteral("Przeglądarka plików torrent");
inline const QString kFolderBrowserLocation = QStringLiteral("Aktualny katalog :");
inline const QString kFolderBrowserExport = QStringLiteral("Eksportuj do pliku CSV");
inline const QString kFolderBrowserOpen = QStringLiteral("Otwórz w domyślnym programie");
inline const QString kFolderBrowserContents = QStringLiteral("Pokaż zawartość pliku torrent");
inline const QString kCsvFilter = QStringLiteral("Pliki (*.csv);;Wszystkie pliki (*)");
inline const QString kNoSuchFolder = QStringLiteral("Taki katalog nie istnieje");
inline const QString kNoSuchFolderCaption = QStringLiteral("Przejdź do");

} // namespace zembrax
