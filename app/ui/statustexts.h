// The texts of the main window's status panels. Panel 0 tells whether the active tab searches,
// panel 1 how many of its engines have finished, panel 2 its result count, panel 4 the system's
// language; panel 3 takes messages as they come.
#pragma once

#include <QString>

namespace zembrax {

class RequestTable;
class ResultTab;
class ResultViewModel;

// The five panels of the status bar, left to right.
enum class StatusPanel {
    SearchState, // whether the active tab searches
    Progress,    // how many of its engines have finished
    ResultCount, // its result count; an engine's failure
    Message,     // messages as they come: progress, errors
    Language,    // the system's language
};
inline constexpr int kStatusPanelCount = 5;
inline constexpr int kStatusPanelWidths[kStatusPanelCount] = {160, 160, 160, 350, 160};

// "Wyszukiwanie ..." while the tab has outstanding requests, else "Gotowy".
[[nodiscard]] QString searchStateText(const ResultTab *activeTab, const RequestTable &requests);

// "Zakończone : ", a space, finished / enabled. Finished counts the enabled engines whose
// requests for the tab are no longer outstanding.
[[nodiscard]] QString requestProgressText(const ResultTab *activeTab, const RequestTable &requests,
                                          int enabledEngines);

// "Liczba wyników : ", a space and the number of results the active list shows (rows of the link
// history it hides not counted); " 0" while the tab shows a status row.
[[nodiscard]] QString resultCountText(const ResultViewModel *activeList);

// "Język Twojego systemu " + " : " + the system language's name.
[[nodiscard]] QString systemLanguageText();

// The display name of the system's language and country, such as "polski (Polska)".
[[nodiscard]] QString SystemLanguageName();

} // namespace zembrax
