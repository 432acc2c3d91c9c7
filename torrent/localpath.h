// Paths between Qt's text and the bytes the file system and the torrent code work on, for the
// creation run and those who give it paths or show the paths it reports.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace zembrax::torrent {

[[nodiscard]] inline std::string toLocalPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

[[nodiscard]] inline QString fromLocalPath(const std::string &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace zembrax::torrent
