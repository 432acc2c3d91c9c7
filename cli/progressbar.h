// The progress bar of `zembrax-cli create` on a terminal: a line on stderr redrawn at most ten
// times a second, showing the share of pieces hashed and the torrent being made.
#pragma once

#include "creationrun.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

namespace zembrax::cli {

class ProgressBar final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressBar)

public:
    // A disabled bar draws nothing (stderr is not a terminal).
    explicit ProgressBar(bool enabled) : m_enabled(enabled) {}

    // Draws the progress of `run` from its signals.
    void follow(const torrent::CreationRun &run);

    void torrentStarted(const QString &outputPath, qint64 totalLength, qint64 pieceLength);
    void pieceHashed();
    void statusChanged(torrent::HashingStatus status);

private:
    void draw(bool force);

    bool m_enabled;
    QString m_output;
    qint64 m_pieces = 1;
    qint64 m_done = 0;
    QElapsedTimer m_timer;
    qint64 m_lastDraw = 0;
};

} // namespace zembrax::cli
