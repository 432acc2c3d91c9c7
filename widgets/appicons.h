// The program's pictures, drawn rather than shipped: the application icon (a magnifying glass on
// a blue tile), the frames of the tray animation while searches run, the close mark of the tab
// buttons, the logo of the splash and about windows, and the side picture of the wizard. The
// icons hold every size at once and twice over, the pictures are drawn for the device pixel ratio
// of the screen they go to: both stay sharp on a screen that scales by 2.
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace zembrax {

[[nodiscard]] QIcon applicationIcon();
// Frames shown one after another, 200 ms each, while searches run.
[[nodiscard]] QList<QIcon> searchAnimationFrames();
[[nodiscard]] QIcon closeMarkIcon();
// height and size are in device-independent pixels.
[[nodiscard]] QPixmap logoPixmap(int height, qreal devicePixelRatio);
// A tall band in the tile's colours with the logo near its top.
[[nodiscard]] QPixmap wizardPicture(QSize size, qreal devicePixelRatio);

} // namespace zembrax
