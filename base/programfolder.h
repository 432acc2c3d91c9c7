// The program folder and the names of the files the program keeps in it.
#pragma once

#include "installation.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <optional>

namespace zembrax {

// The platform's suffix of program files (none here), for the programs of the update.
inline constexpr char kExecutableSuffix[] = "";

class ProgramFolder final
{
public:
    explicit ProgramFolder(const QString &path,
                           std::optional<Installation> installation = std::nullopt)
        : m_dir(path), m_installation(std::move(installation))
    {
    }

    // The folder the running program uses: folderArgument when given; otherwise, installed, the
    // user's data folder; otherwise the executable's own folder.
    [[nodiscard]] static ProgramFolder choose(const std::optional<QString> &folderArgument);

    // The installation the programs come from; nothing for a portable folder, which holds its
    // programs itself.
    [[nodiscard]] const std::optional<Installation> &installation() const { return m_installation; }

    [[nodiscard]] QString path() const { return m_dir.absolutePath(); }
    [[nodiscard]] QString file(const QString &name) const { return m_dir.absoluteFilePath(name); }
    [[nodiscard]] QString enginesFolder() const { return file(kEnginesFolderName); }
    [[nodiscard]] QString engineLibrary(const QString &libraryFile) const
    {
        return enginesFolder() + u'/' + libraryFile;
    }
    [[nodiscard]] QString configFile() const { return file(QStringLiteral("config.ini")); }
    [[nodiscard]] QString rssFeedsFile() const { return file(QStringLiteral("rssfeeds.txt")); }
    [[nodiscard]] QString enabledEnginesFile() const { return file(QStringLiteral("engines.fnd")); }
    [[nodiscard]] QString searchHistoryFile() const { return file(QStringLiteral("history.zb")); }
    [[nodiscard]] QString linkHistoryFile() const { return file(QStringLiteral("historylink.zb")); }
    // The search history of older versions, one phrase a line; converted at start.
    [[nodiscard]] QString oldSearchHistoryFile() const
    {
        return file(QStringLiteral("szukane.fnd"));
    }
    // The phrases already sent to the maker's server, and the notice shown last.
    [[nodiscard]] QString sentPhrasesFile() const { return file(QStringLiteral("wyrazy.dat")); }
    [[nodiscard]] QString shownNoticeFile() const { return file(QStringLiteral("info.nfo")); }
    // The trackers new torrents were made with, and the alternative trackers' list.
    [[nodiscard]] QString trackerListFile() const { return file(QStringLiteral("announce.txt")); }
    [[nodiscard]] QString alternativeTrackersFile() const
    {
        return file(QStringLiteral("bckanno.txt"));
    }
    // Where a .torrent opened from a result waits for its viewer; gone when the program ends.
    [[nodiscard]] QString tempTorrentFile() const { return file(QStringLiteral("~temp.torrent")); }

    // The update: the list as last fetched, the versions the user declined, the highest serial
    // of each list accepted, the folder the updater fills and the programs that take part.
    [[nodiscard]] QString updateListFile() const { return file(QStringLiteral("config.cfg")); }
    [[nodiscard]] QString declinedUpdatesFile() const { return file(QStringLiteral("update.not")); }
    [[nodiscard]] QString updateSerialFile() const { return file(QStringLiteral("update.serial")); }
    [[nodiscard]] QString updateFolder() const { return file(QStringLiteral("update")); }
    [[nodiscard]] QString program(const QString &name) const
    {
        return file(name + QLatin1String(kExecutableSuffix));
    }
    // The program to start: the installation's, or the folder's own.
    [[nodiscard]] QString executable(const QString &name) const
    {
        return m_installation ? m_installation->executable(name) : program(name);
    }
    // Each program holds its lock file while it runs, so that the update waits for it to end.
    [[nodiscard]] QString lockFile(const QString &programName) const
    {
        return file(programName + QStringLiteral(".lock"));
    }

private:
    QDir m_dir;
    std::optional<Installation> m_installation;
};

// The folder given by "--dir FOLDER" or "--dir=FOLDER" (the last one wins).
[[nodiscard]] std::optional<QString> programFolderArgument(const QStringList &arguments);

} // namespace zembrax
