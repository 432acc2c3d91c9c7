#include "updatecomparison.h"

#include "contract.h"
#include "filedigest.h"
#include "languagetexts.h"

#include <QFileInfo>

namespace zembrax {

namespace {

// The programs of an installed Zembrax belong to the package manager; the plug-ins and language
// files in the user's folder are the user's to update.
bool isUpdatable(const QString &name, const ProgramFolder &folder)
{
    return !folder.installation() ||
           name.endsWith(QLatin1String(contract::kLibrarySuffix), Qt::CaseSensitive) ||
           name.endsWith(LanguageTexts::kFileSuffix, Qt::CaseSensitive);
}

} // namespace

QList<UpdateSection> changedFiles(const UpdateList &list, const ProgramFolder &folder,
                                  const std::optional<DeclineList> &declined)
{
    QList<UpdateSection> changed;
    for (const UpdateSection &section : list.files()) {
        if (!isUpdatable(section.name, folder))
            continue;
        const QString path = localPathOf(folder, section.name);
        if (QFileInfo::exists(path) && fileMd5(path) == section.md5)
            continue;
        if (declined && declined->isDeclined(section.name, section.md5))
            continue;
        changed.append(section);
    }
    return changed;
}

BackgroundComparison::~BackgroundComparison()
{
    if (m_thread) {
        m_thread->disconnect(this);
        m_thread->wait();
    }
}

void BackgroundComparison::start(const UpdateList &list, const ProgramFolder &folder,
                                 const std::optional<DeclineList> &declined)
{
    if (m_thread)
        return;
    auto result = std::make_shared<QList<UpdateSection>>();
    // The worker gets a folder of its own: a QDir caches what it learns and is no object to share
    // between threads.
    m_thread.reset(QThread::create(
        [result, list, path = folder.path(), installation = folder.installation(), declined] {
            *result = changedFiles(list, ProgramFolder(path, installation), declined);
        }));
    // finished arrives on this object's thread once the worker is done with result.
    connect(m_thread.get(), &QThread::finished, this, [this, result] {
        m_thread->wait();
        m_thread.reset();
        emit finished(*result);
    });
    m_thread->start();
}

} // namespace zembrax
