#include "stalledupdate.h"

#include "fileio.h"
#include "updatefolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

namespace zembrax {

namespace {

// The state folder is the user's alone, as the base directory rules ask of a folder they make.
bool makePrivateFolder(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).path();
    if (parent != path && !makePrivateFolder(parent))
        return false;
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST;
}

// A line for the program folder, one for the update folder itself and one for each waiting file,
// by name: size, modification and change times in nanoseconds, and the percent-encoded name, so
// that any name fits on its line. A change time moves with a new mode or owner, so that making
// the update folder or its files writable counts as a change.
QByteArray snapshot(const ProgramFolder &folder)
{
    const auto line = [](const UpdateFolderEntry &entry) {
        return QByteArray::number(entry.size) + ' ' + QByteArray::number(entry.modifiedNs) + ' ' +
               QByteArray::number(entry.changedNs) + ' ' + entry.nativeName.toPercentEncoding() +
               '\n';
    };
    const UpdateFolder update(folder);
    QByteArray text =
        QFile::encodeName(folder.path()).toPercentEncoding("/") + '\n' + line(update.itself());
    for (const UpdateFolderEntry &file : update.waitingFiles())
        text += line(file);
    return text;
}

} // namespace

QString userStateFolder()
{
    // The base directory rules ignore a relative path; Qt 6.4 knows no state location.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base =
        QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base) + QStringLiteral("/zembrax");
}

QString stalledUpdateRecord(const ProgramFolder &folder)
{
    const QByteArray key =
        QCryptographicHash::hash(QFile::encodeName(folder.path()), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return userStateFolder() + QStringLiteral("/stalled-update-") + QString::fromLatin1(key);
}

bool recordStalledUpdate(const ProgramFolder &folder)
{
    return makePrivateFolder(userStateFolder()) &&
           writeFileAtomically(stalledUpdateRecord(folder), snapshot(folder));
}

bool isStalledUpdate(const ProgramFolder &folder)
{
    const QByteArray now = snapshot(folder);
    QFile record(stalledUpdateRecord(folder));
    // One byte more than the snapshot is enough to tell a longer record.
    return record.open(QIODevice::ReadOnly) && record.read(now.size() + 1) == now;
}

void forgetStalledUpdate(const ProgramFolder &folder)
{
    QFile::remove(stalledUpdateRecord(folder));
}

} // namespace zembrax
