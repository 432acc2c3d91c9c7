#include "program.h"

#include "historyfile.h"
#include "inifile.h"
#include "languagetexts.h"
#include "searchsession.h"

#include <QFile>
#include <QNetworkProxyFactory>

namespace zembrax {

Program::Program(const QString &folderPath, QObject *parent) : QObject(parent), m_folder(folderPath)
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    m_session = std::make_unique<SearchSession>(m_folder, m_engines, m_filters, m_network);
    // Every search counts, from the window or the command line; a history that cannot be
    // written costs the count, not the search.
    connect(m_session.get(), &SearchSession::phraseSearched, this,
            [this](const QString &phrase) { (void)AddSearchHistory(m_folder, phrase); });
}

Program::~Program() = default;

void Program::start()
{
    (void)MigrateOldHistory(m_folder);
    refillEngines();
    m_config.load(IniFile(m_folder.configFile()), m_filters);
    m_session->setRequestTimeout(m_config.requestTimeout);
    LanguageTexts::instance().applyLanguage(m_folder.path(), m_config.languageName);
}

void Program::refillEngines()
{
    m_engines.fill(m_folder.enginesFolder());
    m_engines.setAllEnabled(true);
    m_engines.applyEnabledFile(m_folder.enabledEnginesFile());
    emit enginesChanged();
}

bool Program::saveState()
{
    const bool saved = m_engines.writeEnabledFile(m_folder.enabledEnginesFile());
    IniFile config(m_folder.configFile());
    m_filters.save(config);
    // A configuration that cannot be written costs the changed filters, nothing else.
    (void)config.save();
    QFile::remove(m_folder.tempTorrentFile());
    return saved;
}

} // namespace zembrax
