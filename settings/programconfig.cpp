#include "programconfig.h"

#include "fileio.h"
#include "inifile.h"
#include "programfolder.h"

#include <QtGlobal>

#include <limits>

#include <pwd.h>
#include <unistd.h>

namespace zembrax {

namespace {

constexpr int kMaxUserNameLength = 256;

// When a number's key is written. A geometry value the configuration does not know (the file
// lacked it, or the window opened maximised) is never written: the file keeps what it held.
enum class Written {
    Always,
    // A column dragged shut keeps the width it had.
    UnlessZero,
    // The width of a maximised window says nothing of the window the user will restore.
    UnlessMaximised,
};

// Qt's timers and transfer time-outs take an int of milliseconds: a longer duration wraps round
// to no deadline at all or to one of a moment.
constexpr std::chrono::milliseconds kLongestTimer{std::numeric_limits<int>::max()};

// A duration the file holds in whole seconds; a count that is not positive, or longer than a
// timer holds, keeps the duration.
template <typename Duration> struct Seconds
{
    Duration &duration;
};
template <typename Duration> Seconds(Duration &) -> Seconds<Duration>;

// One search method's flag: on when it is the method. Read in the table's order, the last flag
// that is on chooses the method, as the last of a row of radio buttons checked would.
template <typename Method> struct MethodFlag
{
    Method &method;
    SearchMethod option;
};
template <typename Method> MethodFlag(Method &, SearchMethod) -> MethodFlag<Method>;

// A name whose default is the account's user name followed by suffix.
template <typename Text> struct AccountName
{
    Text &name;
    const char *suffix;
};
template <typename Text> AccountName(Text &, const char *) -> AccountName<Text>;

// Every key of config.ini, in the order in which a new file receives them: key(section, name,
// value[, written]) for each, with the member that holds its value. Config is ProgramConfig for
// loading and const ProgramConfig for saving; a default is the member's value before loading.
template <typename Config, typename Key> void forEachKey(Config &c, Key &&key)
{
    key("Kolory", "Przeplatajacy", c.colours.interleaved);
    key("Kolory", "Start", c.colours.start);
    key("Kolory", "Good", c.colours.good);
    key("Kolory", "Bad", c.colours.bad);
    key("Kolory", "NotBad", c.colours.notBad);
    key("Inne", "Jezyk", c.languageName);
    key("Kolumny", "Nazwa", c.columnWidths[0], Written::UnlessZero);
    key("Kolumny", "Rozmiar", c.columnWidths[1], Written::UnlessZero);
    key("Kolumny", "Zrodlo", c.columnWidths[2], Written::UnlessZero);
    key("Kolumny", "Kategoria", c.columnWidths[3], Written::UnlessZero);
    key("Kolumny", "Data", c.columnWidths[4], Written::UnlessZero);
    key("Kolumny", "Seed", c.columnWidths[5], Written::UnlessZero);
    key("Kolumny", "Peer", c.columnWidths[6], Written::UnlessZero);
    key("Update", "Automatycznie", c.update.automatic);
    key("Update", "frequency", c.update.frequency);
    for (int i = 0; i < kCategoryCount; ++i)
        key("AdvSearch", kCategories[i].key, c.filters.categories[i]);
    key("AdvSearch", "MinSeed", c.filters.minSeeds);
    key("AdvSearch", "MinLeech", c.filters.minPeers);
    key("AdvSearch", "Strings", c.filters.blacklist);
    key("AdvSearch", "Char", c.filters.sizeOperator);
    key("AdvSearch", "FileSizeSize", c.filters.sizeValue);
    key("AdvSearch", "UkryjZHistorii", c.hideHistoryRows);
    key("Hint", "SearchHint", c.searchHint);
    key("Window", "Minimize", c.minimizeOnClose);
    key("Window", "Width", c.window.width, Written::UnlessMaximised);
    key("Window", "Height", c.window.height);
    key("Window", "Top", c.window.top);
    key("Window", "Left", c.window.left);
    key("Transparent", "uzywaj", c.transparency.enabled);
    key("Transparent", "Value", c.transparency.opacity);
    // The three flags belong to the three options by position, whatever their names say.
    key("SearchType", "Ktorekolwiek", MethodFlag{c.filters.method, SearchMethod::AnyResult});
    key("SearchType", "Ciag", MethodFlag{c.filters.method, SearchMethod::SameString});
    key("SearchType", "Wszystkie", MethodFlag{c.filters.method, SearchMethod::AllWords});
    key("Search", "UseTip", c.useHints);
    key("Search", "TipCount", c.hintCount);
    key("DefaultTorr", "Dir", c.defaultTorrentFolder);
    key("End", "Baloon", c.balloonOnEnd);
    key("Window", "Visible", c.toolWindowVisible);
    key("Czat", "Nick", AccountName{c.chat.nick, ""});
    key("Czat", "AltNick", AccountName{c.chat.altNick, "_"});
    key("Czat", "Joinquit", c.chat.showJoinsAndQuits);
    key("Czat", "Kick", c.chat.showKicks);
    key("Czat", "ChengeNick", c.chat.showNickChanges);
    key("Czat", "Czat", c.chat.enabled);
    key("Window", "Maximalized", c.window.maximized);
    key("Serwer", "Adres", c.serverAddress);
    key("Serwer", "Strona", c.webSite);
    key("Czat", "Serwer", c.chat.server);
    key("Czat", "Port", c.chat.port);
    key("Search", "Timeout", Seconds{c.requestTimeout});
}

QString keyName(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

class KeyReader final
{
public:
    explicit KeyReader(const IniFile &file) : m_file(file) {}

    void operator()(const char *section, const char *key, int &value,
                    Written = Written::Always) const
    {
        value = m_file.readInt(keyName(section), keyName(key), value);
    }
    void operator()(const char *section, const char *key, std::optional<int> &value,
                    Written = Written::Always) const
    {
        bool ok = false;
        const int number = m_file.readString(keyName(section), keyName(key)).toInt(&ok, 10);
        if (ok)
            value = number;
    }
    void operator()(const char *section, const char *key, bool &value) const
    {
        value = m_file.readFlag(keyName(section), keyName(key), value);
    }
    void operator()(const char *section, const char *key, QString &value) const
    {
        value = m_file.readString(keyName(section), keyName(key), value);
    }
    void operator()(const char *section, const char *key, AccountName<QString> value) const
    {
        value.name =
            m_file.readString(keyName(section), keyName(key), m_userName + keyName(value.suffix));
    }
    void operator()(const char *section, const char *key, MethodFlag<SearchMethod> flag) const
    {
        if (m_file.readFlag(keyName(section), keyName(key), flag.method == flag.option))
            flag.method = flag.option;
    }
    void operator()(const char *section, const char *key,
                    Seconds<std::chrono::milliseconds> value) const
    {
        const auto before = std::chrono::duration_cast<std::chrono::seconds>(value.duration);
        const int seconds =
            m_file.readInt(keyName(section), keyName(key), static_cast<int>(before.count()));
        if (seconds > 0 && std::chrono::seconds(seconds) <= kLongestTimer)
            value.duration = std::chrono::seconds(seconds);
    }

private:
    const IniFile &m_file;
    const QString m_userName = accountUserName();
};

class KeyWriter final
{
public:
    KeyWriter(IniFile &file, const ProgramConfig &config) : m_file(file), m_config(config) {}

    void operator()(const char *section, const char *key, const int &value,
                    Written written = Written::Always) const
    {
        if (isWritten(written, value))
            m_file.writeInt(keyName(section), keyName(key), value);
    }
    void operator()(const char *section, const char *key, const std::optional<int> &value,
                    Written written = Written::Always) const
    {
        if (value)
            (*this)(section, key, *value, written);
    }
    void operator()(const char *section, const char *key, const bool &value) const
    {
        m_file.writeFlag(keyName(section), keyName(key), value);
    }
    void operator()(const char *section, const char *key, const QString &value) const
    {
        m_file.writeString(keyName(section), keyName(key), value);
    }
    void operator()(const char *section, const char *key, AccountName<const QString> value) const
    {
        (*this)(section, key, value.name);
    }
    void operator()(const char *section, const char *key, MethodFlag<const SearchMethod> flag) const
    {
        (*this)(section, key, flag.method == flag.option);
    }
    void operator()(const char *section, const char *key,
                    Seconds<const std::chrono::milliseconds> value) const
    {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(value.duration);
        (*this)(section, key, static_cast<int>(seconds.count()));
    }

private:
    [[nodiscard]] bool isWritten(Written written, int value) const
    {
        switch (written) {
        case Written::Always:
            return true;
        case Written::UnlessZero:
            return value != 0;
        case Written::UnlessMaximised:
            return !m_config.window.maximized;
        }
        return true;
    }

    IniFile &m_file;
    const ProgramConfig &m_config;
};

} // namespace

// The account database is asked first and the USER variable only when that gives no name; with
// neither the result is empty. getpwuid returns storage that a later call may overwrite, so the
// name is copied at once.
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
    forEachKey(*this, KeyReader(config));

    // The periodic check needs an interval, and takes the field's at start.
    if (update.frequency.isEmpty())
        update.frequency = UpdateSettings().frequency;
    update.interval = update.frequency;
    // The slider cannot show what lies outside its range, and stores what it shows.
    transparency.opacity =
        qBound(Transparency::kMostTransparent, transparency.opacity, Transparency::kOpaque);
    // A maximised window opens maximised; where it was before does not count.
    if (window.maximized) {
        window = WindowPlacement();
        window.maximized = true;
    }
    if (chat.port <= 0 || chat.port > 65535)
        chat.port = ChatSettings::kDefaultPort;
}

void ProgramConfig::save(IniFile &config) const
{
    forEachKey(*this, KeyWriter(config, *this));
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
