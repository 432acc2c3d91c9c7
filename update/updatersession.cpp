#include "updatersession.h"

#include "declinelist.h"
#include "realfolder.h"

namespace zembrax {

UpdaterSession::UpdaterSession(QNetworkAccessManager &network, const ProgramFolder &folder,
                               const QByteArray &trustedKey, QObject *parent)
    : QObject(parent), m_folder(folder),
      m_fetch(network, folder, MakerRequest::UpdaterList, trustedKey), m_downloads(network, folder)
{
    LoadConfig(m_folder, m_config);
    connect(&m_fetch, &UpdateListFetch::failed, this, &UpdaterSession::listFailed);
    connect(&m_fetch, &UpdateListFetch::arrived, this,
            [this](const UpdateList &list) { m_comparison.start(list, m_folder, std::nullopt); });
    connect(&m_comparison, &BackgroundComparison::finished, this, &UpdaterSession::onCompared);
    connect(&m_downloads, &UpdateDownloads::fileStarted, this, &UpdaterSession::fileStarted);
    connect(&m_downloads, &UpdateDownloads::progress, this, &UpdaterSession::progress);
    connect(&m_downloads, &UpdateDownloads::failed, this, &UpdaterSession::downloadFailed);
    connect(&m_downloads, &UpdateDownloads::finished, this,
            [this](qsizetype count) { emit finished(UpdateDownloads::successText(count)); });
}

bool UpdaterSession::start()
{
    if (!makeRealFolder(m_folder.updateFolder()))
        return false;
    m_fetch.start(makerAddress(m_config.serverAddress, QStringLiteral("beta/config.cfg")),
                  m_config.requestTimeout);
    return true;
}

void UpdaterSession::cancel()
{
    m_fetch.cancel();
    // Cuts the signals only. They are connected in the constructor alone, so the session hears no
    // comparison after a cancel.
    m_comparison.disconnect(this);
    m_downloads.cancel();
}

void UpdaterSession::onCompared(const QList<UpdateSection> &changed)
{
    m_offered = changed;
    if (changed.isEmpty())
        emit nothingToUpdate();
    else
        emit offer(changed);
}

bool UpdaterSession::choose(const QList<bool> &chosen)
{
    QList<std::pair<QString, QString>> declined;
    QList<UpdateSection> wanted;
    for (qsizetype i = 0; i < m_offered.size(); ++i) {
        // value gives false past the end of the flags: with three files and a single true flag,
        // the last two are declined.
        if (chosen.value(i))
            wanted.append(m_offered[i]);
        else
            declined.append({m_offered[i].name, m_offered[i].crc});
    }
    // Recorded even when nothing is wanted; a failed write does not hold back the downloads.
    if (!declined.isEmpty())
        (void)DeclineList::append(m_folder.declinedUpdatesFile(), declined);
    if (wanted.isEmpty())
        return false;
    m_downloads.start(wanted, m_config.requestTimeout);
    return true;
}

} // namespace zembrax
