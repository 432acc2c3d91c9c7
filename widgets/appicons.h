// The program's pictures, drawn rather than shipped: the application icon (a magnifying glass on
// a blue tile), the frames of the tray animation while searches run, the close mark of the tab
// buttons, the logo of the splash and about windows, and the side picture of the wizard.
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace zembrax {

[[nodiscard]] QIcon applicationIcon();
// Frames shown one after another, 200 ms each, while searches run.
[[nodiscard]] QList<QIcon> searchAnimationFrames();
[[nodiscard]] QIcon closeMarkIcon();
[[nodiscard]] QPixmap logoPixmap(int height);
// A tall band in the tile's colours with the logo near its top.
[[nodiscard]] QPixmap wizardPicture(QSize size);

} // namespace zembrax
