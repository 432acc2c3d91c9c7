/*
 * Fills the settings from the configuration file and performs the state save on exit. Each part
 * reads its own values; the filters go into the caller's object, as they are not a member here.
 */
#include "programconfig.h"

#include "enginelist.h"
#include "inifile.h"
#include "searchfilters.h"
#include "searchsettings.h"

#include <QFile>

namespace zembrax {

void ProgramConfig::load(const IniFile &config, SearchFilters &filters)
{
    colours.load(config);
    languageName = readLanguageName(config);
    columns.load(config);
    filters.load(config);
    // The member's present value is passed as the fallback, so the defaults live only in the
    // header.
    searchHint = config.readFlag(QStringLiteral("Hint"), QStringLiteral("SearchHint"), searchHint);
    minimizeOnClose =
        config.readFlag(QStringLiteral("Window"), QStringLiteral("Minimize"), minimizeOnClose);
    // The key is spelt this way in the file; another spelling would no longer find the user's
    // setting.
    balloonOnEnd = config.readFlag(QStringLiteral("End"), QStringLiteral("Baloon"), balloonOnEnd);
    toolWindowVisible =
        config.readFlag(QStringLiteral("Window"), QStringLiteral("Visible"), toolWindowVisible);
    webSite = config.readString(QStringLiteral("Serwer"), QStringLiteral("Strona"), webSite);
    requestTimeout = readRequestTimeout(config);
}

bool saveStateOnExit(const ProgramFolder &folder, const EngineList &engines)
{
    // The result is kept until the end so that the temporary torrent is removed even when the
    // write failed.
    const bool saved = engines.writeEnabledFile(folder.enabledEnginesFile());
    QFile::remove(folder.tempTorrentFile());
    return saved;
}

} // namespace zembrax
