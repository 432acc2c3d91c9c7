#include "updatecheck.h"

namespace zembrax {

UpdateCheck::UpdateCheck(QNetworkAccessManager &network, const ProgramFolder &folder,
                         const QByteArray &trustedKey, QObject *parent)
    : QObject(parent), m_folder(folder),
      m_fetch(network, folder, MakerRequest::UpdateList, trustedKey)
{
    connect(&m_fetch, &UpdateListFetch::arrived, this, &UpdateCheck::onListArrived);
    connect(&m_fetch, &UpdateListFetch::failed, this, &UpdateCheck::onFailed);
    connect(&m_comparison, &BackgroundComparison::finished, this, &UpdateCheck::onCompared);
}

void UpdateCheck::check(bool silent, const QUrl &serverBase, std::chrono::milliseconds timeout)
{
    m_silent = silent;
    if (m_busy)
        return;
    m_busy = true;
    m_fetch.start(makerAddress(serverBase.toString(), QStringLiteral("config.cfg")), timeout);
}

void UpdateCheck::onListArrived(const UpdateList &list)
{
    // The declined versions are read only now, so one recorded during the fetch still counts.
    m_comparison.start(list, m_folder, DeclineList::read(m_folder.declinedUpdatesFile()));
}

void UpdateCheck::onCompared(const QList<UpdateSection> &changed)
{
    if (changed.isEmpty())
        emit nothingNew(m_silent);
    else
        emit updatesFound(changed);
    m_busy = false;
}

void UpdateCheck::onFailed()
{
    emit failed(m_silent);
    m_busy = false;
}

} // namespace zembrax
