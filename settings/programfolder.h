// The program folder and the names of the files the program keeps in it.
#pragma once

#include <QDir>
#include <QString>

namespace zembrax {

class ProgramFolder final
{
public:
    explicit ProgramFolder(const QString &path) : m_dir(path) {}

    // The folder of the running executable.
    [[nodiscard]] static ProgramFolder ofExecutable();

    [[nodiscard]] QString path() const { return m_dir.absolutePath(); }
    [[nodiscard]] QString file(const QString &name) const { return m_dir.absoluteFilePath(name); }
    [[nodiscard]] QString enginesFolder() const { return file(QStringLiteral("engines")); }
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

private:
    QDir m_dir;
};

} // namespace zembrax
