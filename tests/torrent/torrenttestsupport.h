// Helpers shared by the torrent tests: test data, other programs, and reading our own metainfo.
#pragma once

#include "torrentfile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace zembrax::torrent::test {

// Deterministic bytes that differ with the seed.
[[nodiscard]] QByteArray patternBytes(qsizetype size, quint32 seed);
// Writes bytes to a file, creating its folders; fails the test when it cannot.
void writeBytes(const QString &path, const QByteArray &bytes);
[[nodiscard]] QByteArray readBytes(const QString &path);

struct ProcessResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};
[[nodiscard]] ProcessResult runProgram(const QString &program, const QStringList &arguments,
                                       const QByteArray &input = {});

// What python3-libtorrent reads from a .torrent file (peerinfo.py); an empty object when it
// could not read it, with the reason in `error`.
[[nodiscard]] QJsonObject libtorrentInfo(const QString &torrentPath, QString *error = nullptr);

// Loads a .torrent file with our model.
[[nodiscard]] bool loadTorrent(const QString &path, TTorrentFile &model);

[[nodiscard]] inline std::string bytesOf(const QByteArray &bytes)
{
    return bytes.toStdString();
}

} // namespace zembrax::torrent::test
