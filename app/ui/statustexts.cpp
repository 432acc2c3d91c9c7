#include "statustexts.h"

#include "languagetexts.h"
#include "requesttable.h"
#include "resulttab.h"
#include "resultviewmodel.h"

#include <QLocale>

#include <algorithm>

namespace zembrax {

QString searchStateText(const ResultTab *activeTab, const RequestTable &requests)
{
    const bool searching = activeTab && requests.countForTab(activeTab->tabName()) > 0;
    return text(searching ? Text::str_search : Text::str_ready);
}

QString requestProgressText(const ResultTab *activeTab, const RequestTable &requests,
                            int enabledEngines)
{
    const int outstanding = activeTab ? requests.countForTab(activeTab->tabName()) : 0;
    // With 5 engines enabled and 2 requests outstanding this gives 3 / 5. The floor matters when
    // fewer engines are enabled than requests are outstanding: 1 enabled and 3 outstanding gives 0
    // / 1, not a negative count.
    const int finished = std::max(0, enabledEngines - outstanding);
    return text(Text::str_search_end_count) + u' ' + QString::number(finished) +
           QStringLiteral(" / ") + QString::number(enabledEngines);
}

QString resultCountText(const ResultViewModel *activeList)
{
    const int count = activeList ? activeList->shownResultCount() : 0;
    return text(Text::str_result_count) + u' ' + QString::number(count);
}

QString systemLanguageText()
{
    return text(Text::str_system_language) + QStringLiteral(" : ") + SystemLanguageName();
}

QString SystemLanguageName()
{
    const QLocale system = QLocale::system();
    // The C locale names no real language or country, so it is shown as plain English.
    if (system.language() == QLocale::C)
        return QLocale::languageToString(QLocale::English);
    // Qt returns an empty native name where it has none; the English name then stands in, for the
    // territory below too.
    QString language = system.nativeLanguageName();
    if (language.isEmpty())
        language = QLocale::languageToString(system.language());
    QString territory = system.nativeTerritoryName();
    if (territory.isEmpty())
        territory = QLocale::territoryToString(system.territory());
    return territory.isEmpty() ? language : language + QStringLiteral(" (") + territory + u')';
}

} // namespace zembrax
