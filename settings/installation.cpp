#include "installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

namespace zembrax {

namespace {

// A marker only ever leads up from the executable, never anywhere else.
bool isWayUp(const QString &path)
{
    const QStringList steps = path.split(u'/', Qt::SkipEmptyParts);
    return !path.startsWith(u'/') && !steps.isEmpty() &&
           std::all_of(steps.begin(), steps.end(),
                       [](const QString &step) { return step == u".."; });
}

} // namespace

std::optional<Installation> Installation::find(const QString &executableFolder)
{
    QFile marker(QDir(executableFolder).filePath(kInstalledMarkerName));
    if (!marker.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString up = QString::fromUtf8(marker.readLine(4096)).trimmed();
    if (!isWayUp(up))
        return std::nullopt;
    return Installation(QDir::cleanPath(QDir(executableFolder).absoluteFilePath(up)));
}

std::optional<Installation> Installation::ofExecutable()
{
    return find(QCoreApplication::applicationDirPath());
}

QString Installation::executable(const QString &programName) const
{
    // Any other name, known or not, resolves to the helpers folder.
    const bool onPath = programName == kMainProgramName || programName == kCliProgramName;
    return m_prefix + u'/' + (onPath ? kInstalledProgramsFolder : kInstalledHelpersFolder) + u'/' +
           programName;
}

QString Installation::shippedEnginesFolder() const
{
    return m_prefix + u'/' + kInstalledHelpersFolder + QStringLiteral("/engines");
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
