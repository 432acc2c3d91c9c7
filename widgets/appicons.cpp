#include "appicons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zembrax {

namespace {

constexpr int kAnimationFrameCount = 8;
// The sizes desktops ask of an icon, and twice those of the small ones for a screen that scales
// by 2 (a tray or a title bar of 22 pixels there wants 44).
constexpr int kTileSizes[] = {16, 22, 24, 32, 44, 48, 64, 96, 128};
const QColor kTileTop(74, 128, 214);
const QColor kTileBottom(28, 72, 150);

// An empty picture of size device-independent pixels, with ratio times as many device pixels;
// a painter on it draws in the device-independent ones.
QPixmap blankPicture(QSize size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The tile with the glass; activeDot >= 0 lights one of eight dots around the lens.
QPixmap drawTile(int size, qreal ratio, int activeDot)
{
    QPixmap pixmap = blankPicture(QSize(size, size), ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    QLinearGradient tile(0, 0, 0, s);
    tile.setColorAt(0, kTileTop);
    tile.setColorAt(1, kTileBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.18, s * 0.18);

    const QPointF centre(s * 0.42, s * 0.42);
    const qreal radius = s * 0.22;
    QPen handle(QColor(255, 255, 255), s * 0.13, Qt::SolidLine, Qt::RoundCap);
    p.setPen(handle);
    p.drawLine(centre + QPointF(radius * 0.75, radius * 0.75), QPointF(s * 0.8, s * 0.8));
    p.setPen(QPen(QColor(255, 255, 255), s * 0.08));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(centre, radius, radius);

    if (activeDot >= 0) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < kAnimationFrameCount; ++i) {
            const qreal angle = 2 * M_PI * i / kAnimationFrameCount - M_PI / 2;
            const QPointF dot = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.55;
            const int distance = (activeDot - i + kAnimationFrameCount) % kAnimationFrameCount;
            p.setBrush(QColor(255, 214, 64, std::max(40, 255 - distance * 70)));
            p.drawEllipse(dot, s * 0.045, s * 0.045);
        }
    }
    return pixmap;
}

QIcon tileIcon(int activeDot)
{
    QIcon icon;
    for (const int size : kTileSizes)
        icon.addPixmap(drawTile(size, 1, activeDot));
    return icon;
}

} // namespace

QIcon applicationIcon()
{
    return tileIcon(-1);
}

QList<QIcon> searchAnimationFrames()
{
    QList<QIcon> frames;
    for (int i = 0; i < kAnimationFrameCount; ++i)
        frames.append(tileIcon(i));
    return frames;
}

QIcon closeMarkIcon()
{
    QIcon icon;
    // Its size on the tab, and twice that.
    for (const int size : {9, 18}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(90, 90, 90), size / 6.0, Qt::SolidLine, Qt::RoundCap));
        // The margin keeps the round line ends inside the picture: at size 9 it is 1.35, and the
        // pen, 1.5 wide, reaches out 0.75.
        const qreal m = size * 0.15;
        p.drawLine(QPointF(m, m), QPointF(size - m, size - m));
        p.drawLine(QPointF(size - m, m), QPointF(m, size - m));
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap logoPixmap(int height, qreal devicePixelRatio)
{
    return drawTile(height, devicePixelRatio, -1);
}

QPixmap wizardPicture(QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap = blankPicture(size, devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, size.height());
    band.setColorAt(0, kTileTop);
    band.setColorAt(1, kTileBottom);
    p.fillRect(QRect(QPoint(), size), band);
    // Faint rings behind the logo, as of a search spreading out.
    const QPointF centre(size.width() / 2.0, size.width() * 0.6);
    p.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 4; ++ring) {
        p.setPen(QPen(QColor(255, 255, 255, 70 - ring * 14), 2));
        const qreal radius = size.width() * (0.3 + ring * 0.16);
        p.drawEllipse(centre, radius, radius);
    }
    const int logo = size.width() / 2;
    p.drawPixmap(QPointF(centre.x() - logo / 2.0, centre.y() - logo / 2.0),
                 drawTile(logo, devicePixelRatio, -1));
    return pixmap;
}

} // namespace zembrax
