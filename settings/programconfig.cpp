#include "programconfig.h"

#include "inifile.h"
#include "searchfilters.h"
#include "searchsettings.h"

namespace zembrax {

namespace {

constexpr const char *kColumnKeys[kResultColumnCount] = {"Nazwa", "Rozmiar", "Zrodlo", "Kategoria",
                                                         "Data",  "Seed",    "Peer"};

void loadColours(const IniFile &config, ResultColours &colours)
{
    const QString section = QStringLiteral("Kolory");
    auto read = [&](const char *key, int &value) {
        value = config.readInt(section, QString::fromLatin1(key), value);
    };
    read("Przeplatajacy", colours.interleaved);
    read("Start", colours.start);
    read("Good", colours.good);
    read("Bad", colours.bad);
    read("NotBad", colours.notBad);
}

} // namespace

void ProgramConfig::load(const IniFile &config, SearchFilters &filters)
{
    loadColours(config, colours);
    languageName = readLanguageName(config);
    for (int column = 0; column < kResultColumnCount; ++column) {
        columnWidths[column] =
            config.readInt(QStringLiteral("Kolumny"), QString::fromLatin1(kColumnKeys[column]),
                           columnWidths[column]);
    }
    filters.load(config);
    searchHint = config.readFlag(QStringLiteral("Hint"), QStringLiteral("SearchHint"), searchHint);
    minimizeOnClose =
        config.readFlag(QStringLiteral("Window"), QStringLiteral("Minimize"), minimizeOnClose);
    balloonOnEnd = config.readFlag(QStringLiteral("End"), QStringLiteral("Baloon"), balloonOnEnd);
    toolWindowVisible =
        config.readFlag(QStringLiteral("Window"), QStringLiteral("Visible"), toolWindowVisible);
    webSite = config.readString(QStringLiteral("Serwer"), QStringLiteral("Strona"), webSite);
    defaultTorrentFolder = config.readString(QStringLiteral("DefaultTorr"), QStringLiteral("Dir"),
                                             defaultTorrentFolder);
    requestTimeout = readRequestTimeout(config);
}

} // namespace zembrax
