#include "installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

namespace zembrax {

namespace {

// How many folders up the marker's line leads; nothing unless it only ever leads up.
std::optional<qsizetype> stepsUp(const QString &line)
{
    const QStringList steps = line.split(u'/', Qt::SkipEmptyParts);
    if (line.startsWith(u'/') || steps.isEmpty() ||
        !std::all_of(steps.begin(), steps.end(), [](const QString &step) { return step == u".."; }))
        return std::nullopt;
    return steps.size();
}

} // namespace

std::optional<Installation> Installation::find(const QString &executableFolder)
{
    QFile marker(QDir(executableFolder).filePath(kInstalledMarkerName));
    if (!marker.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<qsizetype> up = stepsUp(QString::fromUtf8(marker.readLine(4096)).trimmed());
    const QStringList folders =
        QDir::cleanPath(QDir(executableFolder).absolutePath()).split(u'/', Qt::SkipEmptyParts);
    // Above the root there is no prefix.
    if (!up || *up > folders.size())
        return std::nullopt;
    return Installation(u'/' + folders.first(folders.size() - *up).join(u'/'));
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
