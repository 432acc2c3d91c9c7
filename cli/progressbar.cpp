#include "progressbar.h"

#include <QTextStream>

#include <algorithm>

namespace zembrax::cli {

void ProgressBar::follow(const torrent::CreationRun &run)
{
    if (!m_enabled)
        return;
    connect(&run, &torrent::CreationRun::torrentStarted, this, &ProgressBar::torrentStarted);
    connect(&run, &torrent::CreationRun::pieceHashed, this, &ProgressBar::pieceHashed);
    connect(&run, &torrent::CreationRun::statusChanged, this, &ProgressBar::statusChanged);
}

void ProgressBar::torrentStarted(const QString &outputPath, qint64 totalLength, qint64 pieceLength)
{
    m_output = outputPath;
    m_pieces = pieceLength > 0 ? totalLength / pieceLength + 1 : 1;
    m_done = 0;
    m_timer.start();
    draw(true);
}

void ProgressBar::pieceHashed()
{
    ++m_done;
    draw(false);
}

void ProgressBar::statusChanged(torrent::HashingStatus status)
{
    if (status == torrent::HashingStatus::Done && m_enabled) {
        m_done = m_pieces;
        draw(true);
        QTextStream(stderr) << '\n';
    }
}

void ProgressBar::draw(bool force)
{
    if (!m_enabled || (!force && m_timer.elapsed() < m_lastDraw + 100))
        return;
    m_lastDraw = m_timer.elapsed();
    constexpr int kWidth = 30;
    // The cap on m_done keeps this at 100 or less. With 3 of 8 pieces it is 37, and 37 * 30 / 100
    // fills 11 of the 30 cells.
    const int percent = int(100 * std::min(m_done, m_pieces) / std::max<qint64>(m_pieces, 1));
    const int filled = percent * kWidth / 100;
    QTextStream(stderr) << '\r' << '[' << QString(filled, u'#') << QString(kWidth - filled, u' ')
                        << "] " << qSetFieldWidth(3) << percent << qSetFieldWidth(0) << "% "
                        << m_output;
}

} // namespace zembrax::cli
