#include "programfolder.h"

#include <QCoreApplication>

namespace zembrax {

ProgramFolder ProgramFolder::choose(const std::optional<QString> &folderArgument)
{
    std::optional<Installation> installation = Installation::ofExecutable();
    const QString path = folderArgument.value_or(
        installation ? Installation::userDataFolder() : QCoreApplication::applicationDirPath());
    return ProgramFolder(QDir(path).absolutePath(), std::move(installation));
}

std::optional<QString> programFolderArgument(const QStringList &arguments)
{
    std::optional<QString> folder;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--dir" && i + 1 < arguments.size())
            folder = arguments[++i];
        else if (argument.startsWith(QStringLiteral("--dir=")))
            folder = argument.mid(6);
    }
    return folder;
}

} // namespace zembrax
