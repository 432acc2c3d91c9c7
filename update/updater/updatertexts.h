// The updater's own texts: it shows them in Polish whatever the program's language.
#pragma once

#include <QString>

namespace zembrax::updater {

// Being inline, each text is one object for the whole program, however many sources include this
// header.
inline const QString kProgressCaption = QStringLiteral("Aktualizator");
inline const QString kSelectionCaption = QStringLiteral("Aktualizacja");
inline const QString kFetchingList = QStringLiteral("Pobieranie informacji o aktualizacjach . . .");
inline const QString kDownloading = QStringLiteral("Postęp aktualnego pliku ... ");
// Goes to the status line rather than a message box, like kFileFailed, so the window stays open
// with it until the user ends the updater.
inline const QString kListFailed =
    QStringLiteral("Wystąpił błąd przy próbie pobrania aktualizacji. Spróbuj później...");
inline const QString kFileFailed = QStringLiteral("Wystąpił problem przy próbie pobrania pliku.");
// This text and kNothingChosen pass through endSayingUnlessQuiet, so "-silent" suppresses both.
inline const QString kNothingNew = QStringLiteral("Nie znaleziono nowej wersji programu.");
inline const QString kNothingChosen = QStringLiteral("Nie zaktualizowano żadnego pliku.");
// "%1" receives the folder's path in the platform's own notation and must stay in the text.
inline const QString kFolderNotMade = QStringLiteral("Nie można utworzyć folderu %1.");

inline const QString kCurrentFile = QStringLiteral("Aktualny plik :");
inline const QString kFileDate = QStringLiteral("Data aktualizacji :");
inline const QString kFileChanges = QStringLiteral("Dodatkowe informacje :");
inline const QString kFileSize = QStringLiteral("Rozmiar pliku :");
inline const QString kEnd = QStringLiteral("Zakończ");

inline const QString kChooseFiles = QStringLiteral(
    "Wybierz pliki, które chcesz pobrać. Kliknij na wybranym pliku aby zobaczyć szczegóły :");
inline const QString kDeclineNote =
    QStringLiteral("Jeżeli nie zaznaczysz jakiegoś elementu to program nie będzie informował o "
                   "tej aktualizacji tego pliku.");
inline const QString kUpdate = QStringLiteral("Aktualizuj");
inline const QString kCancel = QStringLiteral("Anuluj");
// The menu item's label until an entry is selected; prepareMenu then replaces it with kDeactivate
// or kActivate and the entry's quoted stem.
inline const QString kToggleItem = QStringLiteral("Zaznacz / odznacz");
inline const QString kDeactivate = QStringLiteral("Deaktywuj");
inline const QString kActivate = QStringLiteral("Aktywuj");
// Stands alone before the first selection, whereas kSum is followed by a size.
inline const QString kSumBeforeSelection = QStringLiteral("Suma :");
// The trailing space here and in the detail labels below matters, as the values are appended
// directly.
inline const QString kSum = QStringLiteral("W sumie do ściągnięcia : ");
inline const QString kDetailSize = QStringLiteral("Rozmiar : ");
inline const QString kDetailDate = QStringLiteral("Data : ");
inline const QString kDetailChanges = QStringLiteral("Informacje : ");

} // namespace zembrax::updater
