#include "creationfailuretext.h"

#include "localpath.h"

#include <cstring>

namespace zembrax::cli {

using torrent::CreationError;

QString creationFailureText(const torrent::CreationFailure &failure)
{
    const QString path = u'"' + torrent::fromLocalPath(failure.path) + u'"';
    const QString reason = QString::fromLocal8Bit(std::strerror(failure.systemError));
    switch (failure.code) {
    case CreationError::CannotOpen:
        return QStringLiteral("Cannot open ") + path + QStringLiteral(": ") + reason;
    case CreationError::CannotRead:
        return QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + reason;
    case CreationError::NotRegularFile:
        return path + QStringLiteral(" is not a regular file");
    case CreationError::Changed:
        return path + QStringLiteral(" changed while it was being hashed");
    case CreationError::CannotList:
        return QStringLiteral("Cannot list ") + path + QStringLiteral(": ") + reason;
    case CreationError::CannotWrite:
        return QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + reason;
    case CreationError::InvalidPieceLength:
        return QStringLiteral("Invalid piece length");
    }
    return {};
}

} // namespace zembrax::cli
