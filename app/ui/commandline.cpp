/*
 * Scans from index 1, past the program's name, and skips the value of --dir too: "--dir data
 * a.torrent" yields a.torrent.
 */
#include "commandline.h"

namespace zembrax {

std::optional<QString> torrentFileArgument(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--dir")
            ++i;
        else if (!argument.startsWith(u'-'))
            return argument;
    }
    return std::nullopt;
}

} // namespace zembrax
