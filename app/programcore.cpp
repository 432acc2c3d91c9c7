#include "programcore.h"

#include "historyfile.h"
#include "languagetexts.h"
#include "searchsession.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkProxyFactory>
#include <QSet>

namespace zembrax {

ProgramCore::ProgramCore(ProgramFolder folder, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)),
      m_session(std::make_unique<SearchSession>(m_folder, m_engines, m_config.filters, m_network)),
      m_loginCheck(m_folder, m_engines, m_network), m_linkHistory(m_folder)
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // Every search counts, from the window or the command line; a history that cannot be
    // written costs the count, not the search.
    connect(m_session.get(), &SearchSession::phraseSearched, this,
            [this](const QString &phrase) { (void)AddSearchHistory(m_folder, phrase); });
    connect(&m_loginCheck, &EngineLoginCheck::loginSeen, this, &ProgramCore::engineChanged);
}

ProgramCore::~ProgramCore() = default;

void ProgramCore::readEnginesAhead()
{
    m_enginesAhead =
        std::async(std::launch::async, &EngineList::readFolder, m_folder.enginesFolder());
}

void ProgramCore::start()
{
    (void)MigrateOldHistory(m_folder);
    LoadConfig(m_folder, m_config);
    m_session->setRequestTimeout(m_config.requestTimeout);
    fillEngines(false);
    applyLanguage(m_config.languageName);
}

void ProgramCore::refillEngines(bool keepMarks)
{
    fillEngines(keepMarks);
    checkLogins();
}

void ProgramCore::checkLogins()
{
    if (m_loginChecks)
        m_loginCheck.start(m_config.requestTimeout);
}

void ProgramCore::fillEngines(bool keepMarks)
{
    QSet<QString> marked;
    for (const EngineEntry &entry : m_engines.enabledEntries())
        marked.insert(entry.libraryFile);
    // Waiting for what was read ahead takes no longer than this thread reading it would.
    if (m_enginesAhead.valid())
        m_engines.fill(m_enginesAhead.get());
    else
        m_engines.fill(m_folder.enginesFolder());
    if (keepMarks) {
        for (EngineEntry &entry : m_engines.entries())
            entry.enabled = marked.contains(entry.libraryFile);
    } else {
        m_engines.setAllEnabled(true);
        m_engines.applyEnabledFile(m_folder.enabledEnginesFile());
    }
    emit enginesChanged();
}

bool ProgramCore::deleteEngine(const QString &libraryFile)
{
    // Only a library of the engines folder, whatever the name holds.
    const QFileInfo file(m_folder.engineLibrary(libraryFile));
    if (libraryFile.isEmpty() || file.fileName() != libraryFile ||
        file.absolutePath() != QFileInfo(m_folder.enginesFolder()).absoluteFilePath() ||
        !m_engines.findByLibrary(libraryFile) || !QFile::remove(file.absoluteFilePath()))
        return false;
    refillEngines(true);
    return true;
}

void ProgramCore::applyLanguage(const QString &name)
{
    m_config.languageName = name;
    LanguageTexts::instance().applyLanguage(m_folder.path(), name);
}

} // namespace zembrax
