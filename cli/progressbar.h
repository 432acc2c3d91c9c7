// The progress bar of `zembrax-cli create` on a terminal: a line on stderr redrawn at most ten
// times a second, showing the share of pieces hashed and the torrent being made.
#pragma once

#include "torrentcreation.h"

#include <QElapsedTimer>
#include <QString>

namespace zembrax::cli {

class ProgressBar final : public torrent::CreationObserver
{
public:
    // A disabled bar draws nothing (stderr is not a terminal).
    explicit ProgressBar(bool enabled) : m_enabled(enabled) {}

    void torrentStarted(const std::string &outputPath, std::int64_t totalLength,
                        std::int64_t pieceLength) override;
    void pieceHashed() override;
    void statusChanged(torrent::HashingStatus status) override;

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
