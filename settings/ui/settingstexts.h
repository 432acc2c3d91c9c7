// Fixed texts of the settings dialog and the plug-in management it holds: they stay as they are
// in every language.
#pragma once

#include <QString>

namespace zembrax {

// Plug-in management: the engine list's columns and context menu, the properties window.
inline const QString kEngineColumnEngine = QStringLiteral("Wyszukiwarka");
inline const QString kEngineColumnAuthor = QStringLiteral("Autor");
inline const QString kEngineColumnVersion = QStringLiteral("Wersja");
inline const QString kEngineMenuHome = QStringLiteral("Strona główna wyszukiwarki");
inline const QString kEngineMenuLogin = QStringLiteral("Zaloguj . . .");
inline const QString kEngineMenuRegister = QStringLiteral("Zarejestruj . . .");
inline const QString kEngineMenuDelete = QStringLiteral("Usuń całkowicie");
inline const QString kEngineMenuProperties = QStringLiteral("Właściwości");
inline const QString kEnginePropertiesCaption = QStringLiteral("Właściwości wyszukiwarki");

// The settings dialog's pages that no language file changes.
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
inline const QString kMinimizeOnClose =
    QStringLiteral("Przy klknięciu na X minimalizuj okno programu");
inline const QString kShowRowHints =
    QStringLiteral("Pokazuj podpowiedzi w wyszukiwaniu po najechaniu myszką na element");

} // namespace zembrax
