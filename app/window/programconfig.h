// The settings the main window reads from config.ini at its first show, and the state save of
// closing, "Zakończ" and hiding to the tray. This is the one place that reads and writes them;
// the full configuration (window geometry, update, chat, transparency...) grows here.
#pragma once

#include "columntemplate.h"
#include "programfolder.h"
#include "rowcolours.h"

#include <QString>

#include <chrono>

namespace zembrax {

class EngineList;
class IniFile;
struct SearchFilters;

// The maker's web site, whose pages the "Pomoc" menu opens ([Serwer] Strona).
inline const QString kDefaultWebSite = QStringLiteral("http://www.zembrax.test/");

struct ProgramConfig
{
    RowColours colours;
    ColumnTemplate columns;
    QString languageName = QStringLiteral("polski");
    bool searchHint = true;       // [Hint] SearchHint: the rich hint over result rows
    bool minimizeOnClose = false; // [Window] Minimize: the close box hides to the tray
    bool balloonOnEnd = true;     // [End] Baloon: a balloon reports a search's end
    bool toolWindowVisible = true; // [Window] Visible: the plug-in status panel is shown
    QString webSite = kDefaultWebSite;
    std::chrono::milliseconds requestTimeout{30000};

    // LoadConfig: every value from config, the filter values into filters. A missing key keeps
    // its default.
    void load(const IniFile &config, SearchFilters &filters);
};

// SaveStateOnExit: engines.fnd, then the configuration, then "~temp.torrent" goes. False when
// engines.fnd could not be written: the program then ends.
[[nodiscard]] bool saveStateOnExit(const ProgramFolder &folder, const EngineList &engines);

} // namespace zembrax
