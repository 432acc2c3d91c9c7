#include "installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zembrax {

std::optional<Installation> Installation::find(const QString &executableFolder)
{
    const QStringList folders =
        QDir::cleanPath(QDir(executableFolder).absolutePath()).split(u'/', Qt::SkipEmptyParts);
    for (const QString &installed : {kInstalledProgramsFolder, kInstalledHelpersFolder}) {
        const QStringList below = installed.split(u'/', Qt::SkipEmptyParts);
        if (folders.size() < below.size() || folders.last(below.size()) != below)
            continue;
        const Installation installation(u'/' +
                                        folders.first(folders.size() - below.size()).join(u'/'));
        if (QFileInfo(QDir(installation.sharedFolder()).filePath(kInstalledMarkerName)).isFile())
            return installation;
    }
    return std::nullopt;
}

std::optional<Installation> Installation::ofExecutable()
{
    return find(QCoreApplication::applicationDirPath());
}

QString Installation::executable(const QString &programName) const
{
    const bool onPath = programName == kMainProgramName || programName == kCliProgramName;
    return m_prefix + u'/' + (onPath ? kInstalledProgramsFolder : kInstalledHelpersFolder) + u'/' +
           programName;
}

QString Installation::shippedEnginesFolder() const
{
    return m_prefix + u'/' + kInstalledHelpersFolder + u'/' + kEnginesFolderName;
}

QString Installation::sharedFolder() const
{
    return m_prefix + u'/' + kInstalledSharedFolder;
}

QString Installation::userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/zembrax");
}

} // namespace zembrax
