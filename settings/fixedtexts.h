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
inline const QString kHintPanelCaption = QStringLiteral("Podpowiedź szukanego hasła");
inline const QString kNoticeCaption = QStringLiteral("Wiadomość dla użytkowników programu ZBX");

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

// The torrent folder browser.
inline const QString kFolderBrowserLocation = QStringLiteral("Aktualny katalog :");
inline const QString kFolderBrowserExport = QStringLiteral("Eksportuj do pliku CSV");
inline const QString kFolderBrowserOpen = QStringLiteral("Otwórz w domyślnym programie");
inline const QString kFolderBrowserContents = QStringLiteral("Pokaż zawartość pliku torrent");
inline const QString kCsvFilter = QStringLiteral("Pliki (*.csv);;Wszystkie pliki (*)");
inline const QString kNoSuchFolder = QStringLiteral("Taki katalog nie istnieje");
inline const QString kNoSuchFolderCaption = QStringLiteral("Przejdź do");

// Plug-in management: the engine list's columns and context menu, the properties window, and the
// message naming an export the properties window needs (%s: the export, then the library file).
inline const QString kEngineColumnEngine = QStringLiteral("Wyszukiwarka");
inline const QString kEngineColumnAuthor = QStringLiteral("Autor");
inline const QString kEngineColumnVersion = QStringLiteral("Wersja");
inline const QString kEngineMenuHome = QStringLiteral("Strona główna wyszukiwarki");
inline const QString kEngineMenuLogin = QStringLiteral("Zaloguj . . .");
inline const QString kEngineMenuRegister = QStringLiteral("Zarejestruj . . .");
inline const QString kEngineMenuDelete = QStringLiteral("Usuń całkowicie");
inline const QString kEngineMenuProperties = QStringLiteral("Właściwości");
inline const QString kEnginePropertiesCaption = QStringLiteral("Właściwości wyszukiwarki");
inline const QString kMissingExport =
    QStringLiteral("Funkcja \"%s\" nie istnieje w bibliotece \"%s\"");

// The settings dialog's pages that no language file changes, and its folder picker's title.
inline const QString kSettingsPageRss = QStringLiteral("RSS");
inline const QString kSettingsPageChat = QStringLiteral("Rozmowa");
inline const QString kRssFeedsLabel =
    QStringLiteral("Wpisz poniżej adresy do plików RSS z serwisów torrentowych :");
inline const QString kChatIdentity = QStringLiteral(" Tożsamość ");
inline const QString kChatNick = QStringLiteral("Nick :");
inline const QString kChatAltNick = QStringLiteral("Alternatywny nick :");
inline const QString kChatMoreOptions = QStringLiteral(" Dodatkowe opcje ");
inline const QString kChatShowJoins =
    QStringLiteral("Pokazuj kto przychodzi / wychodzi na / z kanału");
inline const QString kChatShowKicks = QStringLiteral("Pokazuj, kto jest wyrzucany z kanału");
inline const QString kChatShowNickChanges =
    QStringLiteral("Pokazuj, jeżeli któryś z użytkowników zmieni nicka");
inline const QString kChatEnable = QStringLiteral("Uaktywnij tą usługę w programie.");
inline const QString kChooseFolderTitle = QStringLiteral("Wybierz katalog");
inline const QString kMinimizeOnClose =
    QStringLiteral("Przy klknięciu na X minimalizuj okno programu");
inline const QString kShowRowHints =
    QStringLiteral("Pokazuj podpowiedzi w wyszukiwaniu po najechaniu myszką na element");

} // namespace zembrax
