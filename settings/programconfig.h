// Every setting of config.ini and the feed list of rssfeeds.txt: the one object that holds the
// current values. Windows edit it and every part of the program reads it at the moment it needs
// a value. The members' initial values are the defaults; the key table in programconfig.cpp
// gives each its section and key, the order of writing and when it is written.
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

// The maker's server and its web site.
inline const QString kDefaultServerAddress = QStringLiteral("http://zembrax.test/");
inline const QString kDefaultWebSite = QStringLiteral("http://www.zembrax.test/");

// The colours of result rows as config.ini stores them: Windows colour values, red in the low
// byte, then green, then blue.
struct ResultColours
{
    int start = 0xFFFFFF;       // background of rows 0, 2, 4, ...
    int interleaved = 0xD7D7D7; // background of rows 1, 3, 5, ...
    int good = 0x008000;        // text of seeded results
    int bad = 0x0000FF;         // text of results with neither seeds nor peers
    int notBad = 0xFF0000;      // text of results with peers but no seeds

    friend bool operator==(const ResultColours &, const ResultColours &) = default;
};

// The seven visible columns of a result list, in field order.
inline constexpr int kResultColumnCount = 7;

struct UpdateSettings
{
    bool automatic = true;
    // frequency: minutes between checks as the settings field holds it, whatever it holds;
    // interval is the text the periodic check uses, taken from the field at start and when the
    // settings dialog is closed with its button.
    QString frequency = QStringLiteral("10");
    QString interval = QStringLiteral("10");
};

struct Transparency
{
    static constexpr int kMostTransparent = 100;
    static constexpr int kOpaque = 255;
    bool enabled = false;
    int opacity = kOpaque; // 100 to 255

    [[nodiscard]] double windowOpacity() const { return enabled ? opacity / 255.0 : 1.0; }
};

struct ChatSettings
{
    static constexpr int kDefaultPort = 6667;
    QString nick;    // loaded with the account's user name as the default
    QString altNick; // loaded with the user name and "_" as the default
    bool showJoinsAndQuits = true;
    bool showKicks = true;
    bool showNickChanges = true;
    bool enabled = false; // connect at start
    QString server = QStringLiteral("127.0.0.1");
    int port = kDefaultPort;
};

// Where the main window was when the program was left. A key the file lacks leaves the window
// where it is; a maximised window reads no geometry at all.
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
    QString languageName = QStringLiteral("polski");
    // The width every new result list starts from; a column resized in any list writes its width
    // back here.
    std::array<int, kResultColumnCount> columnWidths{80, 80, 110, 80, 80, 80, 80};
    UpdateSettings update;
    // What the search options and search categories dialogs set; the search reads it for every
    // result line.
    SearchFilters filters;
    Transparency transparency;
    bool searchHint = true;       // the rich hint over result rows
    bool minimizeOnClose = false; // the close box hides to the tray
    bool balloonOnEnd = true;     // a balloon reports a search's end
    // "Ukryj wyniki z historii": result lists leave out the rows whose .torrent address the link
    // history holds; the tabs keep them.
    bool hideHistoryRows = false;
    // Where downloaded .torrent files go without asking; empty: ask each time.
    QString defaultTorrentFolder;
    bool useHints = true; // phrase hints while typing
    QString hintCount = QStringLiteral("15");
    WindowPlacement window;
    bool toolWindowVisible = true; // the plug-in status panel is shown
    // rssfeeds.txt, one address a line; empty lines are lines of the list too.
    QStringList rssFeeds{QString()};
    ChatSettings chat;
    QString serverAddress = kDefaultServerAddress;
    QString webSite = kDefaultWebSite;
    std::chrono::milliseconds requestTimeout = kDefaultRequestTimeout; // stored in seconds

    // Every value from config. A key that is missing or does not parse gives its default: the
    // value a new configuration holds, the account's user name for the nicknames.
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
