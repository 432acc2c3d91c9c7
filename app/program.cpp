#include "program.h"

#include "historyfile.h"
#include "updatesignature.h"

#include <QFile>

namespace zembrax {

Program::Program(ProgramFolder folder, QObject *parent)
    : QObject(parent), m_core(std::move(folder)),
      m_hints(m_core.network(), m_core.config(), m_core.folder().sentPhrasesFile()),
      m_notices(m_core.network(), m_core.config(), m_core.folder().shownNoticeFile()),
      m_feeds(m_core.network()), m_chatRoom(m_chatClient, m_core.config().chat),
      m_updateCheck(m_core.network(), m_core.folder(), builtInUpdateKey()),
      m_updateSchedule(m_core.config().update)
{
    connect(&m_core, &ProgramCore::enginesChanged, this, &Program::enginesChanged);
    connect(&m_core, &ProgramCore::engineChanged, this, &Program::engineChanged);
    connect(&m_updateSchedule, &UpdateSchedule::checkDue, this, [this] { CheckForUpdates(true); });
}

HousekeepingResult Program::housekeep()
{
    return StartupHousekeeping(folder(), [this] { (void)MigrateOldHistory(folder()); });
}

Program::~Program() = default;

bool Program::saveState()
{
    const bool saved = engines().writeEnabledFile(folder().enabledEnginesFile());
    // Settings that cannot be written cost the changes of this run, nothing else.
    (void)SaveConfig(folder(), config());
    QFile::remove(folder().tempTorrentFile());
    return saved;
}

} // namespace zembrax
