#include "programconfig.h"

#include "fileio.h"
#include "inifile.h"
#include "programfolder.h"

#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

namespace zembrax {

namespace {

constexpr int kMaxUserNameLength = 256;

const QString kColours = QStringLiteral("Kolory");
const QString kColumns = QStringLiteral("Kolumny");
const QString kUpdate = QStringLiteral("Update");
const QString kTransparent = QStringLiteral("Transparent");
const QString kWindow = QStringLiteral("Window");
const QString kSearch = QStringLiteral("Search");
const QString kChat = QStringLiteral("Czat");
const QString kServer = QStringLiteral("Serwer");

constexpr const char *kColumnKeys[kResultColumnCount] = {"Nazwa", "Rozmiar", "Zrodlo", "Kategoria",
                                                         "Data",  "Seed",    "Peer"};

// The five colours by key, in the order the file is read and written.
constexpr std::array<std::pair<const char *, int ResultColours::*>, 5> kColourKeys{{
    {"Przeplatajacy", &ResultColours::interleaved},
    {"Start", &ResultColours::start},
    {"Good", &ResultColours::good},
    {"Bad", &ResultColours::bad},
    {"NotBad", &ResultColours::notBad},
}};

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

std::optional<int> readOptionalInt(const IniFile &config, const QString &section,
                                   const QString &name)
{
    bool ok = false;
    const int value = config.readString(section, name).toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString accountUserName()
{
    QString name;
    if (const passwd *account = getpwuid(getuid()); account && account->pw_name)
        name = QString::fromLocal8Bit(account->pw_name);
    if (name.isEmpty())
        name = qEnvironmentVariable("USER");
    return name.left(kMaxUserNameLength);
}

void ProgramConfig::load(const IniFile &config)
{
    for (const auto &[name, member] : kColourKeys)
        colours.*member = config.readInt(kColours, key(name), colours.*member);
    languageName = config.readString(QStringLiteral("Inne"), QStringLiteral("Jezyk"), languageName);
    for (int column = 0; column < kResultColumnCount; ++column)
        columnWidths[column] =
            config.readInt(kColumns, key(kColumnKeys[column]), columnWidths[column]);

    update.automatic = config.readFlag(kUpdate, QStringLiteral("Automatycznie"), update.automatic);
    update.frequency = config.readString(kUpdate, QStringLiteral("frequency"), update.frequency);
    if (update.frequency.isEmpty())
        update.frequency = UpdateSettings().frequency;
    update.interval = update.frequency;

    filters.load(config);
    transparency.enabled =
        config.readFlag(kTransparent, QStringLiteral("uzywaj"), transparency.enabled);
    // The slider cannot show what lies outside its range, and stores what it shows.
    transparency.opacity =
        qBound(Transparency::kMostTransparent,
               config.readInt(kTransparent, QStringLiteral("Value"), transparency.opacity),
               Transparency::kOpaque);
    searchHint = config.readFlag(QStringLiteral("Hint"), QStringLiteral("SearchHint"), searchHint);
    minimizeOnClose = config.readFlag(kWindow, QStringLiteral("Minimize"), minimizeOnClose);
    balloonOnEnd = config.readFlag(QStringLiteral("End"), QStringLiteral("Baloon"), balloonOnEnd);
    defaultTorrentFolder = config.readString(QStringLiteral("DefaultTorr"), QStringLiteral("Dir"),
                                             defaultTorrentFolder);
    useHints = config.readFlag(kSearch, QStringLiteral("UseTip"), useHints);
    hintCount = config.readString(kSearch, QStringLiteral("TipCount"), hintCount);

    window = WindowPlacement();
    window.maximized = config.readFlag(kWindow, QStringLiteral("Maximalized"), false);
    toolWindowVisible = config.readFlag(kWindow, QStringLiteral("Visible"), toolWindowVisible);

    const QString user = accountUserName();
    chat.nick = config.readString(kChat, QStringLiteral("Nick"), user);
    chat.altNick = config.readString(kChat, QStringLiteral("AltNick"), user + u'_');
    chat.showJoinsAndQuits =
        config.readFlag(kChat, QStringLiteral("Joinquit"), chat.showJoinsAndQuits);
    chat.showKicks = config.readFlag(kChat, QStringLiteral("Kick"), chat.showKicks);
    chat.showNickChanges =
        config.readFlag(kChat, QStringLiteral("ChengeNick"), chat.showNickChanges);
    chat.enabled = config.readFlag(kChat, QStringLiteral("Czat"), chat.enabled);

    // A maximised window opens maximised; where it was before does not count.
    if (!window.maximized) {
        window.width = readOptionalInt(config, kWindow, QStringLiteral("Width"));
        window.height = readOptionalInt(config, kWindow, QStringLiteral("Height"));
        window.top = readOptionalInt(config, kWindow, QStringLiteral("Top"));
        window.left = readOptionalInt(config, kWindow, QStringLiteral("Left"));
    }

    serverAddress = config.readString(kServer, QStringLiteral("Adres"), serverAddress);
    webSite = config.readString(kServer, QStringLiteral("Strona"), webSite);
    chat.server = config.readString(kChat, QStringLiteral("Serwer"), chat.server);
    chat.port = config.readInt(kChat, QStringLiteral("Port"), chat.port);
    if (chat.port <= 0 || chat.port > 65535)
        chat.port = ChatSettings::kDefaultPort;
    const int seconds = config.readInt(kSearch, QStringLiteral("Timeout"),
                                       static_cast<int>(requestTimeout.count() / 1000));
    if (seconds > 0)
        requestTimeout = std::chrono::seconds(seconds);
}

void ProgramConfig::save(IniFile &config) const
{
    for (const auto &[name, member] : kColourKeys)
        config.writeInt(kColours, key(name), colours.*member);
    config.writeString(QStringLiteral("Inne"), QStringLiteral("Jezyk"), languageName);
    // A column dragged shut keeps the width it had.
    for (int column = 0; column < kResultColumnCount; ++column) {
        if (columnWidths[column] != 0)
            config.writeInt(kColumns, key(kColumnKeys[column]), columnWidths[column]);
    }

    config.writeFlag(kUpdate, QStringLiteral("Automatycznie"), update.automatic);
    config.writeString(kUpdate, QStringLiteral("frequency"), update.frequency);
    filters.saveLimits(config);
    config.writeFlag(QStringLiteral("Hint"), QStringLiteral("SearchHint"), searchHint);
    config.writeFlag(kWindow, QStringLiteral("Minimize"), minimizeOnClose);

    // The width of a maximised window says nothing of the window the user will restore.
    if (!window.maximized && window.width)
        config.writeInt(kWindow, QStringLiteral("Width"), *window.width);
    if (window.height)
        config.writeInt(kWindow, QStringLiteral("Height"), *window.height);
    if (window.top)
        config.writeInt(kWindow, QStringLiteral("Top"), *window.top);
    if (window.left)
        config.writeInt(kWindow, QStringLiteral("Left"), *window.left);

    config.writeFlag(kTransparent, QStringLiteral("uzywaj"), transparency.enabled);
    config.writeInt(kTransparent, QStringLiteral("Value"), transparency.opacity);
    filters.saveMethod(config);
    config.writeFlag(kSearch, QStringLiteral("UseTip"), useHints);
    config.writeString(kSearch, QStringLiteral("TipCount"), hintCount);
    config.writeString(QStringLiteral("DefaultTorr"), QStringLiteral("Dir"), defaultTorrentFolder);
    config.writeFlag(QStringLiteral("End"), QStringLiteral("Baloon"), balloonOnEnd);
    config.writeFlag(kWindow, QStringLiteral("Visible"), toolWindowVisible);
    config.writeString(kChat, QStringLiteral("Nick"), chat.nick);
    config.writeString(kChat, QStringLiteral("AltNick"), chat.altNick);
    config.writeFlag(kChat, QStringLiteral("Joinquit"), chat.showJoinsAndQuits);
    config.writeFlag(kChat, QStringLiteral("Kick"), chat.showKicks);
    config.writeFlag(kChat, QStringLiteral("ChengeNick"), chat.showNickChanges);
    config.writeFlag(kChat, QStringLiteral("Czat"), chat.enabled);
    config.writeFlag(kWindow, QStringLiteral("Maximalized"), window.maximized);

    config.writeString(kServer, QStringLiteral("Adres"), serverAddress);
    config.writeString(kServer, QStringLiteral("Strona"), webSite);
    config.writeString(kChat, QStringLiteral("Serwer"), chat.server);
    config.writeInt(kChat, QStringLiteral("Port"), chat.port);
    config.writeInt(kSearch, QStringLiteral("Timeout"),
                    static_cast<int>(requestTimeout.count() / 1000));
}

void LoadConfig(const ProgramFolder &folder, ProgramConfig &config)
{
    config.load(IniFile(folder.configFile()));
    if (std::optional<QStringList> feeds = readCp1250Lines(folder.rssFeedsFile()))
        config.rssFeeds = std::move(*feeds);
}

bool SaveConfig(const ProgramFolder &folder, const ProgramConfig &config)
{
    IniFile file(folder.configFile());
    config.save(file);
    const bool configSaved = file.save();
    const bool feedsSaved = writeCp1250Lines(folder.rssFeedsFile(), config.rssFeeds);
    return configSaved && feedsSaved;
}

} // namespace zembrax
