// Every setting of config.ini and the feed list of rssfeeds.txt: the one object that holds the
// current values. Windows edit it and every part of the program reads it at the moment it needs
// a value. The one place that knows the settings' sections, keys, defaults and order.
#pragma once

#include "searchfilters.h"
#include "searchsettings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <optional>

namespace zembrax {

class IniFile;
class ProgramFolder;

// The maker's server ([Serwer] Adres) and web site ([Serwer] Strona).
inline const QString kDefaultServerAddress = QStringLiteral("http://zembrax.test/");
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

    friend bool operator==(const ResultColours &, const ResultColours &) = default;
};

// The seven visible columns of a result list, in field order.
inline constexpr int kResultColumnCount = 7;

struct UpdateSettings
{
    bool automatic = true; // [Update] Automatycznie
    // [Update] frequency: minutes between checks as the settings field holds it, whatever it
    // holds; interval is the text the periodic check uses, taken from the field at start and
    // when the settings dialog is closed with its button.
    QString frequency = QStringLiteral("10");
    QString interval = QStringLiteral("10");
};

struct Transparency
{
    static constexpr int kMostTransparent = 100;
    static constexpr int kOpaque = 255;
    bool enabled = false;  // [Transparent] uzywaj
    int opacity = kOpaque; // [Transparent] Value, 100 to 255

    [[nodiscard]] double windowOpacity() const { return enabled ? opacity / 255.0 : 1.0; }
};

struct ChatSettings
{
    static constexpr int kDefaultPort = 6667;
    QString nick;                                 // [Czat] Nick; default: the account's user name
    QString altNick;                              // [Czat] AltNick; default: the user name and "_"
    bool showJoinsAndQuits = true;                // [Czat] Joinquit
    bool showKicks = true;                        // [Czat] Kick
    bool showNickChanges = true;                  // [Czat] ChengeNick
    bool enabled = false;                         // [Czat] Czat: connect at start
    QString server = QStringLiteral("127.0.0.1"); // [Czat] Serwer
    int port = kDefaultPort;                      // [Czat] Port
};

// Where the main window was when the program was left (section Window). A key the file lacks
// leaves the window where it is; a maximised window reads no geometry at all.
struct WindowPlacement
{
    bool maximized = false;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> top;
    std::optional<int> left;
};

struct ProgramConfig
{
    ResultColours colours;
    QString languageName = QStringLiteral("polski"); // [Inne] Jezyk
    // Section Kolumny: the width every new result list starts from; a column resized in any
    // list writes its width back here.
    std::array<int, kResultColumnCount> columnWidths{80, 80, 110, 80, 80, 80, 80};
    UpdateSettings update;
    // What the search options and search categories dialogs set; the search reads it for every
    // result line.
    SearchFilters filters;
    Transparency transparency;
    bool searchHint = true;       // [Hint] SearchHint: the rich hint over result rows
    bool minimizeOnClose = false; // [Window] Minimize: the close box hides to the tray
    bool balloonOnEnd = true;     // [End] Baloon: a balloon reports a search's end
    // [DefaultTorr] Dir: where downloaded .torrent files go without asking; empty: ask each time.
    QString defaultTorrentFolder;
    bool useHints = true;                     // [Search] UseTip: phrase hints while typing
    QString hintCount = QStringLiteral("15"); // [Search] TipCount
    WindowPlacement window;
    bool toolWindowVisible = true; // [Window] Visible: the plug-in status panel is shown
    // rssfeeds.txt, one address a line; empty lines are lines of the list too.
    QStringList rssFeeds{QString()};
    ChatSettings chat;
    QString serverAddress = kDefaultServerAddress;
    QString webSite = kDefaultWebSite;
    std::chrono::milliseconds requestTimeout = kDefaultRequestTimeout; // [Search] Timeout, seconds

    // Every value from config. A key that is missing or does not parse keeps the default.
    void load(const IniFile &config);
    // Writes every value into config, keeping whatever else the file holds.
    void save(IniFile &config) const;
};

// LoadConfig: config.ini and rssfeeds.txt of the program folder; missing files give defaults.
void LoadConfig(const ProgramFolder &folder, ProgramConfig &config);
// SaveConfig: both files, each written whole or not at all. False when either failed.
[[nodiscard]] bool SaveConfig(const ProgramFolder &folder, const ProgramConfig &config);

// The account's user name, the chat's default nickname (at most 256 characters).
[[nodiscard]] QString accountUserName();

} // namespace zembrax
