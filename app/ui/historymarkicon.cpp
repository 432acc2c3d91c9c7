#include "historymarkicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zembrax {

namespace {

const QColor kDisc(52, 101, 164);

} // namespace

QImage drawHistoryMark(int ratio)
{
    QImage image(kHistoryMarkSize * ratio, kHistoryMarkSize * ratio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in device-independent pixels: each ratio gets its own pixels, not a scaled copy.
    const qreal s = kHistoryMarkSize;
    p.setPen(Qt::NoPen);
    p.setBrush(kDisc);
    p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
    QPainterPath tick;
    tick.moveTo(s * 0.27, s * 0.52);
    tick.lineTo(s * 0.44, s * 0.69);
    tick.lineTo(s * 0.74, s * 0.34);
    p.setPen(QPen(Qt::white, s * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    return image;
}

QIcon historyMarkIcon()
{
    QIcon icon;
    for (const int ratio : {1, 2, 3})
        icon.addPixmap(QPixmap::fromImage(drawHistoryMark(ratio)));
    return icon;
}

} // namespace zembrax
