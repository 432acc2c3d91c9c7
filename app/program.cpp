#include "program.h"

#include "chatroom.h"
#include "feedfetcher.h"
#include "hintservice.h"
#include "historyfile.h"
#include "housekeeping.h"
#include "ircclient.h"
#include "languagetexts.h"
#include "noticefetcher.h"
#include "programcore.h"
#include "torrentlinkfetch.h"
#include "updatecheck.h"
#include "updateschedule.h"
#include "updatesignature.h"

#include <QDir>
#include <QFile>
#include <QTimer>

namespace zembrax {

namespace {

// The update check (or, without automatic checks, the notice) follows the start by a second,
// leaving the start-up to the window.
constexpr int kStartupCheckDelayMs = 1000;

} // namespace

// The services beyond the core, in the order they are made.
struct Program::Services
{
    explicit Services(ProgramCore &core)
        : hints(core.network(), core.config(), core.folder().sentPhrasesFile()),
          notices(core.network(), core.config(), core.folder()), feeds(core.network()),
          chatRoom(chatClient, core.config().chat),
          updateCheck(core.network(), core.folder(), builtInUpdateKey()),
          updateSchedule(core.config().update)
    {
    }

    HintService hints;
    NoticeFetcher notices;
    FeedFetcher feeds;
    IrcClient chatClient;
    ChatRoom chatRoom;
    UpdateCheck updateCheck;
    UpdateSchedule updateSchedule;
};

Program::Program(ProgramFolder folder, QObject *parent)
    : QObject(parent), m_core(std::make_unique<ProgramCore>(std::move(folder))),
      m_services(std::make_unique<Services>(*m_core))
{
    connect(m_core.get(), &ProgramCore::enginesChanged, this, &Program::enginesChanged);
    connect(m_core.get(), &ProgramCore::engineChanged, this, &Program::engineChanged);
    connect(&m_services->updateSchedule, &UpdateSchedule::checkDue, this,
            [this] { CheckForUpdates(true); });
}

Program::Program(const QString &folderPath, QObject *parent)
    : Program(ProgramFolder(folderPath), parent)
{
}

// Defined here because the header only forward-declares SearchSession, and destroying the
// unique_ptr needs the complete type.
Program::~Program() = default;

const ProgramFolder &Program::folder() const
{
    return m_core->folder();
}

ProgramConfig &Program::config()
{
    return m_core->config();
}

const ProgramConfig &Program::config() const
{
    return m_core->config();
}

EngineList &Program::engines()
{
    return m_core->engines();
}

const EngineList &Program::engines() const
{
    return m_core->engines();
}

SearchFilters &Program::filters()
{
    return m_core->filters();
}

const SearchFilters &Program::filters() const
{
    return m_core->filters();
}

SearchSession &Program::session()
{
    return m_core->session();
}

QNetworkAccessManager &Program::network()
{
    return m_core->network();
}

TorrentLinkSources Program::torrentLinkSources()
{
    return {folder(), engines(), config(), network()};
}

LinkHistoryIndex &Program::linkHistory()
{
    return m_core->linkHistory();
}

HintService &Program::hints()
{
    return m_services->hints;
}

NoticeFetcher &Program::notices()
{
    return m_services->notices;
}

FeedFetcher &Program::feeds()
{
    return m_services->feeds;
}

ChatRoom &Program::chatRoom()
{
    return m_services->chatRoom;
}

UpdateCheck &Program::updateCheck()
{
    return m_services->updateCheck;
}

UpdateSchedule &Program::updateSchedule()
{
    return m_services->updateSchedule;
}

void Program::CheckForUpdates(bool silent)
{
    m_services->updateCheck.check(silent, QUrl(config().serverAddress), config().requestTimeout);
}

HousekeepingResult Program::housekeep(bool afterStalledApply)
{
    const HousekeepingResult result = StartupHousekeeping(
        folder(), [this] { (void)MigrateOldHistory(folder()); }, afterStalledApply);
    m_updateStalled = result == HousekeepingResult::UpdateStalled;
    return result;
}

void Program::fetchFeeds()
{
    m_services->feeds.fetchAll(config().rssFeeds, config().requestTimeout);
}

void Program::readEnginesAhead()
{
    m_core->readEnginesAhead();
}

void Program::start()
{
    m_core->start();
    // Read beside the window's making; the result lists mark their rows once it is in.
    m_core->linkHistory().read();
    // Told once the language is applied, in the message panel that the window shows by now.
    if (m_updateStalled) {
        showStatus(formatText(text(Text::info_update_stalled),
                              {QDir::toNativeSeparators(folder().updateFolder())}));
    }
}

void Program::refillEngines(bool keepMarks)
{
    m_core->refillEngines(keepMarks);
}

void Program::startServices()
{
    m_core->setLoginChecks(true);
    m_core->checkLogins();
    fetchFeeds();
    m_services->updateSchedule.start();
    QTimer::singleShot(kStartupCheckDelayMs, this, [this] {
        if (config().update.automatic)
            CheckForUpdates(true);
        else
            m_services->notices.fetch();
    });
    if (config().chat.enabled)
        m_services->chatRoom.connectChat(true);
}

bool Program::deleteEngine(const QString &libraryFile)
{
    return m_core->deleteEngine(libraryFile);
}

void Program::applyLanguage(const QString &name)
{
    m_core->applyLanguage(name);
}

bool Program::saveState()
{
    const bool saved = engines().writeEnabledFile(folder().enabledEnginesFile());
    // Settings that cannot be written cost the changes of this run, nothing else.
    (void)SaveConfig(folder(), config());
    QFile::remove(folder().tempTorrentFile());
    return saved;
}

} // namespace zembrax
