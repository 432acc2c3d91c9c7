// The settings of config.ini that the program reads at start: the look of the result lists,
// the language, the window's behaviour, the maker's web site and the request time-out. The one
// place that knows their sections, keys and defaults; the full configuration grows here.
#pragma once

#include <QString>

#include <array>
#include <chrono>

namespace zembrax {

class IniFile;
struct SearchFilters;

// The maker's web site, whose pages the "Pomoc" menu opens ([Serwer] Strona).
inline const QString kDefaultWebSite = QStringLiteral("http://www.zembrax.test/");

// The colours of result rows as config.ini stores them (section Kolory): Windows colour values,
// red in the low byte, then green, then blue.
struct ResultColours
{
    int start = 0xFFFFFF;       // Start: rows 0, 2, 4, ...
    int interleaved = 0xD7D7D7; // Przeplatajacy: rows 1, 3, 5, ...
    int good = 0x008000;        // Good: seeded results
    int bad = 0x0000FF;         // Bad: neither seeds nor peers
    int notBad = 0xFF0000;      // NotBad: peers but no seeds
};

// The seven visible columns of a result list, in field order.
inline constexpr int kResultColumnCount = 7;

struct ProgramConfig
{
    ResultColours colours;
    // Section Kolumny: the width every new result list starts from; a column resized in any
    // list writes its width back here.
    std::array<int, kResultColumnCount> columnWidths{80, 80, 110, 80, 80, 80, 80};
    QString languageName = QStringLiteral("polski");
    bool searchHint = true;        // [Hint] SearchHint: the rich hint over result rows
    bool minimizeOnClose = false;  // [Window] Minimize: the close box hides to the tray
    bool balloonOnEnd = true;      // [End] Baloon: a balloon reports a search's end
    bool toolWindowVisible = true; // [Window] Visible: the plug-in status panel is shown
    QString webSite = kDefaultWebSite;
    // [DefaultTorr] Dir: where downloaded .torrent files go without asking; empty: ask each time.
    QString defaultTorrentFolder;
    std::chrono::milliseconds requestTimeout{30000};

    // LoadConfig: every value from config, the filter values into filters. A missing key keeps
    // its default.
    void load(const IniFile &config, SearchFilters &filters);
};

} // namespace zembrax
